/*
 * Tries out one question of a bank the way the quiz would present it, by sending it through the
 * quiz's own line parser instead of showing the edited text directly. The question becomes bank
 * lines, the parsed bank yields the shown question, and comparing that with the original reveals
 * what was lost on the way. A failure ends up as text in the trial's problem field, and cutNotes()
 * later words the recorded losses for the user.
 */
#include "bank/QuestionTrial.h"

#include "bank/BankDocument.h"
#include "bank/BankText.h"
#include "bank/TrivoloBankFormat.h"
#include "lines/BankLine.h"
#include "quiz/QuestionBank.h"
#include "quiz/QuizRandom.h"
#include "util/ShortText.h"
#include "util/TrivoloError.h"

#include <QFileInfo>
#include <algorithm>

// Empty when nothing was cut; otherwise at most two notes, the question's text before its answers.
QStringList QuestionTrial::cutNotes() const
{
    QStringList notes;
    if (textLettersCut > 0)
        notes.append(tr("The quiz reads 255 characters of a line: the last %n letter(s) of the question are not "
                        "shown.",
            nullptr, static_cast<int>(textLettersCut)));
    if (!answersCut.isEmpty())
        notes.append(tr("The quiz reads 255 characters of a line: %1 is not offered whole.")
                         .arg(answersCut.join(QStringLiteral(", "))));
    return notes;
}

QuestionTrial trialOfQuestion(
    const BankDocument& document, int index, int defaultTimeAllowed, int defaultWeighting, QuizRandom& random)
{
    QuestionTrial trial;
    if (index < 0 || index >= document.questionCount()) {
        trial.problem = QuestionTrial::tr("No question is selected.");
        return trial;
    }
    const BankQuestion& question = document.question(index);
    // The Trivolo lines the quiz reads: the whole bank as it would be saved
    // (a question takes the bank-wide time, weighting and picture lines, and
    // is paired by order), or for GIFT and Aiken the question as the import
    // writes it.
    QStringList lines;
    // Position in the parsed bank: unchanged for a Trivolo document, which is parsed whole, but 0
    // for the others, whose lines hold this question alone.
    int bankIndex = index;
    if (document.format() == BankFormat::Trivolo) {
        lines = splitBankLines(decodeBankBytes(document.bytes(BankDocument::Encoding::Utf8)));
    } else {
        const BankWriting writing = writeTrivoloBank({ question });
        if (writing.written.empty()) {
            QStringList reasons;
            for (const BankIssue& issue : writing.issues)
                reasons.append(issue.text);
            trial.problem
                = QuestionTrial::tr("The quiz skips this question: %1").arg(reasons.join(QStringLiteral("; ")));
            return trial;
        }
        for (const QString& line : writing.lines)
            lines.append(toShortText(line));
        bankIndex = 0;
    }
    QuestionBank bank;
    // For a Trivolo document the whole bank is parsed, so a refusal can stem from a different
    // question than the one tried.
    try {
        bank = parseQuestionBank(lines, defaultTimeAllowed, defaultWeighting);
    } catch (const TrivoloError& error) {
        trial.problem = QuestionTrial::tr("Start Quiz refuses the bank: %1").arg(error.message());
        return trial;
    }
    if (bankIndex >= bank.questionLines.size() || bankIndex >= bank.answerLines.size()
        || static_cast<std::size_t>(bankIndex) >= bank.questions.size()) {
        trial.problem = QuestionTrial::tr("The quiz finds no answer line for this question.");
        return trial;
    }
    const QuizQuestion& banked = bank.questions[static_cast<std::size_t>(bankIndex)];
    trial.shown = shownQuestion(banked, random);
    const QuestionInfo& info = bank.info[static_cast<std::size_t>(bankIndex)];
    trial.timeAllowed = info.Time_Allowed;
    trial.weighting = info.Weighting;
    trial.picture = banked.picture;
    trial.pictureFolder = document.fileName().isEmpty() ? QString() : QFileInfo(document.fileName()).absolutePath();

    // A text of 300 characters shown as 250 gives 50; the floor of 0 covers a shown text that is
    // no shorter.
    trial.textLettersCut = std::max<qsizetype>(0, question.text.size() - trial.shown.text.size());
    // Does not return: the text, time and picture gathered so far stay in the trial beside the
    // problem.
    if (trial.shown.answers.isEmpty() && !question.answers.isEmpty())
        trial.problem = QuestionTrial::tr("The quiz finds no answer to offer.");
    // Answers are matched by their full text, not by position, so the shown order does not matter.
    // "Paris" shown as "Par" finds no equal and is listed; empty answers and those past
    // kMaxAnswers are passed over.
    for (qsizetype i = 0; i < question.answers.size() && i < kMaxAnswers; ++i) {
        const QString& answer = question.answers.at(i);
        if (!answer.isEmpty() && !trial.shown.answers.contains(answer)) {
            //: An answer quoted in the trial's notes: the language's own quotation marks around %1
            trial.answersCut.append(QuestionTrial::tr("\"%1\"").arg(answer));
        }
    }
    return trial;
}
