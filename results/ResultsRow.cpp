/*
 * Holds one line of the results log both as text and as values to sort by, and supplies the
 * ordering and filter tests for such rows. The constructor parses dates, times and seconds once,
 * so that comparisons need no parsing. Sorting compares those values first, then the texts, then
 * the line numbers.
 */
#include "results/ResultsRow.h"

#include "results/ResultDates.h"

#include <cmath>

ResultsRow::ResultsRow(
    const std::array<QString, ColumnCount>& fields, int lineNumber, int percent, const QLocale& locale)
    : m_lineNumber(lineNumber)
    , m_percent(percent)
    , m_day(parseLogDay(fields[Date], locale))
    , m_start(parseLogSecondOfDay(fields[Start], locale))
    , m_end(parseLogSecondOfDay(fields[End], locale))
{
    // Seconds are written with the locale's decimal separator, a point or a
    // comma.
    QString seconds = fields[Seconds].trimmed();
    seconds.replace(u',', u'.');
    bool ok = false;
    const double value = seconds.toDouble(&ok);
    // Text that is no finite number leaves m_seconds at its initial value.
    if (ok && std::isfinite(value))
        m_seconds = value;
    qsizetype size = 0;
    for (const QString& field : fields)
        size += field.size();
    m_text.reserve(size);
    // All fields share one string, and m_ends holds where each one stops: "Smith" and "Ann" give
    // "SmithAnn" with ends 5 and 8.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        m_text += fields[i];
        // An end is kept in 16 bits, so a longer text is capped at 65535 instead of wrapping round
        // to a small offset.
        m_ends[i] = static_cast<quint16>(qMin<qsizetype>(m_text.size(), 0xFFFF));
    }
}

namespace {

template <typename T>
int compareValues(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// -1, 0 or 1; a value (has) sorts before none.
template <typename T>
int compareKnown(bool hasA, T a, bool hasB, T b)
{
    if (hasA && hasB)
        return compareValues(a, b);
    if (hasA != hasB)
        return hasA ? -1 : 1;
    return 0;
}

int compareRows(const ResultsRow& a, const ResultsRow& b, int column)
{
    int order = 0;
    switch (column) {
    case ResultsRow::Date:
        order = compareKnown(a.day() >= 0, a.day(), b.day() >= 0, b.day());
        // Quizzes taken on the same day are ordered by their start time.
        if (order == 0 && a.day() >= 0 && b.day() >= 0)
            order = compareKnown(a.startSecond() >= 0, a.startSecond(), b.startSecond() >= 0, b.startSecond());
        break;
    case ResultsRow::Start:
        order = compareKnown(a.startSecond() >= 0, a.startSecond(), b.startSecond() >= 0, b.startSecond());
        break;
    case ResultsRow::End:
        order = compareKnown(a.endSecond() >= 0, a.endSecond(), b.endSecond() >= 0, b.endSecond());
        break;
    case ResultsRow::Seconds:
        order = compareKnown(!std::isnan(a.seconds()), a.seconds(), !std::isnan(b.seconds()), b.seconds());
        break;
    case ResultsRow::Percentage:
        order = compareKnown(a.percent() != ResultsRow::kNoPercent, a.percent(),
            b.percent() != ResultsRow::kNoPercent, b.percent());
        break;
    default: break;
    }
    // Decides for columns without a parsed value, such as the names, and for rows whose values are
    // equal or both unreadable.
    if (order == 0)
        order = a.field(column).compare(b.field(column), Qt::CaseInsensitive);
    return order;
}

} // namespace

bool resultsRowLess(const ResultsRow& a, const ResultsRow& b, int column)
{
    const int order = compareRows(a, b, column);
    // Rows that compare equal keep the order of their lines in the log, so the result does not
    // depend on the sort algorithm.
    return order != 0 ? order < 0 : a.lineNumber() < b.lineNumber();
}

bool resultsRowMatches(const ResultsRow& row, QStringView text)
{
    return text.isEmpty() || row.field(ResultsRow::Surname).contains(text, Qt::CaseInsensitive)
        || row.field(ResultsRow::FirstName).contains(text, Qt::CaseInsensitive)
        || row.field(ResultsRow::Date).contains(text, Qt::CaseInsensitive);
}
