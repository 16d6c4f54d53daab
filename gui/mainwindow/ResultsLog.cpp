#include "mainwindow/ResultsLog.h"

#include "results/ResultsLogLine.h"
#include "settings/QuizSettings.h"
#include "settings/SettingsFile.h"
#include "util/FileUtils.h"

#include <QLocale>

void Log_Quiz_Result(const QuizSettings& settings, const ResultsLogEntry& entry)
{
    const QString logName = resultsLogPath(settings);
    if (logName.isEmpty())
        return;
    // The append creates a missing log. An existing file is never emptied
    // first, not even one the program does not count as existing (a hidden
    // one), so no earlier line is lost.
    Append_Line_To_File(logName, resultsLogLine(entry, QLocale::system()));
}
