#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// The counters and times of the quiz in progress, the QuizState that the
// quiz session owns. They are reset at every start of a quiz and keep their
// values after a quiz ends until the next start; the results log reads them
// at the end.
// Score and Max_Score are 32-bit, so a long quiz of heavily weighted
// questions still shows the right percentage.
struct QuizCounters {
    qint32 Questions_Asked = 0;
    qint32 Question_Count = 0;
    qint32 Score = 0;
    qint32 Max_Score = 0;
    qint32 Percent_Score = 0;
    qint32 Questions_To_Ask = 0;
    qint32 Correct_Answer_Num = 0;
    qint32 Question_Weighting = 0;
    qint32 Answer_Count = 0;
    QDateTime Quiz_End_Time;
    QDateTime Quiz_Start_Time;
};

// The texts of the progress box and the score box.
struct ScoreTexts {
    QString progress;
    QString score;
};

// The progress " 3  /  5" and, once an answer of this quiz has been scored,
// the score " 2  (66 %)" with Percent_Score brought up to date; before that
// the score box is a single blank and Percent_Score keeps its value.
// rightAfterScoring: called just after an answer was scored.
ScoreTexts scoreTexts(QuizCounters& state, bool rightAfterScoring);

// Score as a whole percentage of maxScore, the remainder dropped; 0 when
// nothing could be scored.
qint32 percentOf(qint32 score, qint32 maxScore);
