// The results window's reader of the log. Any bytes: every line is either a
// row, blank or listed as unreadable, numbered in order within the file, and
// the rows export. A line made by the program's own writer from any names and
// times reads back as one row with the names as typed and the percentage.
#include "FuzzInput.h"
#include "results/ResultsCsv.h"
#include "results/ResultsLogLine.h"
#include "results/ResultsLogReader.h"
#include "util/ShortText.h"

#include <QLocale>
#include <algorithm>

namespace {

const QLocale kLocales[] = { QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
    QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France) };

void checkAnyBytes(const QByteArray& bytes, const QLocale& locale)
{
    const ResultsLogContent content = parseResultsLog(bytes, locale);
    const int physicalLines = static_cast<int>(bytes.count('\n')) + (bytes.endsWith('\n') ? 0 : 1);
    std::vector<int> numbers = content.unreadableLines;
    for (const ResultsRow& row : content.rows)
        numbers.push_back(row.lineNumber());
    std::sort(numbers.begin(), numbers.end());
    FUZZ_CHECK(std::adjacent_find(numbers.begin(), numbers.end()) == numbers.end());
    FUZZ_CHECK(numbers.empty() || (numbers.front() >= 1 && numbers.back() <= physicalLines));
    FUZZ_CHECK(std::is_sorted(content.unreadableLines.begin(), content.unreadableLines.end()));
    std::vector<const ResultsRow*> rows;
    for (const ResultsRow& row : content.rows)
        rows.push_back(&row);
    FUZZ_CHECK(resultsCsv(rows).startsWith("Surname,"));
}

void checkOwnLine(FuzzedDataProvider& input, const QLocale& locale)
{
    ResultsLogEntry entry;
    entry.surname = takeText(input, 120);
    entry.firstName = takeText(input, 120);
    const QDateTime base(QDate(2026, 12, 22), QTime(0, 0));
    entry.start = base.addMSecs(input.ConsumeIntegralInRange<qint64>(0, 86'400'000));
    entry.end = entry.start.addMSecs(input.ConsumeIntegralInRange<qint64>(0, 400'000'000));
    entry.now = entry.end;
    entry.milliseconds = entry.start.msecsTo(entry.end);
    entry.percentScore = input.ConsumeIntegralInRange<int>(0, 100);
    const QString line = resultsLogLine(entry, locale);
    // Names too long for the line come back cut, as the line wrote them.
    const ResultsLogEntry written = withNamesThatFit(entry, locale);
    // A line break inside a name reads back as a plain LF, and a U+FEFF that
    // opens a log is the byte-order mark an editor adds: neither can come
    // back as typed.
    const auto breaks = [](const QString& text) { return text.contains(u'\r') || text.contains(u'\n'); };
    if (breaks(entry.surname) || breaks(entry.firstName) || line.startsWith(QChar(0xFEFF)))
        return;
    const ResultsLogContent content = parseResultsLog(line.toUtf8() + "\r\n", locale);
    FUZZ_CHECK(content.unreadableLines.empty());
    FUZZ_CHECK(content.rows.size() == 1);
    const ResultsRow& row = content.rows.front();
    FUZZ_CHECK(row.fieldText(ResultsRow::Surname) == written.surname);
    FUZZ_CHECK(row.fieldText(ResultsRow::FirstName) == written.firstName);
    FUZZ_CHECK(row.percent() == entry.percentScore);
    FUZZ_CHECK(row.startSecond() == entry.start.time().msecsSinceStartOfDay() / 1000);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const QLocale& locale = kLocales[input.ConsumeIntegralInRange<int>(0, 3)];
    if (input.ConsumeBool()) {
        checkOwnLine(input, locale);
    } else {
        const std::string bytes = input.ConsumeRemainingBytesAsString();
        checkAnyBytes(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), locale);
    }
    return 0;
}
