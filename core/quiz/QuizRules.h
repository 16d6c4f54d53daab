#pragma once

#include "lines/BankLine.h"
#include "quiz/QuestionInfo.h"

#include <QString>
#include <QStringList>
#include <vector>

class QuizRandom;

// The rules of a quiz that the Start and Next actions apply: how the answers
// go on the choices, the draw, the introduction and the verdict. What is
// shown of a bank line and the answer cap kMaxAnswers are the bank lines'
// grammar (lines/BankLine.h).

// The texts of choices 1 to answers.size(): the first (right) answer on
// choice correctNum, the others in their file order on the remaining choices.
QStringList placeAnswers(const QStringList& answers, int correctNum);

// Draws a question not asked yet in this quiz, each equally likely, and marks
// it asked. Returns its index, or -1 when every question has been asked.
int drawQuestion(std::vector<QuestionInfo>& table, int questionCount, QuizRandom& random);

// The four lines shown after a successful start.
QStringList introductionLines(int questionsToAsk, int questionCount, const QString& nextCaption);

// The two lines of the closing verdict for a percentage.
struct Verdict {
    QString first;
    QString second;
};
Verdict verdictFor(int percentScore);

// The verdicts' bands of percentages, best first: a perfect score, then 85,
// 75, 50 and 30 or more, then below 30. kVerdictBandFloors holds the lowest
// percentage of each band.
inline constexpr int kVerdictBands = 6;
inline constexpr int kVerdictBandFloors[kVerdictBands] = { 100, 85, 75, 50, 30, 0 };

// The band (0 = perfect .. 5 = below 30) whose verdict a percentage gets.
int verdictBandOf(int percentScore);
