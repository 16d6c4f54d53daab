/*
 * Copies two ready-made texts into the window's boxes; nothing is computed or formatted here.
 */
#include "mainwindow/ScoreDisplay.h"

#include "mainwindow/TMainForm1.h"
#include "quiz/QuizCounters.h"

#include <QLineEdit>

void Show_Score(TMainForm1& window, const ScoreTexts& texts)
{
    window.Question_Num_Edit->setText(texts.progress);
    window.Correct_So_Far_Num_Edit->setText(texts.score);
}
