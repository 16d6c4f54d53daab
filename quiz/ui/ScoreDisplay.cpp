/*
 * Puts two ready-made texts into the main window's boxes; nothing is calculated here.
 */
#include "quiz/ui/ScoreDisplay.h"

#include "app/ui/TMainForm1.h"
#include "quiz/QuizCounters.h"

#include <QLineEdit>

void Show_Score(const ScoreTexts& texts)
{
    MainForm1->Question_Num_Edit->setText(texts.progress);
    MainForm1->Correct_So_Far_Num_Edit->setText(texts.score);
}
