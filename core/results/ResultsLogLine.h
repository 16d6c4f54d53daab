#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

// The line that a finished quiz adds to the results log, in the forms of the
// user's regional settings. The window passes QLocale::system(); a locale
// without regional settings ("C", POSIX) gets the fixed forms
// 3/14/98 and 2:05:10 pm.
struct ResultsLogEntry {
    QString surname;
    QString firstName;
    // When the line is made: its date is the line's date.
    QDateTime now;
    QDateTime start;
    QDateTime end;
    int percentScore = 0;
    // The time taken, from the steady clock: start and end are the wall
    // clock's, which may have been set back or forward during the quiz.
    qint64 milliseconds = 0;
};

// surname,first name,date,start,end,seconds taken,percent%, without the CR LF
// that the append adds. A line is at most 255 characters: where the names
// would make it longer, the names are cut (see withNamesThatFit), never the
// fields after them, so every line keeps its date, times, seconds and
// percentage.
QString resultsLogLine(const ResultsLogEntry& entry, const QLocale& locale);

// The entry with its names cut, the longer first, so that its line in the
// forms of locale fits 255 characters; an entry that fits is returned as it
// is. The quiz's other records take the names from here, so they match the
// log's line.
ResultsLogEntry withNamesThatFit(const ResultsLogEntry& entry, const QLocale& locale);

// The locale's short date.
QString logDate(const QDate& date, const QLocale& locale);
// The time of day with seconds, in the locale's 12- or 24-hour form.
QString logTimeOfDay(const QTime& time, const QLocale& locale);
// Seconds with one decimal in the locale's separator, no group separators.
QString logSecondsTaken(qint64 milliseconds, const QLocale& locale);

// A field as comma-separated files write it: in double quotes, its quotes
// doubled, when it holds a comma, a double quote or a line break; else as is.
QString csvField(const QString& text);

// A line of a comma-separated file: each field as csvField writes it, then
// CR LF, in UTF-8.
QByteArray csvLine(const QStringList& fields);

// A cell of a comma-separated file written for spreadsheets (the answers
// file's names, every cell of the results' export): a text a spreadsheet
// would run as a formula, one starting with =, +, -, @, a tab or a carriage
// return, gets an apostrophe before it, which spreadsheets read as "text
// follows" and do not show. Anything else is returned as it is. Quoting
// (csvField) comes after it.
QString spreadsheetTextField(const QString& text);

// A first character a spreadsheet runs a cell as a formula for (=, +, -, @,
// a tab, a carriage return): the one rule of spreadsheetTextField.
bool isSpreadsheetFormulaStart(QChar c);

// The cell's text as it was before spreadsheetTextField: the apostrophe it
// put before a formula's first character is taken off; anything else is
// returned as it is.
QString spreadsheetTextValue(const QString& cell);

// The locale's long time format without its time-zone part.
QString timeFormatWithoutZone(const QString& format);
