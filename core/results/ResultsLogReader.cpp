#include "results/ResultsLogReader.h"

#include "results/ResultDates.h"
#include "util/FileUtils.h"
#include "util/ShortText.h"
#include "util/TextDecoding.h"
#include "util/TrivoloError.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>

namespace {

enum class Split { Whole, OpenQuote, Malformed };

// Splits a record by the writer's rule: a field that starts with a double
// quote runs to the quote that closes it, doubled quotes standing for one.
Split splitQuoted(QStringView text, std::vector<QString>& fields)
{
    fields.clear();
    const qsizetype n = text.size();
    qsizetype i = 0;
    for (;;) {
        QString field;
        if (i < n && text[i] == u'"') {
            ++i;
            bool closed = false;
            while (i < n) {
                if (text[i] == u'"') {
                    if (i + 1 < n && text[i + 1] == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                field += text[i++];
            }
            if (!closed)
                return Split::OpenQuote;
            if (i < n && text[i] != u',')
                return Split::Malformed;
        } else {
            qsizetype comma = text.indexOf(u',', i);
            if (comma < 0)
                comma = n;
            field = text.mid(i, comma - i).toString();
            i = comma;
        }
        fields.push_back(std::move(field));
        if (i >= n)
            return Split::Whole;
        ++i; // the comma
    }
}

// An older line, written without quoting: every comma ends a field.
void splitPlain(QStringView text, std::vector<QString>& fields)
{
    fields.clear();
    qsizetype from = 0;
    for (;;) {
        const qsizetype comma = text.indexOf(u',', from);
        if (comma < 0) {
            fields.push_back(text.mid(from).toString());
            return;
        }
        fields.push_back(text.mid(from, comma - from).toString());
        from = comma + 1;
    }
}

// "80%" as 80; false when the field is not a whole number and "%".
bool readPercent(const QString& field, int& percent)
{
    const QString text = field.trimmed();
    if (!text.endsWith(u'%') || text.size() < 2 || text.size() > 8)
        return false;
    bool ok = false;
    percent = QStringView(text).chopped(1).toInt(&ok);
    return ok && !text.front().isSpace() && text[text.size() - 2].isDigit();
}

bool allDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

using Fields = std::array<QString, ResultsRow::ColumnCount>;

// The seven fields of a record of more than seven, counted from the end: a
// comma in a name adds fields at the front, the decimal comma of older lines
// splits the seconds in two.
bool fieldsFromTheEnd(const std::vector<QString>& parts, const ResultDates& dates, Fields& out)
{
    const auto n = parts.size();
    const auto isTime = [&](std::size_t i) { return dates.secondOfDay(parts[i]) >= 0; };
    // Seconds in two fields: digits, then the one digit after the comma.
    const bool secondsWhole = isTime(n - 4) && isTime(n - 3);
    const bool secondsSplit = allDigits(parts[n - 3]) && parts[n - 2].size() == 1 && allDigits(parts[n - 2])
        && isTime(n - 5) && isTime(n - 4);
    const bool splitSeconds = secondsSplit && !secondsWhole;
    const std::size_t tail = splitSeconds ? 6 : 5; // the fields after the names
    if (n < tail + 2)
        return false;
    const std::size_t names = n - tail;
    out[ResultsRow::Surname] = parts[0];
    QStringList firstName;
    for (std::size_t i = 1; i < names; ++i)
        firstName.append(parts[i]);
    out[ResultsRow::FirstName] = firstName.join(u',');
    out[ResultsRow::Date] = parts[names];
    out[ResultsRow::Start] = parts[names + 1];
    out[ResultsRow::End] = parts[names + 2];
    out[ResultsRow::Seconds] = splitSeconds ? parts[n - 3] + u',' + parts[n - 2] : parts[n - 2];
    out[ResultsRow::Percentage] = parts[n - 1];
    return true;
}

// The row of a record's fields, or false when they are not a log line. A
// line cut at the length limit keeps the fields it has, the last perhaps cut
// too, and has no percentage.
bool rowOf(const std::vector<QString>& parts, bool cut, int lineNumber, const ResultDates& dates,
    std::vector<ResultsRow>& rows)
{
    Fields fields;
    int percent = ResultsRow::kNoPercent;
    if (parts.size() > ResultsRow::ColumnCount) {
        if (!readPercent(parts.back(), percent) || !fieldsFromTheEnd(parts, dates, fields))
            return false;
    } else {
        if (parts.size() < ResultsRow::ColumnCount && !cut)
            return false;
        for (std::size_t i = 0; i < parts.size(); ++i)
            fields[i] = parts[i];
        if (parts.size() == ResultsRow::ColumnCount && !readPercent(parts.back(), percent)) {
            if (!cut)
                return false;
            percent = ResultsRow::kNoPercent;
        }
    }
    rows.emplace_back(fields, lineNumber, percent, dates);
    return true;
}

struct PhysicalLines {
    const QByteArray* bytes;
    qsizetype at = 0;

    bool atEnd() const { return at >= bytes->size(); }
    // The next line without its CR LF (or LF), decoded.
    QString next()
    {
        qsizetype end = bytes->indexOf('\n', at);
        const qsizetype after = end < 0 ? bytes->size() : end + 1;
        if (end < 0)
            end = bytes->size();
        if (end > at && bytes->at(end - 1) == '\r')
            --end;
        // A byte-order mark only ever opens the file.
        const qsizetype from = at == 0 && bytes->startsWith("\xEF\xBB\xBF") ? 3 : at;
        const QByteArray line = bytes->mid(from, end - from);
        at = after;
        // Today's lines are UTF-8, kept whole; an older line that is not
        // valid UTF-8 is Windows-1252.
        return decodeUtf8OrWindows1252(line);
    }
};

} // namespace

ResultsLogContent parseResultsLog(const QByteArray& bytes, const QLocale& locale, const ReadProgress& progress)
{
    const ResultDates dates(locale);
    ResultsLogContent content;
    content.rows.reserve(static_cast<std::size_t>(bytes.size() / 48));
    PhysicalLines lines { &bytes };
    std::vector<QString> parts;
    int lineNumber = 0;
    while (!lines.atEnd()) {
        if (progress && (lineNumber & 0x3FFF) == 0 && !progress(lines.at, bytes.size()))
            break;
        const QString line = lines.next();
        const int number = ++lineNumber;
        if (line.trimmed().isEmpty())
            continue;
        // The writer cuts a line to 255 characters, one less where the cut
        // would split a doubled quote.
        const bool cut = line.size() >= kShortTextLimit - 1;

        Split split = splitQuoted(line, parts);
        if (split == Split::OpenQuote) {
            // A quoted field with a line break in it: the record goes on
            // on the next lines, as far as a record of the length limit can.
            PhysicalLines ahead = lines;
            QString record = line;
            int taken = 0;
            while (split == Split::OpenQuote && !ahead.atEnd() && record.size() <= kShortTextLimit) {
                record += u'\n' + ahead.next();
                ++taken;
                split = splitQuoted(record, parts);
            }
            if (split == Split::Whole && record.size() <= kShortTextLimit + taken
                && rowOf(parts, false, number, dates, content.rows)) {
                lines = ahead;
                lineNumber += taken;
                continue;
            }
            split = Split::Malformed;
        }
        if (split == Split::Whole && rowOf(parts, cut, number, dates, content.rows))
            continue;
        // Not a line of today's writer: an older one, without quoting.
        splitPlain(line, parts);
        if (!rowOf(parts, cut, number, dates, content.rows))
            content.unreadableLines.push_back(number);
    }
    return content;
}

ResultsLogContent readResultsLog(const QString& fileName, const QLocale& locale, const ReadProgress& progress)
{
    const std::optional<QByteArray> bytes = readFileSharedIfExists(fileName);
    if (!bytes) {
        ResultsLogContent content;
        content.missing = true;
        return content;
    }
    return parseResultsLog(*bytes, locale, progress);
}

QString unreadableLinesText(const std::vector<int>& lines)
{
    if (lines.empty())
        return {};
    constexpr std::size_t kShown = 10;
    QStringList numbers;
    for (std::size_t i = 0; i < lines.size() && i < kShown; ++i)
        numbers.append(QString::number(lines[i]));
    if (lines.size() > kShown)
        numbers.append(QStringLiteral("…"));
    return QCoreApplication::translate(
        "ResultsLogReader", "%n line(s) could not be read: %1", nullptr, int(lines.size()))
        .arg(numbers.join(QStringLiteral(", ")));
}
