/*
 * Turns bank text of any of the formats into Trivolo lines and words the message about what was
 * lost on the way. A Trivolo bank is merely split into lines. A GIFT or Aiken bank is read into
 * questions and written out again as Trivolo lines, and the issues of both steps are merged by
 * line. The message is then built from such a list of issues, skipped questions before warnings.
 */
#include "bank/BankImport.h"

#include "bank/AikenFormat.h"
#include "bank/BankText.h"
#include "bank/GiftFormat.h"
#include "bank/TrivoloBankFormat.h"
#include "util/ShortText.h"

#include <QCoreApplication>

namespace {

// How many reasons the information box lists.
constexpr int kReasonsShown = 3;

} // namespace

BankReading readBankQuestions(const QString& text, BankFormat format)
{
    switch (format) {
    case BankFormat::Gift:
        return readGiftBank(splitTextLines(text));
    case BankFormat::Aiken:
        return readAikenBank(splitTextLines(text));
    case BankFormat::Trivolo:
        break;
    }
    // Trivolo lines are shortened as they are split; the other two readers get whole lines, since
    // a question there is converted before its length matters.
    return readTrivoloBank(splitBankLines(text));
}

ImportedBank importBank(const QString& text, const QString& fileName)
{
    ImportedBank bank;
    const QStringList lines = splitTextLines(text);
    bank.format = detectBankFormat(lines, fileName);
    if (bank.format == BankFormat::Trivolo) {
        // Feedback, questions and issues stay empty for a Trivolo bank.
        bank.lines = splitBankLines(text);
        return bank;
    }
    BankReading reading = readBankQuestions(text, bank.format);
    BankWriting writing = writeTrivoloBank(reading.questions);
    bank.issues = std::move(reading.issues);
    bank.issues.insert(bank.issues.end(), writing.issues.begin(), writing.issues.end());
    std::stable_sort(
        bank.issues.begin(), bank.issues.end(), [](const BankIssue& a, const BankIssue& b) { return a.line < b.line; });
    for (QString& line : writing.lines)
        line = toShortText(line);
    bank.lines = std::move(writing.lines);
    // The writer may leave questions out, so feedback follows its indices: with 0 and 2 written,
    // the second entry belongs to question 2. This must run before the questions are moved out
    // below.
    for (const std::size_t index : writing.written) {
        const BankQuestion& question = reading.questions[index];
        bank.feedback.push_back(QuestionFeedback { question.feedback, question.generalFeedback });
    }
    bank.questions = std::move(reading.questions);
    return bank;
}

int skippedCount(const std::vector<BankIssue>& issues)
{
    return static_cast<int>(std::count_if(
        issues.begin(), issues.end(), [](const BankIssue& issue) { return issue.kind == BankIssue::Kind::Skipped; }));
}

namespace {

// The first few issues of kind, each with its line, then "..." for the rest.
void listIssues(const std::vector<BankIssue>& issues, BankIssue::Kind kind, QStringList& lines)
{
    int listed = 0;
    for (const BankIssue& issue : issues) {
        if (issue.kind != kind)
            continue;
        // The fourth issue of the kind becomes "..." and ends the list, so exactly three issues
        // are listed without it.
        if (listed++ == kReasonsShown) {
            lines.append(QStringLiteral("..."));
            break;
        }
        // Both values go into one arg call, so a "%1" within the issue's own text is not replaced.
        lines.append(issue.line > 0
                ? QCoreApplication::translate("BankImport", "Line %1: %2").arg(QString::number(issue.line), issue.text)
                : issue.text);
    }
}

} // namespace

QString skippedQuestionsMessage(const std::vector<BankIssue>& issues)
{
    const int skipped = skippedCount(issues);
    // Errors are neither counted nor listed here; a list holding nothing else gives an empty
    // message.
    const auto warnings = std::count_if(
        issues.begin(), issues.end(), [](const BankIssue& issue) { return issue.kind == BankIssue::Kind::Warning; });
    QStringList lines;
    if (skipped > 0) {
        lines.append(
            QCoreApplication::translate("BankImport", "%n question(s) of the bank were skipped:", nullptr, skipped));
        listIssues(issues, BankIssue::Kind::Skipped, lines);
    }
    if (warnings > 0) {
        lines.append(QCoreApplication::translate("BankImport", "%n warning(s) on the bank:", nullptr, int(warnings)));
        listIssues(issues, BankIssue::Kind::Warning, lines);
    }
    return lines.join(u'\n');
}
