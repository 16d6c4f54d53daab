// The GIFT reader on raw bytes, decoded as a bank is: every question it keeps
// has two to five answers, each with its feedback, its right answer first
// and texts on one line; every skipped question and every warning names a
// line of the file. Written back to GIFT and read again, the questions come
// back the same, none skipped; and the bank made from them loads without a
// conversion error.
#include "FuzzInput.h"
#include "bank/BankText.h"
#include "bank/GiftFormat.h"
#include "bank/TrivoloBankFormat.h"
#include "quiz/QuestionBank.h"

namespace {

bool sameQuestions(const std::vector<BankQuestion>& a, const std::vector<BankQuestion>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].text != b[i].text || a[i].title != b[i].title || a[i].answers != b[i].answers
            || a[i].feedback != b[i].feedback || a[i].generalFeedback != b[i].generalFeedback
            || a[i].time.has_value() != b[i].time.has_value()
            || a[i].weighting.has_value() != b[i].weighting.has_value()
            || a[i].picture.has_value() != b[i].picture.has_value()
            || (a[i].picture && (a[i].picture->file != b[i].picture->file || a[i].picture->alt != b[i].picture->alt)))
            return false;
    }
    return true;
}

bool oneLine(const QString& text)
{
    return !text.contains(u'\n') && !text.contains(u'\r');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > static_cast<std::size_t>(kBankSizeLimit))
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = splitTextLines(decodeBankBytes(bytes));
    const BankReading reading = readGiftBank(lines);
    for (const BankQuestion& question : reading.questions) {
        FUZZ_CHECK(question.answers.size() >= 2 && question.answers.size() <= 5);
        FUZZ_CHECK(question.feedback.size() == question.answers.size());
        FUZZ_CHECK(question.line >= 1 && question.line <= lines.size());
        FUZZ_CHECK(oneLine(question.text) && oneLine(question.title) && oneLine(question.generalFeedback));
        for (qsizetype i = 0; i < question.answers.size(); ++i)
            FUZZ_CHECK(oneLine(question.answers.at(i)) && oneLine(question.feedback.at(i)));
    }
    for (const BankIssue& issue : reading.issues)
        FUZZ_CHECK(issue.kind != BankIssue::Kind::Error && issue.line >= 1 && issue.line <= lines.size());

    const BankWriting written = writeGiftBank(reading.questions);
    FUZZ_CHECK(written.written.size() == reading.questions.size());
    const BankReading again = readGiftBank(written.lines);
    FUZZ_CHECK(std::none_of(again.issues.begin(), again.issues.end(),
        [](const BankIssue& issue) { return issue.kind != BankIssue::Kind::Warning; }));
    FUZZ_CHECK(sameQuestions(reading.questions, again.questions));

    const BankWriting trivolo = writeTrivoloBank(reading.questions);
    const QuestionBank bank = parseQuestionBank(trivolo.lines, 5, 1);
    FUZZ_CHECK(static_cast<std::size_t>(bank.questionLines.size()) == trivolo.written.size());
    FUZZ_CHECK(bank.questionLines.size() == bank.answerLines.size());
    return 0;
}
