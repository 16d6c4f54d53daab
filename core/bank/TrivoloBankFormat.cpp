/*
 * Turns the lines of a Trivolo bank into questions and questions back into lines, collecting what
 * goes wrong as issues. Reading checks the values and the pairing in a first pass and hands the
 * lines to sortBankLines only when both hold, so a bank with an error gives issues and no
 * questions. Writing takes one question at a time: answers the format cannot hold drop the
 * question, long lines are measured as the loader would read them, and a picture that cannot be
 * named is left out while its question stays.
 */
#include "bank/TrivoloBankFormat.h"

#include "lines/BankLine.h"
#include "lines/SortedBankLines.h"
#include "util/ShortText.h"
#include "util/TextUtils.h"

#include <QCoreApplication>

namespace {

BankIssue issue(int line, BankIssue::Kind kind, const QString& text)
{
    return BankIssue { line, kind, text };
}

// A text to name in a message: its first 40 characters.
QString quotedStart(const QString& text)
{
    constexpr qsizetype kShown = 40;
    return text.size() <= kShown ? text : text.left(kShown) + QStringLiteral("...");
}

// The answers the quiz offers from an answer line as the loader reads it:
// cut to 255 characters, a separator added and cut again; a last piece
// without its separator is not offered.
QStringList answersTheQuizReads(const QString& answerLine)
{
    return answersAsRead(normaliseAnswerLine(toShortText(answerLine)));
}

} // namespace

BankReading readTrivoloBank(const QStringList& lines)
{
    BankReading reading;
    qsizetype questionLines = 0;
    qsizetype answerLines = 0;
    // File line numbers, from 1, of the question and answer lines. Entry i belongs to the i-th
    // line of its kind, the same order in which sortBankLines lists them, so the two can be used
    // side by side below.
    std::vector<int> questionLineNumbers;
    std::vector<int> answerLineNumbers;
    bool valuesRead = true;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i + 1);
        switch (bankLineKind(lines.at(i))) {
        case BankLineKind::Question:
            questionLineNumbers.push_back(number);
            ++questionLines;
            break;
        case BankLineKind::Answer:
            answerLineNumbers.push_back(number);
            ++answerLines;
            break;
        case BankLineKind::Time:
        case BankLineKind::Weighting:
            // A bad value is noted and the scan goes on, so one reading reports all of them;
            // sortBankLines would throw at the first.
            if (!parseWholeNumber(lineRest(lines.at(i)))) {
                reading.issues.push_back(issue(number, BankIssue::Kind::Error,
                    QCoreApplication::translate("TrivoloBankFormat", "'%1' is not a valid integer value")
                        .arg(lineRest(lines.at(i)))));
                valuesRead = false;
            }
            break;
        case BankLineKind::Picture:
        case BankLineKind::Ignored:
            break;
        }
    }
    const QString problem = pairingProblem(questionLines, answerLines);
    if (!problem.isEmpty()) {
        // The first line left without a partner; none for a bank without
        // questions.
        const std::size_t paired = std::min(questionLineNumbers.size(), answerLineNumbers.size());
        // With three question lines and two answer lines, paired is 2 and entry 2 is the third
        // question's line, the first without a partner.
        int line = 0;
        if (questionLineNumbers.empty())
            line = 0;
        else if (questionLineNumbers.size() > paired)
            line = questionLineNumbers[paired];
        else if (answerLineNumbers.size() > paired)
            line = answerLineNumbers[paired];
        reading.issues.push_back(issue(line, BankIssue::Kind::Error, problem));
    }
    // Past this point there are as many answer lines as questions, which the at(index) calls below
    // rely on, and every time and weighting value has been tried.
    if (!valuesRead || !problem.isEmpty())
        return reading;

    const SortedBankLines bank = sortBankLines(lines);

    for (std::size_t i = 0; i < questionLineNumbers.size(); ++i) {
        const auto index = static_cast<qsizetype>(i);
        BankQuestion question;
        question.line = questionLineNumbers[i];
        question.text = questionTextOf(bank.questionLines.at(index));
        // Every answer of the line, the sixth and later too: the converter
        // keeps what the file holds.
        question.answers = answersAsRead(bank.answerLines.at(index));
        // Feedback runs parallel to the answers, so it gets one empty text for each of them.
        question.feedback = QStringList(question.answers.size(), QString());
        // ownTime already holds the bank-wide value where a question has none of its own, so a
        // "T::30" above the first question becomes a time of every such question. The line
        // recorded is the question's, not that of the "T::" line. The value has been through the
        // low-byte cut: "T::300" arrives here as 44.
        if (bank.ownTime[i])
            question.time = BankValueText { QString::number(*bank.ownTime[i]), question.line };
        if (bank.ownWeighting[i])
            question.weighting = BankValueText { QString::number(*bank.ownWeighting[i]), question.line };
        if (i < bank.pictures.size())
            question.picture = bank.pictures[i];
        reading.questions.push_back(std::move(question));
    }
    return reading;
}

BankWriting writeTrivoloBank(const std::vector<BankQuestion>& questions)
{
    BankWriting writing;
    for (std::size_t index = 0; index < questions.size(); ++index) {
        const BankQuestion& question = questions[index];
        // Why the answers cannot be written; empty while they can. An empty answer would vanish,
        // since "a::::b" is read as "a::b". A colon at an edge would make the split ambiguous:
        // "a:" and "b" join to "a:::b", which reads back as "a" and ":b".
        QString unfit;
        for (const QString& answer : question.answers) {
            if (answer.isEmpty())
                unfit = QCoreApplication::translate(
                    "TrivoloBankFormat", "an empty answer, which a Trivolo answer line cannot hold");
            else if (answer.contains(answerSeparator()))
                unfit = QCoreApplication::translate(
                    "TrivoloBankFormat", "the answer \"%1\" holds \"::\", which a Trivolo answer line cannot hold")
                            .arg(answer);
            else if (answer.startsWith(u':') || answer.endsWith(u':'))
                unfit = QCoreApplication::translate("TrivoloBankFormat",
                    "the answer \"%1\" begins or ends with \":\", which a Trivolo answer line cannot hold")
                            .arg(answer);
            if (!unfit.isEmpty())
                break;
        }
        if (!unfit.isEmpty()) {
            writing.issues.push_back(issue(question.line, BankIssue::Kind::Skipped, unfit));
            continue;
        }
        // The leading :: reaches the function of the same name, which the local variable hides.
        const QString questionLine = ::questionLine(question.text);
        const QString answerLine = ::answerLine(question.answers);
        if (!lineFits(questionLine.size()))
            writing.issues.push_back(issue(question.line, BankIssue::Kind::Warning,
                QCoreApplication::translate("TrivoloBankFormat",
                    "the question line is %n characters long; the quiz shows its first %1", nullptr,
                    int(questionLine.size()))
                    .arg(kShortTextLimit)));
        // The loader adds a separator at the end of an answer line and cuts it
        // to 255: beyond 253 characters the last answer loses it and is lost,
        // and with it every answer past the cut.
        if (!lineFits(answerLineLengthAsRead(question.answers))) {
            // An answer line of 254 characters shows the effect: the separator brings it to 256,
            // the cut to 255 leaves a single colon at the end, and the last answer, no longer
            // closed by "::", is dropped.
            const QStringList kept = answersTheQuizReads(answerLine);
            // Fewer than two answers left would be no choice to offer, so the question is skipped
            // before any of its lines is added.
            if (kept.size() < 2) {
                writing.issues.push_back(issue(question.line, BankIssue::Kind::Skipped,
                    QCoreApplication::translate("TrivoloBankFormat",
                        "the answer line would be %1 characters long; the quiz reads only its first %2, "
                        "which leave %n answer(s)",
                        nullptr, int(kept.size()))
                        .arg(answerLine.size())
                        .arg(kShortTextLimit)));
                continue;
            }
            QStringList lost;
            // The cut takes answers from the end only, so the kept ones are the first kept.size()
            // of the question's answers and the rest are the lost ones.
            for (qsizetype i = kept.size(); i < question.answers.size(); ++i)
                lost.append(QStringLiteral("\"%1\"").arg(quotedStart(question.answers.at(i))));
            writing.issues.push_back(issue(question.line, BankIssue::Kind::Warning,
                QCoreApplication::translate("TrivoloBankFormat",
                    "the answer line is %1 characters long; the quiz reads only its first %2 and loses "
                    "the answer(s) %3",
                    nullptr, int(lost.size()))
                    .arg(answerLine.size())
                    .arg(kShortTextLimit)
                    .arg(lost.join(QStringLiteral(", ")))));
        }
        // Recorded only once nothing can skip the question any more, so written lists exactly the
        // questions that have lines in the output.
        writing.written.push_back(index);
        writing.lines.append(questionLine);
        // Time, weighting and picture lines must come after their question line: sortBankLines
        // gives them to the latest question line above them, and above the first one they would
        // count for the whole bank.
        if (question.time)
            writing.lines.append(makeLine(BankLineKind::Time, question.time->text));
        if (question.weighting)
            writing.lines.append(makeLine(BankLineKind::Weighting, question.weighting->text));
        if (question.picture) {
            const QString pictureLine = ::pictureLine(*question.picture);
            const QString& file = question.picture->file;
            // A control character, a line break among them, would split or garble the line.
            const bool control = std::any_of(file.begin(), file.end(), [](QChar c) { return c.unicode() < 0x20; });
            // The file name must survive pictureOfLine, which splits at the first "::" and trims
            // both parts. "a:" with the text "b" would give "a:::b", read back as "a" and ":b".
            // The alternative text may hold "::", as only the first one splits, but no line break.
            if (file.contains(answerSeparator()) || file.endsWith(u':') || file.trimmed().isEmpty()
                || file.trimmed() != file || control || question.picture->alt.contains(u'\n')
                || question.picture->alt.contains(u'\r'))
                writing.issues.push_back(issue(question.line, BankIssue::Kind::Warning,
                    QCoreApplication::translate("TrivoloBankFormat",
                        "the picture \"%1\" cannot be named on an \"I::\" line; the question is written without it")
                        .arg(question.picture->file)));
            else if (!lineFits(pictureLine.size()))
                writing.issues.push_back(issue(question.line, BankIssue::Kind::Warning,
                    QCoreApplication::translate("TrivoloBankFormat",
                        "the picture line would be %n characters long, more than the %1 the quiz reads; "
                        "the question is written without its picture",
                        nullptr, int(pictureLine.size()))
                        .arg(kShortTextLimit)));
            else
                writing.lines.append(pictureLine);
        }
        // Written for every question that got a question line, which keeps the two counts equal
        // and the pairing by order intact.
        writing.lines.append(answerLine);
    }
    return writing;
}
