#pragma once

#include "results/ResultsRow.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <functional>
#include <vector>

// Reading the results log back for the results window. Every form the log
// has held is read: lines of today's writer, whose fields are put in double
// quotes when they hold a comma, a quote or a line break; older lines written
// without any quoting, where a comma in a name or a decimal comma in the
// seconds adds a field; lines cut at 255 characters, whose last fields are
// missing; UTF-8 and older Windows-1252 lines side by side; blank lines. A
// line that reads as none of these is counted and listed by number, never
// dropped without a word and never a reason to refuse the rest of the file.
struct ResultsLogContent {
    std::vector<ResultsRow> rows;
    // Numbers (from 1) of the lines that could not be read.
    std::vector<int> unreadableLines;
    // The log named does not exist (yet): no quiz has been logged.
    bool missing = false;
};

// Called now and then with the bytes read so far and the total; returning
// false stops the reading (what was read so far is returned).
using ReadProgress = std::function<bool(qint64 done, qint64 total)>;

// The rows of a log's bytes; the dates and times are read for sorting in
// the forms of locale first.
ResultsLogContent parseResultsLog(const QByteArray& bytes, const QLocale& locale, const ReadProgress& progress = {});

// Reads the log fileName under a shared lock (no other program appends or
// resets meanwhile) and parses it. A missing file gives missing, with no rows;
// a file that cannot be read throws InOutError.
ResultsLogContent readResultsLog(const QString& fileName, const QLocale& locale, const ReadProgress& progress = {});

// "12 lines could not be read: 4, 97, …" (at most ten numbers); empty when
// every line was read.
QString unreadableLinesText(const std::vector<int>& lines);
