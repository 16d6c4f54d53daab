/*
 * Turns the date and time texts of the results log into plain numbers that can be compared. Both
 * parsers first reduce the text to its runs of digits, ignoring which separators stand between
 * them. The date parser then tries several orders of day, month and year until one gives a real
 * date, while the time parser checks ranges and applies a morning or afternoon marker. Either
 * gives -1 for text it cannot read.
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

// Any character other than 0 to 9 ends a run, so "14.03.98" gives 14, 3 and 98 with two digits
// each. A fifth run sets tooMany, which both parsers reject.
Numbers numbersIn(QStringView text)
{
    Numbers numbers;
    bool inRun = false;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            if (!inRun) {
                if (numbers.count == 4) {
                    numbers.tooMany = true;
                    return numbers;
                }
                ++numbers.count;
                inRun = true;
            }
            auto& value = numbers.value[static_cast<std::size_t>(numbers.count - 1)];
            auto& digits = numbers.digits[static_cast<std::size_t>(numbers.count - 1)];
            // Six digits at most keep value at or below 999999, so the multiplication cannot
            // overflow an int.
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

// The order of day, month and year in the locale's short date, as the
// positions of 'd', 'M' and 'y'.
std::array<int, 3> localeOrder(const QLocale& locale)
{
    // Without regional settings the log is written month first.
    if (locale.language() == QLocale::C)
        return { 1, 0, 2 };
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype d = format.indexOf(u'd');
    const qsizetype m = format.indexOf(u'M');
    const qsizetype y = format.indexOf(u'y');
    if (d < 0 || m < 0 || y < 0)
        return { 1, 0, 2 }; // month/day/year
    std::array<int, 3> order {}; // order[k]: which group holds d (0), M (1), y (2)
    const qsizetype at[3] = { d, m, y };
    // A group's rank is the number of letters found before its own. For "M/d/yy" the positions are
    // d 2, M 0 and y 4, giving { 1, 0, 2 }.
    for (int k = 0; k < 3; ++k) {
        int rank = 0;
        for (int j = 0; j < 3; ++j)
            rank += at[j] < at[k] ? 1 : 0;
        order[static_cast<std::size_t>(k)] = rank;
    }
    return order;
}

int fullYear(int year, int digits)
{
    if (digits > 2)
        return year;
    // The log only holds dates of quizzes already taken.
    const int next = QDate::currentDate().year() + 1;
    // With next at 2027, 98 first becomes 2098, which is too late, and so 1998; 27 stays 2027.
    int full = next / 100 * 100 + year;
    if (full > next)
        full -= 100;
    return full;
}

qint64 dayOf(const Numbers& n, const std::array<int, 3>& order)
{
    const auto at = [&](int part) { return static_cast<std::size_t>(order[static_cast<std::size_t>(part)]); };
    const int year = fullYear(n.value[at(2)], n.digits[at(2)]);
    const QDate date(year, n.value[at(1)], n.value[at(0)]);
    return date.isValid() ? date.toJulianDay() : -1;
}

// An empty marker must be refused because contains() finds an empty string in every text.
bool holdsMarker(const QString& lower, const QString& marker)
{
    return !marker.isEmpty() && lower.contains(marker);
}

} // namespace

qint64 parseLogDay(QStringView text, const QLocale& locale)
{
    const Numbers n = numbersIn(text);
    if (n.tooMany || n.count != 3)
        return -1;
    // order[part]: the number holding the day (0), the month (1), the year (2).
    const std::array<int, 3> yearFirst { 2, 1, 0 };
    const std::array<int, 3> monthFirst { 1, 0, 2 };
    const std::array<int, 3> dayFirst { 0, 1, 2 };
    const std::array<std::array<int, 3>, 4> orders
        = { localeOrder(locale), n.digits[0] == 4 ? yearFirst : monthFirst, monthFirst, dayFirst };
    // The first order that gives a real date wins. With a month-first locale "14.03.98" fails as
    // month 14 and is read day first, but "03.04.98" stays 4 March.
    for (const auto& order : orders) {
        const qint64 day = dayOf(n, order);
        if (day >= 0)
            return day;
    }
    return -1;
}

int parseLogSecondOfDay(QStringView text, const QLocale& locale)
{
    const Numbers n = numbersIn(text);
    if (n.tooMany || n.count < 2 || n.count > 3)
        return -1;
    int hour = n.value[0];
    const int minute = n.value[1];
    const int second = n.count == 3 ? n.value[2] : 0;
    // Minutes and seconds need exactly two digits, so "2:5" is refused.
    if (minute > 59 || second > 59 || n.digits[1] != 2 || (n.count == 3 && n.digits[2] != 2))
        return -1;
    const QString lower = text.toString().toLower();
    const bool pm = lower.contains(QStringLiteral("pm")) || lower.contains(QStringLiteral("p.m."))
        || holdsMarker(lower, locale.pmText().toLower());
    const bool am = !pm
        && (lower.contains(QStringLiteral("am")) || lower.contains(QStringLiteral("a.m."))
            || holdsMarker(lower, locale.amText().toLower()));
    if (am || pm) {
        if (hour < 1 || hour > 12)
            return -1;
        // The remainder turns 12 into 0, so 12 AM is hour 0 and 12 PM is hour 12. "2:05:10 PM"
        // becomes hour 14 and second 50710.
        hour = hour % 12 + (pm ? 12 : 0);
    } else if (hour > 23) {
        return -1;
    }
    return hour * 3600 + minute * 60 + second;
}
