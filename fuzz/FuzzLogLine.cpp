// The results-log line with any names and times: at most 255 characters, no
// line break outside a quoted field, and, when nothing was cut, exactly seven
// fields as a comma-separated reader splits it, the names among them as typed.
#include "FuzzInput.h"
#include "results/ResultsLogLine.h"
#include "util/ShortText.h"

#include <QLocale>

namespace {

// Splits a line as comma-separated files are read (quoted fields, doubled
// quotes); no value when a quote is left open.
std::optional<QStringList> csvFields(const QString& line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < line.size() && line.at(i + 1) == u'"') {
                field.append(u'"');
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field.append(c);
            }
        } else if (c == u'"' && field.isEmpty()) {
            quoted = true;
        } else if (c == u',') {
            fields.append(field);
            field.clear();
        } else {
            field.append(c);
        }
    }
    if (quoted)
        return std::nullopt;
    fields.append(field);
    return fields;
}

const QLocale kLocales[] = { QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
    QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France) };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const QLocale& locale = kLocales[input.ConsumeIntegralInRange<int>(0, 3)];
    ResultsLogEntry entry;
    const QDateTime base(QDate(2026, 12, 22), QTime(0, 0));
    entry.start = base.addMSecs(input.ConsumeIntegralInRange<qint64>(0, 86'400'000));
    entry.end = entry.start.addMSecs(input.ConsumeIntegralInRange<qint64>(0, 400'000'000));
    entry.now = entry.end;
    entry.milliseconds = entry.start.msecsTo(entry.end);
    entry.percentScore = input.ConsumeIntegralInRange<int>(0, 100);
    entry.surname = takeText(input, 300);
    entry.firstName = takeText(input, 300);

    const QString line = resultsLogLine(entry, locale);
    FUZZ_CHECK(line.size() <= kShortTextLimit);
    const std::optional<QStringList> fields = csvFields(line);
    FUZZ_CHECK(fields.has_value());
    // Long names are cut, never the fields after them.
    FUZZ_CHECK(line.endsWith(QStringLiteral("%1%").arg(entry.percentScore)));
    FUZZ_CHECK(fields->size() == 7);
    const ResultsLogEntry written = withNamesThatFit(entry, locale);
    FUZZ_CHECK(fields->at(0) == written.surname && entry.surname.startsWith(written.surname));
    FUZZ_CHECK(fields->at(1) == written.firstName && entry.firstName.startsWith(written.firstName));
    return 0;
}
