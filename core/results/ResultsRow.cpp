/*
 * Works out the sort values of a log row once, at construction, and orders rows by them. The
 * constructor parses date, times and seconds, then packs the seven texts into one string with
 * their end positions. resultsRowLess asks hasValue about both rows before compareByValue may
 * compare them, and uses the texts otherwise. Matching works on the texts alone.
 */
#include "results/ResultsRow.h"

#include "results/ResultDates.h"

#include <cmath>

ResultsRow::ResultsRow(
    const std::array<QString, ColumnCount>& fields, int lineNumber, int percent, const ResultDates& dates)
    : m_lineNumber(lineNumber)
    , m_percent(percent)
    , m_day(dates.day(fields[Date]))
    , m_start(dates.secondOfDay(fields[Start]))
    , m_end(dates.secondOfDay(fields[End]))
{
    // Seconds are written with the locale's decimal separator, a point or a
    // comma.
    QString seconds = fields[Seconds];
    seconds.replace(u',', u'.');
    bool ok = false;
    const double value = QStringView(seconds).trimmed().toDouble(&ok);
    if (ok && std::isfinite(value))
        m_seconds = value;
    qsizetype size = 0;
    for (const QString& field : fields)
        size += field.size();
    m_text.reserve(size);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        m_text += fields[i];
        // Only ends are stored: "Lee" and "Ann" give 3 and 6, so field(1) is the 3 characters from
        // 3. Text beyond position 65535 cannot be reached through field.
        m_ends[i] = static_cast<quint16>(qMin<qsizetype>(m_text.size(), 0xFFFF));
    }
}

namespace {

template <typename T> int compareValues(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

bool hasValue(const ResultsRow& row, int column)
{
    switch (column) {
    case ResultsRow::Date:
        return row.day() >= 0;
    case ResultsRow::Start:
        return row.startSecond() >= 0;
    case ResultsRow::End:
        return row.endSecond() >= 0;
    // NaN is neither less nor greater than a number, so compareValues would call it equal to every
    // one.
    case ResultsRow::Seconds:
        return !std::isnan(row.seconds());
    case ResultsRow::Percentage:
        return row.percent() != ResultsRow::kNoPercent;
    default:
        return true;
    }
}

// Both rows have a value in column.
int compareByValue(const ResultsRow& a, const ResultsRow& b, int column)
{
    switch (column) {
    case ResultsRow::Date: {
        const int order = compareValues(a.day(), b.day());
        if (order != 0 || a.startSecond() < 0 || b.startSecond() < 0)
            return order;
        return compareValues(a.startSecond(), b.startSecond());
    }
    case ResultsRow::Start:
        return compareValues(a.startSecond(), b.startSecond());
    case ResultsRow::End:
        return compareValues(a.endSecond(), b.endSecond());
    case ResultsRow::Seconds:
        return compareValues(a.seconds(), b.seconds());
    case ResultsRow::Percentage:
        return compareValues(a.percent(), b.percent());
    default:
        return 0;
    }
}

} // namespace

bool resultsRowLess(const ResultsRow& a, const ResultsRow& b, int column, bool descending)
{
    const bool valueA = hasValue(a, column);
    const bool valueB = hasValue(b, column);
    // A descending caller swaps a and b, so the answer has to turn round with them.
    if (valueA != valueB)
        return descending ? valueB : valueA;
    // Equal values go by the log's order, not by how they were written.
    const int order = valueA && column >= ResultsRow::Date
        ? compareByValue(a, b, column)
        : a.field(column).compare(b.field(column), Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a.lineNumber() < b.lineNumber();
}

bool resultsRowMatches(const ResultsRow& row, QStringView text)
{
    // Each field is searched on its own, so a text cannot match across the end of one and the
    // start of the next.
    return text.isEmpty() || row.field(ResultsRow::Surname).contains(text, Qt::CaseInsensitive)
        || row.field(ResultsRow::FirstName).contains(text, Qt::CaseInsensitive)
        || row.field(ResultsRow::Date).contains(text, Qt::CaseInsensitive);
}
