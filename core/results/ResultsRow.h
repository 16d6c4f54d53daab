#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <limits>

class ResultDates;

// One quiz of the results log, as the results window shows it: the seven
// fields as written, and the values they sort by where they read as dates,
// times and numbers. The texts share one string, so a log of a million
// lines costs one allocation a line.
class ResultsRow {
public:
    enum Column : int { Surname, FirstName, Date, Start, End, Seconds, Percentage, ColumnCount };

    static constexpr int kNoPercent = std::numeric_limits<int>::min();
    static constexpr int kNoValue = -1;

    ResultsRow() = default;
    // The sort values are read from the texts by dates.
    ResultsRow(const std::array<QString, ColumnCount>& fields, int lineNumber, int percent, const ResultDates& dates);

    QStringView field(int column) const
    {
        const int from = column == 0 ? 0 : m_ends[static_cast<std::size_t>(column - 1)];
        return QStringView(m_text).mid(from, m_ends[static_cast<std::size_t>(column)] - from);
    }
    QString fieldText(int column) const { return field(column).toString(); }

    // The line of the log the row starts on, from 1.
    int lineNumber() const { return m_lineNumber; }
    // The percentage, or kNoPercent when the line was cut before it.
    int percent() const { return m_percent; }
    // Seconds taken; NaN when the field does not read as a number.
    double seconds() const { return m_seconds; }
    // The date as a Julian day, kNoValue when it does not read as a date.
    qint64 day() const { return m_day; }
    // Start and end as seconds of the day, kNoValue when they do not read.
    int startSecond() const { return m_start; }
    int endSecond() const { return m_end; }

private:
    QString m_text;
    std::array<quint16, ColumnCount> m_ends {};
    int m_lineNumber = 0;
    int m_percent = kNoPercent;
    double m_seconds = std::numeric_limits<double>::quiet_NaN();
    qint64 m_day = kNoValue;
    int m_start = kNoValue;
    int m_end = kNoValue;
};

// Orders two rows by a column: by the value where both have one, else by the
// text without regard to case; rows that tie keep the order of the log. A
// row with a value comes before one without, also when the order is used
// reversed for a descending sort (descending true), so the lines whose
// field does not read stay at the end either way.
bool resultsRowLess(const ResultsRow& a, const ResultsRow& b, int column, bool descending = false);

// True when the surname, the first name or the date holds text (any case).
bool resultsRowMatches(const ResultsRow& row, QStringView text);
