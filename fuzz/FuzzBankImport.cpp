// Format detection and the import of the quiz on raw bytes, decoded as a bank
// is, under each kind of file name: the format found is the one the
// extensions ".gift" and ".aiken" name; the Trivolo lines made for the quiz
// keep to 255 characters and pair up, one feedback entry per question; every
// question of them offers at least two answers; every issue names a line of
// the file, or none; and a bank with questions loads without a conversion
// error.
#include "FuzzInput.h"
#include "bank/BankFormat.h"
#include "bank/BankImport.h"
#include "bank/BankText.h"
#include "lines/BankLine.h"
#include "quiz/QuestionBank.h"
#include "util/ShortText.h"
#include "util/TrivoloError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > static_cast<std::size_t>(kBankSizeLimit) + 1)
        return 0;
    // The first byte chooses the file's name.
    static const char* const names[] = { "bank.txt", "bank.gift", "bank.aiken", "bank" };
    const QString fileName = QLatin1String(names[data[0] % 4]);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const QString text = decodeBankBytes(bytes);
    const QStringList lines = splitTextLines(text);

    const BankFormat format = detectBankFormat(lines, fileName);
    if (const std::optional<BankFormat> named = bankFormatOfExtension(fileName))
        FUZZ_CHECK(format == *named);

    const ImportedBank bank = importBank(text, fileName);
    FUZZ_CHECK(bank.format == format);
    for (const QString& line : bank.lines)
        FUZZ_CHECK(line.size() <= kShortTextLimit);
    for (const BankIssue& issue : bank.issues)
        FUZZ_CHECK(issue.line >= 0 && issue.line <= lines.size());
    (void)skippedQuestionsMessage(bank.issues);
    if (format == BankFormat::Trivolo)
        return 0;

    FUZZ_CHECK(std::none_of(bank.issues.begin(), bank.issues.end(),
        [](const BankIssue& issue) { return issue.kind == BankIssue::Kind::Error; }));
    QuestionBank loaded;
    try {
        loaded = parseQuestionBank(bank.lines, 5, 1);
    } catch (const ConvertError&) {
        FUZZ_CHECK(false);
    }
    FUZZ_CHECK(loaded.questionLines.size() == loaded.answerLines.size());
    FUZZ_CHECK(static_cast<std::size_t>(loaded.questionLines.size()) == bank.feedback.size());
    for (const QString& answerLine : loaded.answerLines) {
        QStringList offered = answersOf(answerLine).split(QStringLiteral("::"));
        offered.removeLast();
        FUZZ_CHECK(offered.size() >= 2);
    }
    return 0;
}
