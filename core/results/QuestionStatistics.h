#pragma once

#include "results/AnswersTable.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <limits>
#include <vector>

// The figures of each question of one bank over the finished quizzes of the
// answers file, as learning platforms' quiz statistics give them:
//
// - facility: the mean share of its points the question earned, which with
//   right-or-wrong scoring is the share of the times asked it was answered
//   right;
// - discrimination index: the correlation (Pearson's, the point-biserial for
//   a right-or-wrong item) between the question's score and the score of the
//   rest of the quiz, each as a share of its possible points; the rest is
//   taken as a share because the questions of a quiz are drawn at random and
//   weigh differently, so the rests of two quizzes have different maxima.
//   Near 1, the candidates who did well elsewhere got it right; near 0 it
//   tells nothing; below 0 the better candidates got it wrong more often,
//   which points at a wrong key or a misleading text. Undefined (NaN) when
//   the question, or the rest, scored the same in every quiz, or it was
//   asked in fewer than two quizzes that had other questions.
//
// Unfinished quizzes are left out: their rest is not a score.
struct QuestionFigures {
    static constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

    int number = 0;
    QString text;
    int asked = 0;
    int right = 0;
    double facility = kNone;
    double discrimination = kNone;
    double meanSeconds = kNone;
    // The wrong answer chosen most (the first in file order on a tie) and
    // how often; empty when none was chosen.
    QString commonWrong;
    int commonWrongCount = 0;

    // Most of the room got it wrong: fewer than half its points on average.
    bool mostGotItWrong() const { return asked > 0 && facility < 0.5; }
};

struct BankQuestionStatistics {
    // In the bank's order.
    std::vector<QuestionFigures> questions;
    int quizzes = 0;
    int unfinishedQuizzes = 0;
};

BankQuestionStatistics questionStatistics(const AnswersTable& table, int bank);

// The columns of the questions view and of its export.
enum QuestionColumn : int {
    QuestionNumberColumn,
    QuestionTextColumn,
    QuestionAskedColumn,
    QuestionFacilityColumn,
    QuestionDiscriminationColumn,
    QuestionSecondsColumn,
    QuestionWrongColumn,
    QuestionNoteColumn,
    QuestionColumnCount
};
QString questionColumnTitle(int column);

// A cell as the view shows it: facility as a percentage, discrimination with
// two decimals, mean seconds with one, in the locale's forms; "–" where
// there is no figure; the note says "most got it wrong" and "better
// candidates got it wrong more" (a negative discrimination).
QString questionCellText(const QuestionFigures& figures, int column, const QLocale& locale);

// The questions as a comma-separated file (RFC 4180: UTF-8, a header line, CR
// LF), in the given order; figures in the C locale's forms so that a
// spreadsheet in any language reads them as numbers.
QByteArray questionStatisticsCsv(const std::vector<const QuestionFigures*>& questions);

// Writes them with writeWholeFile; throws TrivoloError "Unable to write to
// <name> (<reason>)", the old file kept.
void exportQuestionStatisticsCsv(const QString& fileName, const std::vector<const QuestionFigures*>& questions);
