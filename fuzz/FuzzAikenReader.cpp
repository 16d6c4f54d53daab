// The Aiken reader on raw bytes, decoded as a bank is: every question it keeps
// has two to five answers and starts on a line of the file, as does every
// skipped one. Written back to Aiken and read again, the questions come back
// the same.
#include "FuzzInput.h"
#include "bank/AikenFormat.h"
#include "bank/BankText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > static_cast<std::size_t>(kBankSizeLimit))
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = splitTextLines(decodeBankBytes(bytes));
    const BankReading reading = readAikenBank(lines);
    for (const BankQuestion& question : reading.questions) {
        FUZZ_CHECK(question.answers.size() >= 2 && question.answers.size() <= 5);
        FUZZ_CHECK(question.line >= 1 && question.line <= lines.size());
    }
    for (const BankIssue& issue : reading.issues)
        FUZZ_CHECK(issue.kind == BankIssue::Kind::Skipped && issue.line >= 1 && issue.line <= lines.size());

    const BankWriting written = writeAikenBank(reading.questions);
    FUZZ_CHECK(written.written.size() == reading.questions.size());
    const BankReading again = readAikenBank(written.lines);
    FUZZ_CHECK(again.issues.empty());
    FUZZ_CHECK(again.questions.size() == reading.questions.size());
    for (std::size_t i = 0; i < again.questions.size(); ++i) {
        FUZZ_CHECK(again.questions[i].text == reading.questions[i].text);
        FUZZ_CHECK(again.questions[i].answers == reading.questions[i].answers);
    }
    return 0;
}
