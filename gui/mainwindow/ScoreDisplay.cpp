/*
 * Puts ready-made progress and score texts into their boxes; nothing is counted or formatted here.
 */
#include "mainwindow/ScoreDisplay.h"

#include "mainwindow/MainWindowControls.h"
#include "quiz/QuizCounters.h"

#include <QLineEdit>

void Show_Score(const MainWindowControls& controls, const ScoreTexts& texts)
{
    controls.Question_Num_Edit->setText(texts.progress);
    controls.Correct_So_Far_Num_Edit->setText(texts.score);
}
