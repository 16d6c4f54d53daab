// The question-bank loader on raw bytes, through its device entry: whatever a
// bank holds, loading gives a bank, or "Text greater than 32K", or a
// conversion error; every stored line keeps to 255 characters, every answer
// line ends with "::" unless it was cut there, and every question has a record.
#include "FuzzInput.h"
#include "bank/BankText.h"
#include "lines/BankLine.h"
#include "quiz/QuestionBank.h"
#include "util/ShortText.h"
#include "util/TrivoloError.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer device(&bytes);
    QStringList lines;
    try {
        lines = readBankLines(device, QStringLiteral("fuzz.txt"));
    } catch (const TrivoloError& error) {
        FUZZ_CHECK(error.message() == QStringLiteral("Text greater than 32K"));
        FUZZ_CHECK(size > static_cast<std::size_t>(kBankSizeLimit));
        return 0;
    }
    FUZZ_CHECK(size <= static_cast<std::size_t>(kBankSizeLimit));
    for (const QString& line : lines)
        FUZZ_CHECK(line.size() <= kShortTextLimit);

    QuestionBank bank;
    try {
        bank = parseQuestionBank(lines, 5, 1);
    } catch (const ConvertError& error) {
        FUZZ_CHECK(error.message().endsWith(QStringLiteral("' is not a valid integer value")));
        return 0;
    }
    for (const QString& line : bank.questionLines)
        FUZZ_CHECK(line.size() <= kShortTextLimit);
    // The answer lines as read, to know which ones the 255 cut reached.
    QStringList rawAnswers;
    for (const QString& line : lines)
        if (bankLineKind(line) == BankLineKind::Answer)
            rawAnswers.append(line);
    FUZZ_CHECK(rawAnswers.size() == bank.answerLines.size());
    for (qsizetype i = 0; i < bank.answerLines.size(); ++i) {
        const QString& line = bank.answerLines.at(i);
        FUZZ_CHECK(line.size() <= kShortTextLimit);
        FUZZ_CHECK(!line.contains(QStringLiteral("::::")));
        if (rawAnswers.at(i).size() + 2 <= kShortTextLimit)
            FUZZ_CHECK(line.endsWith(QStringLiteral("::")));
    }
    FUZZ_CHECK(bank.info.size() >= 1000);
    FUZZ_CHECK(bank.info.size() >= static_cast<std::size_t>(bank.questionLines.size()));
    const QString problem = bankProblem(bank);
    FUZZ_CHECK(
        problem.isEmpty() == (!bank.questionLines.isEmpty() && bank.questionLines.size() == bank.answerLines.size()));
    return 0;
}
