/*
 * Formats one finished quiz as a log line and supplies the quoting shared with comma-separated
 * exports. resultsLogLine turns the entry into seven texts through the date, time and seconds
 * functions, then joinFields quotes them and enforces the length limit. csvLine uses the same
 * csvField but has no limit and adds its own line ending. No state is kept between calls; the
 * locale passed in decides the forms.
 */
#include "results/ResultsLogLine.h"

#include "util/ShortText.h"

#include <QStringList>

namespace {

bool withoutRegionalSettings(const QLocale& locale)
{
    return locale.language() == QLocale::C;
}

bool needsQuotes(const QString& text)
{
    return text.contains(u',') || text.contains(u'"') || text.contains(u'\r') || text.contains(u'\n');
}

// Joins the fields and cuts the line to 255 characters. A cut that falls in a
// quoted field still closes its quotes, so the cut line does not swallow the
// lines after it in a program that reads the log.
QString joinFields(const QStringList& fields)
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString separator = i > 0 ? QStringLiteral(",") : QString();
        const QString& field = fields.at(i);
        if (!needsQuotes(field)) {
            line += separator + field;
            if (line.size() > kShortTextLimit)
                return line.left(kShortTextLimit);
            continue;
        }
        const QString quoted = separator + csvField(field);
        if (line.size() + quoted.size() <= kShortTextLimit) {
            line += quoted;
            continue;
        }
        QString piece = separator + u'"';
        // An opening and a closing quote must both fit. With 253 characters used and a comma due,
        // 253 + 2 + 1 is 256, so the line ends after the comma at 254 characters, with no quote
        // opened.
        if (line.size() + piece.size() + 1 > kShortTextLimit)
            return QString(line + separator).left(kShortTextLimit);
        for (const QChar c : field) {
            // A doubled quote is kept or dropped as a pair, and the extra 1 holds room for the
            // closing quote. At 253 characters a quote would need 253 + 2 + 1, so the field closes
            // there and the line is 254 long.
            const qsizetype cost = c == u'"' ? 2 : 1;
            if (line.size() + piece.size() + cost + 1 > kShortTextLimit)
                break;
            piece += c;
            if (c == u'"')
                piece += c;
        }
        return line + piece + u'"';
    }
    return line;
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

QString spreadsheetTextField(const QString& text)
{
    if (!text.isEmpty()) {
        const QChar first = text.front();
        if (first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t' || first == u'\r')
            return u'\'' + text;
    }
    return text;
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

QString resultsLogLine(const ResultsLogEntry& entry, const QLocale& locale)
{
    const QStringList fields = {
        entry.surname,
        entry.firstName,
        logDate(entry.now.date(), locale),
        logTimeOfDay(entry.start.time(), locale),
        logTimeOfDay(entry.end.time(), locale),
        logSecondsTaken(entry.start.msecsTo(entry.end), locale),
        QString::number(entry.percentScore) + u'%',
    };
    return joinFields(fields);
}
