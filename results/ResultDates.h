#pragma once

#include <QLocale>
#include <QStringView>

// Reading back the dates and times of day that the results log holds in the
// forms of whatever regional settings wrote them, only to sort by them: the
// texts themselves are always shown as written.

// The Julian day of a date of three numbers (3/14/98, 14.03.98, 2026-12-22):
// in the order of locale's short date first, then year first when the first
// number has four digits, then month first, then day first. Two-digit years
// fall in the hundred years up to next year. -1 when it does not read.
qint64 parseLogDay(QStringView text, const QLocale& locale);

// The second of the day of a time of two or three numbers with a morning or
// afternoon marker anywhere (2:05:10 PM, 14:05:10, 14.05): -1 when it does
// not read.
int parseLogSecondOfDay(QStringView text, const QLocale& locale);
