/*
 * Turns dates and times written as text into plain numbers that can be compared. Both readers
 * first cut the text into runs of digits with numbersIn, so separators never matter. A date's
 * three numbers are then tried in several orders through dayOf, while a time is checked field by
 * field and moved to the 24-hour clock. The constructor settles the locale's order, its markers
 * and next year once, so an object kept past New Year goes on with the old limit.
 */
#include "results/ResultDates.h"

#include <QDate>
#include <array>

namespace {

// Up to four runs of digits, with the length of each.
struct Numbers {
    std::array<int, 4> value {};
    std::array<int, 4> digits {};
    int count = 0;
    bool tooMany = false;
};

Numbers numbersIn(QStringView text)
{
    Numbers numbers;
    bool inRun = false;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            if (!inRun) {
                // A fourth run is still stored, and the callers refuse it by its count; a fifth
                // would run past the arrays.
                if (numbers.count == 4) {
                    numbers.tooMany = true;
                    return numbers;
                }
                ++numbers.count;
                inRun = true;
            }
            auto& value = numbers.value[static_cast<std::size_t>(numbers.count - 1)];
            auto& digits = numbers.digits[static_cast<std::size_t>(numbers.count - 1)];
            // Six digits at most keep the value within an int; leading zeros count too.
            if (++digits > 6) {
                numbers.tooMany = true;
                return numbers;
            }
            value = value * 10 + (c.unicode() - u'0');
        } else {
            inRun = false;
        }
    }
    return numbers;
}

int fullYear(int year, int digits, int next)
{
    if (digits > 2)
        return year;
    // The log only holds dates of quizzes already taken.
    int full = next / 100 * 100 + year;
    // With next at 2027, 27 stays 2027, while 28 gives 2028 and falls back to 1928.
    if (full > next)
        full -= 100;
    return full;
}

qint64 dayOf(const Numbers& n, const std::array<int, 3>& order, int nextYear)
{
    const auto at = [&](int part) { return static_cast<std::size_t>(order[static_cast<std::size_t>(part)]); };
    const int year = fullYear(n.value[at(2)], n.digits[at(2)], nextYear);
    const QDate date(year, n.value[at(1)], n.value[at(0)]);
    // QDate refuses a month 14 or a 30th of February, which is how a wrong order drops out.
    return date.isValid() ? date.toJulianDay() : -1;
}

bool holds(QStringView text, QStringView marker)
{
    // Every text contains an empty marker, so a locale without one would otherwise match every
    // time.
    return !marker.isEmpty() && text.contains(marker, Qt::CaseInsensitive);
}

std::array<int, 3> localeOrder(const QLocale& locale)
{
    // Without regional settings the log is written month first.
    if (locale.language() == QLocale::C)
        return { 1, 0, 2 };
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype at[3] = { format.indexOf(u'd'), format.indexOf(u'M'), format.indexOf(u'y') };
    if (at[0] < 0 || at[1] < 0 || at[2] < 0)
        return { 1, 0, 2 };
    std::array<int, 3> order {};
    // A part's place is the number of parts written before it: yyyy-MM-dd gives { 2, 1, 0 }.
    for (int k = 0; k < 3; ++k) {
        int rank = 0;
        for (int j = 0; j < 3; ++j)
            rank += at[j] < at[k] ? 1 : 0;
        order[static_cast<std::size_t>(k)] = rank;
    }
    return order;
}

} // namespace

ResultDates::ResultDates(const QLocale& locale)
    : m_order(localeOrder(locale))
    , m_am(locale.amText())
    , m_pm(locale.pmText())
    , m_nextYear(QDate::currentDate().year() + 1)
{
}

std::array<std::array<int, 3>, 4> ResultDates::orders(bool fourDigitsFirst) const
{
    const std::array<int, 3> yearFirst { 2, 1, 0 };
    const std::array<int, 3> monthFirst { 1, 0, 2 };
    const std::array<int, 3> dayFirst { 0, 1, 2 };
    // Orders may repeat here; possibleDays drops the repeated days.
    return { m_order, fourDigitsFirst ? yearFirst : monthFirst, monthFirst, dayFirst };
}

qint64 ResultDates::day(QStringView text) const
{
    const QList<qint64> days = possibleDays(text);
    return days.isEmpty() ? -1 : days.front();
}

QList<qint64> ResultDates::possibleDays(QStringView text) const
{
    QList<qint64> days;
    const Numbers n = numbersIn(text);
    if (n.tooMany || n.count != 3)
        return days;
    for (const auto& order : orders(n.digits[0] == 4)) {
        const qint64 day = dayOf(n, order, m_nextYear);
        if (day >= 0 && !days.contains(day))
            days.append(day);
    }
    return days;
}

int ResultDates::secondOfDay(QStringView text) const
{
    const Numbers n = numbersIn(text);
    if (n.tooMany || n.count < 2 || n.count > 3)
        return -1;
    int hour = n.value[0];
    const int minute = n.value[1];
    const int second = n.count == 3 ? n.value[2] : 0;
    if (minute > 59 || second > 59 || n.digits[1] != 2 || (n.count == 3 && n.digits[2] != 2))
        return -1;
    const bool pm = holds(text, u"pm") || holds(text, u"p.m.") || holds(text, m_pm);
    const bool am = !pm && (holds(text, u"am") || holds(text, u"a.m.") || holds(text, m_am));
    if (am || pm) {
        if (hour < 1 || hour > 12)
            return -1;
        // The remainder turns 12 into 0 first, so 12 am is hour 0, 12 pm is 12 and 2 pm is 14.
        hour = hour % 12 + (pm ? 12 : 0);
    } else if (hour > 23) {
        return -1;
    }
    return hour * 3600 + minute * 60 + second;
}
