#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <array>

// Reads back the dates and times of day that the results log holds in the
// forms of whatever regional settings wrote them, only to sort by them: the
// texts themselves are always shown as written. Made once per reading of a
// log, since looking up the locale's forms is what costs.
class ResultDates {
public:
    explicit ResultDates(const QLocale& locale);

    // The Julian day of a date of three numbers (3/14/98, 14.03.98,
    // 2026-12-22): in the order of the locale's short date first, then year
    // first when the first number has four digits, then month first, then
    // day first. Two-digit years fall in the hundred years up to next year.
    // -1 when it does not read.
    qint64 day(QStringView text) const;

    // Every Julian day the date can be in any of those orders, the locale's
    // first, without repeats: a date written under other regional settings
    // (02/01/2027 for the 2nd of January) is among them whatever the
    // reader's. Empty when it does not read.
    QList<qint64> possibleDays(QStringView text) const;

    // The second of the day of a time of two or three numbers with a
    // morning or afternoon marker anywhere (2:05:10 PM, 14:05:10, 14.05):
    // -1 when it does not read.
    int secondOfDay(QStringView text) const;

private:
    // The orders to try, the locale's first.
    std::array<std::array<int, 3>, 4> orders(bool fourDigitsFirst) const;

    // order[part]: which of the three numbers holds the day (0), the month
    // (1), the year (2).
    std::array<int, 3> m_order;
    QString m_am;
    QString m_pm;
    int m_nextYear;
};
