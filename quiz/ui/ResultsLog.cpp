#include "quiz/ui/ResultsLog.h"

#include "app/FileLocations.h"
#include "app/ui/TMainForm1.h"
#include "quiz/QuizClock.h"
#include "quiz/QuizCounters.h"
#include "quiz/ResultsLogLine.h"
#include "settings/ui/TSettings_Form.h"
#include "util/FileUtils.h"

#include <QLineEdit>
#include <QLocale>

void Log_Quiz_Result()
{
    const QString logName = FileLocations::current().dataFile(Settings_Form->resultsLogFile());
    if (logName.isEmpty())
        return;
    ResultsLogEntry entry;
    entry.surname = MainForm1->Surname_Edit->text();
    entry.firstName = MainForm1->First_Name_Edit->text();
    entry.now = quizClock().now();
    entry.start = QuizState.Quiz_Start_Time;
    entry.end = QuizState.Quiz_End_Time;
    entry.percentScore = QuizState.Percent_Score;
    // The append creates a missing log. An existing file is never emptied
    // first, not even one the program does not count as existing (a hidden
    // one), so no earlier line is lost.
    Append_Line_To_File(logName, resultsLogLine(entry, QLocale::system()));
}
