#include "results/ResultsLogLine.h"

#include "util/ShortText.h"

#include <QStringList>
#include <algorithm>

namespace {

bool withoutRegionalSettings(const QLocale& locale)
{
    return locale.language() == QLocale::C;
}

// A comma, a quote or a line break in a field puts it in quotes.
bool needsQuotesFor(QChar c)
{
    return c == u',' || c == u'"' || c == u'\r' || c == u'\n';
}

bool needsQuotes(const QString& text)
{
    return std::any_of(text.begin(), text.end(), needsQuotesFor);
}

// What a field costs in the line: its characters, its doubled quotes and the
// quotes around it when it needs them.
qsizetype fieldCost(const QString& text)
{
    return text.size() + text.count(u'"') + (needsQuotes(text) ? 2 : 0);
}

// The longest beginning of name that costs at most room in the line, never
// ending inside a character of two UTF-16 units.
QString nameCutTo(const QString& name, qsizetype room)
{
    if (fieldCost(name) <= room)
        return name;
    qsizetype cost = 0;
    bool quoted = false;
    qsizetype length = 0;
    for (; length < name.size(); ++length) {
        const QChar c = name.at(length);
        const bool quotes = needsQuotesFor(c);
        const qsizetype added = (c == u'"' ? 2 : 1) + (quotes && !quoted ? 2 : 0);
        if (cost + added > room)
            break;
        cost += added;
        quoted = quoted || quotes;
    }
    if (length > 0 && name.at(length - 1).isHighSurrogate())
        --length;
    return name.left(length);
}

QStringList lineFields(const ResultsLogEntry& entry, const QLocale& locale)
{
    return {
        entry.surname,
        entry.firstName,
        logDate(entry.now.date(), locale),
        logTimeOfDay(entry.start.time(), locale),
        logTimeOfDay(entry.end.time(), locale),
        logSecondsTaken(entry.milliseconds, locale),
        QString::number(entry.percentScore) + u'%',
    };
}

QString joinFields(const QStringList& fields)
{
    QStringList written;
    for (const QString& field : fields)
        written.append(csvField(field));
    return written.join(u',');
}

} // namespace

QByteArray csvLine(const QStringList& fields)
{
    QByteArray line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        line += csvField(fields.at(i)).toUtf8();
    }
    line += "\r\n";
    return line;
}

QString csvField(const QString& text)
{
    if (!needsQuotes(text))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

bool isSpreadsheetFormulaStart(QChar c)
{
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

QString spreadsheetTextField(const QString& text)
{
    if (!text.isEmpty() && isSpreadsheetFormulaStart(text.front()))
        return u'\'' + text;
    return text;
}

QString spreadsheetTextValue(const QString& cell)
{
    if (cell.size() >= 2 && cell.front() == u'\'' && isSpreadsheetFormulaStart(cell.at(1)))
        return cell.mid(1);
    return cell;
}

QString timeFormatWithoutZone(const QString& format)
{
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        // Inside apostrophes a t is literal text and stays. Outside them "HH:mm:ss (t)" loses its
        // t, then the empty brackets, then the trailing space, leaving "HH:mm:ss".
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        result += c;
    }
    result.replace(QStringLiteral("()"), QString());
    // One pass turns three spaces into two, hence the loop.
    while (result.contains(QStringLiteral("  ")))
        result.replace(QStringLiteral("  "), QStringLiteral(" "));
    return result.trimmed();
}

QString logDate(const QDate& date, const QLocale& locale)
{
    if (withoutRegionalSettings(locale))
        return QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year() % 100, 2, 10, QChar(u'0'));
    return locale.toString(date, locale.dateFormat(QLocale::ShortFormat));
}

QString logTimeOfDay(const QTime& time, const QLocale& locale)
{
    if (withoutRegionalSettings(locale)) {
        // Hours 0 and 12 both show as 12; 14 becomes 2.
        const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
        return QStringLiteral("%1:%2:%3 %4")
            .arg(hour)
            .arg(time.minute(), 2, 10, QChar(u'0'))
            .arg(time.second(), 2, 10, QChar(u'0'))
            .arg(time.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm"));
    }
    return locale.toString(time, timeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat)));
}

QString logSecondsTaken(qint64 milliseconds, const QLocale& locale)
{
    QLocale numbers = locale;
    // A grouped "1,234.5" would come back through ResultsRow's comma replacement as "1.234.5",
    // which is no number.
    numbers.setNumberOptions(numbers.numberOptions() | QLocale::OmitGroupSeparator);
    return numbers.toString(static_cast<double>(milliseconds) / 1000.0, 'f', 1);
}

ResultsLogEntry withNamesThatFit(const ResultsLogEntry& entry, const QLocale& locale)
{
    const QStringList fields = lineFields(entry, locale);
    // The fields after the names and the commas before each of them.
    const QString tail = joinFields(fields.mid(2));
    const qsizetype room = std::max<qsizetype>(0, kShortTextLimit - tail.size() - 2);
    const qsizetype surnameCost = fieldCost(entry.surname);
    const qsizetype firstNameCost = fieldCost(entry.firstName);
    if (surnameCost + firstNameCost <= room)
        return entry;
    // A short name stays whole and the long one takes the rest; two long
    // names share the room.
    qsizetype surnameRoom = room / 2;
    if (surnameCost <= room / 2)
        surnameRoom = surnameCost;
    else if (firstNameCost <= room - room / 2)
        surnameRoom = room - firstNameCost;
    ResultsLogEntry fitted = entry;
    fitted.surname = nameCutTo(entry.surname, surnameRoom);
    fitted.firstName = nameCutTo(entry.firstName, room - fieldCost(fitted.surname));
    return fitted;
}

QString resultsLogLine(const ResultsLogEntry& entry, const QLocale& locale)
{
    // Only a locale whose forms alone passed the limit could make the line
    // longer; the cut is then the whole line's.
    return joinFields(lineFields(withNamesThatFit(entry, locale), locale)).left(kShortTextLimit);
}
