/*
 * Converts between the lines of an Aiken file and BankQuestion values, in which the right answer
 * always comes first. Reading is a single pass with at most one question open: a text line opens
 * it, choice lines add to it, and an ANSWER: line closes it and either stores or rejects it.
 * Writing goes through the questions independently and labels each one's answers from A. Neither
 * direction stops at a bad question; it adds an issue with the question's line and carries on.
 */
#include "bank/AikenFormat.h"

#include "lines/BankLine.h"

#include <QCoreApplication>

namespace {

constexpr int kAikenLabels = 26;

// "A)" or "A." with any capital letter; the blank after it is optional.
bool isChoiceLine(const QString& line)
{
    // The size test comes first because it guards at(1).
    return line.size() >= 2 && line.at(0) >= u'A' && line.at(0) <= u'Z' && (line.at(1) == u')' || line.at(1) == u'.');
}

bool isAnswerLine(const QString& line)
{
    return line.startsWith(QStringLiteral("ANSWER:"));
}

// The question being read.
struct OpenQuestion {
    BankQuestion question;
    // Why it cannot be asked, once a line has shown it; empty while it can.
    QString fault;
};

} // namespace

BankReading readAikenBank(const QStringList& lines)
{
    BankReading reading;
    std::optional<OpenQuestion> open;
    auto skip = [&reading](int line, const QString& reason) {
        reading.issues.push_back(BankIssue { line, BankIssue::Kind::Skipped, reason });
    };

    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i + 1);
        const QString line = lines.at(i).trimmed();
        // Blank lines are passed over without closing the open question, so its choices may be
        // spaced apart.
        if (line.size() < 2)
            continue;
        if (isChoiceLine(line)) {
            if (!open) {
                skip(number, QCoreApplication::translate("AikenFormat", "a choice line before any question line"));
                continue;
            }
            // The label due follows from the answers stored so far: with two stored, 'A' + 2 gives
            // C. Only the first mismatch is kept as the fault.
            const auto expected = QChar(char16_t(u'A' + open->question.answers.size()));
            if (open->fault.isEmpty() && line.at(0) != expected)
                open->fault = QCoreApplication::translate(
                    "AikenFormat", "choice labels must run A, B, C...: line %1 has %2 where %3 belongs")
                                  .arg(number)
                                  .arg(line.at(0))
                                  .arg(expected);
            // Stored even after a fault, so that the question runs on to its ANSWER: line and is
            // reported once, there.
            open->question.answers.append(line.mid(2).trimmed());
            continue;
        }
        if (isAnswerLine(line)) {
            if (!open) {
                skip(number, QCoreApplication::translate("AikenFormat", "an ANSWER: line before any question line"));
                continue;
            }
            // Moved out and closed before any check, so that the next line starts afresh whether
            // this question is kept or skipped.
            OpenQuestion done = std::move(*open);
            open.reset();
            BankQuestion& question = done.question;
            // The platforms read the first character after the colon.
            const QString rest = line.mid(7).trimmed();
            // A missing letter becomes the null QChar, which lies below 'A' and so fails the range
            // test further down.
            const QChar letter = rest.isEmpty() ? QChar() : rest.at(0);
            const qsizetype count = question.answers.size();
            if (!done.fault.isEmpty()) {
                skip(question.line, done.fault);
            } else if (count < 2) {
                skip(
                    question.line, QCoreApplication::translate("AikenFormat", "a question needs at least two choices"));
            } else if (count > kMaxAnswers) {
                skip(question.line,
                    QCoreApplication::translate(
                        "AikenFormat", "%n answers, more than the quiz offers (%1)", nullptr, int(count))
                        .arg(kMaxAnswers));
            } else if (letter < u'A' || letter.unicode() >= u'A' + count) {
                skip(question.line,
                    QCoreApplication::translate("AikenFormat", "\"%1\" on line %2 names no choice")
                        .arg(line, QString::number(number)));
            } else {
                // The range test above keeps this index valid. With three choices and "ANSWER: C",
                // index 2 moves to the front and the order becomes C, A, B.
                question.answers.move(letter.unicode() - u'A', 0);
                // One empty feedback entry for each answer, keeping the two lists the same length.
                question.feedback = QStringList(count, QString());
                reading.questions.push_back(std::move(question));
            }
            continue;
        }
        // Only a line that is neither choice nor ANSWER: gets here, so a question still open can
        // no longer be completed. It is reported under its own line, and the new one replaces it.
        if (open)
            skip(open->question.line,
                QCoreApplication::translate(
                    "AikenFormat", "question not complete: line %1 starts another before its ANSWER: line")
                    .arg(number));
        open = OpenQuestion {};
        open->question.line = number;
        open->question.text = line;
    }
    if (open)
        skip(open->question.line,
            QCoreApplication::translate("AikenFormat", "question not complete: the file ends before its ANSWER: line"));
    return reading;
}

BankWriting writeAikenBank(const std::vector<BankQuestion>& questions)
{
    BankWriting writing;
    int valuesLost = 0;
    int firstLost = 0;
    for (std::size_t index = 0; index < questions.size(); ++index) {
        const BankQuestion& question = questions[index];
        const QString text = question.text.trimmed();
        QString unfit;
        // The limit is the alphabet, not the kMaxAnswers that reading applies. The text is tested
        // in its trimmed form, as it will be written.
        if (question.answers.size() < 2)
            unfit = QCoreApplication::translate("AikenFormat", "Aiken needs at least two answers");
        else if (question.answers.size() > kAikenLabels)
            unfit = QCoreApplication::translate(
                "AikenFormat", "%n answers, more than Aiken's 26 labels", nullptr, int(question.answers.size()));
        else if (text.size() < 2)
            unfit = QCoreApplication::translate(
                "AikenFormat", "a question text of fewer than two characters, which Aiken skips");
        else if (isChoiceLine(text) || isAnswerLine(text))
            unfit = QCoreApplication::translate(
                "AikenFormat", "a question text that reads as a choice or ANSWER: line in Aiken");
        // Rejected before anything is appended, so no part of the question reaches the output and
        // its lost values are not counted.
        if (!unfit.isEmpty()) {
            writing.issues.push_back(BankIssue { question.line, BankIssue::Kind::Skipped, unfit });
            continue;
        }
        if (question.time || question.weighting) {
            // The old count is compared, so only the first affected question sets the line of the
            // single warning.
            if (valuesLost++ == 0)
                firstLost = question.line;
        }
        // Records the position in the input, which differs from the position in the output once a
        // question has been skipped.
        writing.written.push_back(index);
        writing.lines.append(text);
        for (qsizetype i = 0; i < question.answers.size(); ++i)
            writing.lines.append(
                QStringLiteral("%1) %2").arg(QChar(char16_t(u'A' + i)), question.answers.at(i).trimmed()));
        writing.lines.append(QStringLiteral("ANSWER: A"));
        writing.lines.append(QString());
    }
    if (valuesLost > 0)
        writing.issues.push_back(BankIssue { firstLost, BankIssue::Kind::Warning,
            QCoreApplication::translate("AikenFormat",
                "%n question(s) lose their time limit or weighting: Aiken has no place for them", nullptr,
                valuesLost) });
    return writing;
}
