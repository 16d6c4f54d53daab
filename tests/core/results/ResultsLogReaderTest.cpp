/*
 * Checks how the results log is read back into rows, and what is then done with the rows: sorting,
 * filtering, summing up and exporting as CSV. Most tests parse one fixture log that holds lines of
 * many forms, and name its rows by their line number in that file. A change to the fixture
 * therefore touches the expected orders, filters and exports as well as the parsing test. Other
 * tests parse short logs written in place, or call the date, time and counting functions directly.
 */
#include "results/ResultsLogReader.h"

#include "quiz/ResultsFigures.h"
#include "results/ResultDates.h"
#include "results/ResultsCsv.h"
#include "results/ResultsLogLine.h"
#include "util/TrivoloError.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A file that does not open gives no bytes, which parse to no rows; the row count check in the
// first test then fails.
QByteArray fixture()
{
    QFile file(QStringLiteral(TRIVOLO_TEST_DATA "/results/every-form.log"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The en_US locale settles the order of day and month for dates like 3/14/98. The fixture's German
// lines are read under it too, so the locale is a preference and not a demand.
ResultsLogContent readFixture()
{
    return parseResultsLog(fixture(), QLocale(QStringLiteral("en_US")));
}

TEST(ResultsLogReaderTest, EveryLineFormOfTheLog)
{
    const ResultsLogContent content = readFixture();
    const struct {
        int line;
        const char* fields[7];
        int percent;
    } expected[] = {
        { 1, { "Smith", "Anna", "3/14/98", "2:05:10 PM", "2:09:47 PM", "277.0", "80%" }, 80 },
        // Quoted by today's writer: a comma in a name, quotes doubled.
        { 2, { "O'Neil, Jr.", "Bob", "12/22/26", "9:00:00 AM", "9:03:00 AM", "180.0", "100%" }, 100 },
        { 3, { "Müller", "Jürgen", "14.03.98", "14:05:10", "14:09:47", "277,0", "45%" }, 45 },
        // An older line in Windows-1252 whose decimal comma split the seconds.
        { 4, { "Müller", "Jürgen", "15.03.98", "08:00:00", "08:01:30", "90,0", "30%" }, 30 },
        // An older line with a comma in a name.
        { 5, { "Doe", "Jane,Mary", "3/15/98", "1:00:00 PM", "1:00:30 PM", "30.0", "85%" }, 85 },
        { 7, { "Say \"Hi\"", "Zoe", "2026-12-21", "10:00:00", "10:00:05", "5.0", "0%" }, 0 },
        // Cut at 255 characters: the fields it kept, no percentage.
        { 9, { "", "Tom", "3/16/98", "1:", "", "", "" }, ResultsRow::kNoPercent },
        // A quoted line break: one row, numbered by its first line.
        { 10, { "Two\nLines", "Kim", "3/17/98", "3:00:00 PM", "3:10:00 PM", "600.0", "75%" }, 75 },
        // The last line, without CR LF.
        { 13, { "Park", "Min", "3/19/98", "2:00:00 PM", "2:10:00 PM", "600.0", "50%" }, 50 },
    };
    // Stops the test on a wrong count, since the loop indexes the rows by the table. Nine rows
    // come from thirteen lines: 6 is blank, 8 and 12 do not read, and 11 is the second half of the
    // row that starts at 10.
    ASSERT_EQ(content.rows.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const ResultsRow& row = content.rows[i];
        EXPECT_EQ(row.lineNumber(), expected[i].line);
        for (int c = 0; c < ResultsRow::ColumnCount; ++c) {
            // The table leaves this surname empty and it is checked here instead. Its 240 letters,
            // with ",Tom", ",3/16/98" and ",1:", make exactly 255 characters.
            if (expected[i].line == 9 && c == 0)
                EXPECT_EQ(row.fieldText(c), QString(240, u'X'));
            else
                EXPECT_EQ(row.fieldText(c), QString::fromUtf8(expected[i].fields[c])) << "line " << expected[i].line;
        }
        EXPECT_EQ(row.percent(), expected[i].percent) << "line " << expected[i].line;
    }
    // Neither the blank line 6 nor the two that do not read make a row.
    EXPECT_EQ(content.unreadableLines, (std::vector<int> { 8, 12 }));
    EXPECT_FALSE(content.missing);
}

// The text for the user counts all the lines but names ten at most: of the twelve here, 106 and
// 107 give way to the ellipsis. No unreadable lines give an empty text.
TEST(ResultsLogReaderTest, UnreadableLinesAreCountedAndListed)
{
    EXPECT_EQ(unreadableLinesText({}), QString());
    EXPECT_EQ(unreadableLinesText({ 4 }), QStringLiteral("1 line could not be read: 4"));
    EXPECT_EQ(unreadableLinesText({ 4, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107 }),
        QStringLiteral("12 lines could not be read: 4, 97, 98, 99, 100, 101, 102, 103, 104, 105, …"));

    // A stray quote that never closes takes no other line with it.
    const ResultsLogContent content = parseResultsLog(
        "\"Open,Anna,3/14/98,2:05:10 PM,2:09:47 PM,277.0,80%\r\nnot a line\r\nSmith,Anna,3/14/98,2:05:10 PM,"
        "2:09:47 PM,277.0,80%\r\n",
        QLocale(QStringLiteral("en_US")));
    ASSERT_EQ(content.rows.size(), 2u);
    EXPECT_EQ(content.rows[0].fieldText(ResultsRow::Surname), QStringLiteral("\"Open"));
    EXPECT_EQ(content.rows[1].lineNumber(), 3);
    EXPECT_EQ(content.unreadableLines, (std::vector<int> { 2 }));
}

// A line with two fields still counts as a row here, because its length shows that it was cut.
TEST(ResultsLogReaderTest, ALineTheWriterCutIsARowWithoutAPercentage)
{
    // Earlier writers cut a long line at 255 characters, its names kept and
    // its last fields lost; the cut never split a doubled quote, so a cut
    // line may hold 254 characters.
    const QString surname = QString(100, u'"') + u'a';
    // The surname's 100 quotes double to 200, and with the a and the enclosing pair make 203. The
    // comma, opening quote, 48 quotes and closing quote add 51, which gives 254. The 48 read back
    // as 24.
    const QString line = csvField(surname) + QStringLiteral(",\"") + QString(48, u'"') + u'"';
    ASSERT_EQ(line.size(), 254);
    const ResultsLogContent content = parseResultsLog(line.toUtf8() + "\r\n", QLocale(QStringLiteral("en_US")));
    ASSERT_EQ(content.rows.size(), 1u);
    EXPECT_EQ(content.rows[0].fieldText(ResultsRow::Surname), surname);
    EXPECT_EQ(content.rows[0].fieldText(ResultsRow::FirstName), QString(24, u'"'));
    EXPECT_EQ(content.rows[0].percent(), ResultsRow::kNoPercent);
    EXPECT_TRUE(content.unreadableLines.empty());
}

// A log that does not exist is no error: the call returns normally, and the missing flag tells it
// from a log that is there but empty.
TEST(ResultsLogReaderTest, AMissingLogIsEmptyAndSaysSo)
{
    QTemporaryDir dir;
    const ResultsLogContent content = readResultsLog(dir.filePath("none.log"), QLocale::c());
    EXPECT_TRUE(content.missing);
    EXPECT_TRUE(content.rows.empty());
}

TEST(ResultsLogReaderTest, DatesAndTimesOfManyLocalesReadForSorting)
{
    // An invalid QDate stands for a text that must not read as a day. "Dec 22" is one, having no
    // year.
    const struct {
        const char* text;
        const char* locale;
        QDate date;
    } dates[] = {
        { "3/14/98", "en_US", QDate(1998, 3, 14) },
        { "3/14/98", "C", QDate(1998, 3, 14) },
        { "14.03.98", "de_DE", QDate(1998, 3, 14) },
        { "14/03/1998", "en_GB", QDate(1998, 3, 14) },
        // Not the locale's order, but only one order makes a date.
        { "14/03/98", "en_US", QDate(1998, 3, 14) },
        { "2026-12-21", "de_DE", QDate(2026, 12, 21) },
        { "12/22/26", "en_US", QDate(2026, 12, 22) },
        { "Dec 22", "en_US", QDate() },
        { "", "en_US", QDate() },
    };
    for (const auto& row : dates) {
        // Days are Julian day numbers, so they compare as plain integers across all written forms;
        // -1 means unreadable.
        const qint64 day = ResultDates(QLocale(QString::fromUtf8(row.locale))).day(QString::fromUtf8(row.text));
        EXPECT_EQ(day, row.date.isValid() ? row.date.toJulianDay() : -1) << row.text << " " << row.locale;
    }
    // Seconds since midnight: 2:05:10 PM is 50400 + 300 + 10 = 50710. Twelve AM is 0 and 12:30 PM
    // stays in hour 12. Seconds may be left out, and a dot may part the hour from the minutes.
    // Hour 25, 13 with PM and a bare number give -1.
    const struct {
        const char* text;
        int second;
    } times[] = {
        { "2:05:10 PM", 14 * 3600 + 5 * 60 + 10 },
        { "2:05:10 pm", 14 * 3600 + 5 * 60 + 10 },
        { "12:00:00 AM", 0 },
        { "12:30:00 PM", 12 * 3600 + 30 * 60 },
        { "14:05:10", 14 * 3600 + 5 * 60 + 10 },
        { "14.05", 14 * 3600 + 5 * 60 },
        { "25:00:00", -1 },
        { "13:00:00 PM", -1 },
        { "277", -1 },
    };
    // One en_US reader takes both the 12-hour and the 24-hour forms, as a shared log may mix them.
    const ResultDates us(QLocale(QStringLiteral("en_US")));
    for (const auto& row : times)
        EXPECT_EQ(us.secondOfDay(QString::fromUtf8(row.text)), row.second) << row.text;
}

// Sorts pointers to the rows and returns their line numbers, which makes an expected order easy to
// write down. The pointers refer into content, which must stay unchanged meanwhile.
std::vector<int> lineOrder(const ResultsLogContent& content, int column, bool descending = false)
{
    std::vector<const ResultsRow*> rows;
    for (const ResultsRow& row : content.rows)
        rows.push_back(&row);
    // The sort is stable, so rows that compare equal keep the log's order. For a descending sort
    // the arguments are swapped and the flag tells resultsRowLess so; it needs this to keep rows
    // without a value at the end, where a plain swap would bring them to the front.
    std::stable_sort(rows.begin(), rows.end(), [&](const ResultsRow* a, const ResultsRow* b) {
        // As a view sorts: a descending order uses the comparison reversed.
        return descending ? resultsRowLess(*b, *a, column, true) : resultsRowLess(*a, *b, column);
    });
    std::vector<int> lines;
    for (const ResultsRow* row : rows)
        lines.push_back(row->lineNumber());
    return lines;
}

TEST(ResultsLogReaderTest, RowsSortByValueWhereTheTextReadsElseByText)
{
    const ResultsLogContent content = readFixture();
    // Dates by day across forms, then by start time (3/14/98 2:05:10 PM and
    // 14.03.98 14:05:10 tie and keep the log's order); the cut line's date
    // reads too.
    EXPECT_EQ(lineOrder(content, ResultsRow::Date), (std::vector<int> { 1, 3, 4, 5, 9, 10, 13, 7, 2 }));
    // Percentages as numbers (100 after 85), the line without one last.
    EXPECT_EQ(lineOrder(content, ResultsRow::Percentage), (std::vector<int> { 7, 4, 3, 13, 10, 1, 5, 2, 9 }));
    EXPECT_EQ(lineOrder(content, ResultsRow::Percentage, true), (std::vector<int> { 2, 5, 1, 10, 13, 3, 4, 7, 9 }));
    // Seconds as numbers whichever decimal separator: 5 < 30 < 90 < 180;
    // 277.0 and 277,0 tie.
    EXPECT_EQ(lineOrder(content, ResultsRow::Seconds), (std::vector<int> { 7, 5, 4, 2, 1, 3, 10, 13, 9 }));
    // Names without regard to case.
    EXPECT_EQ(lineOrder(content, ResultsRow::Surname).front(), 5); // Doe
}

// The filter looks for its text anywhere inside the names and the date.
TEST(ResultsLogReaderTest, FiltersOnNamesAndDate)
{
    const ResultsLogContent content = readFixture();
    const auto matching = [&](const char* text) {
        std::vector<int> lines;
        for (const ResultsRow& row : content.rows) {
            if (resultsRowMatches(row, QString::fromUtf8(text)))
                lines.push_back(row.lineNumber());
        }
        return lines;
    };
    EXPECT_EQ(matching("müller"), (std::vector<int> { 3, 4 }));
    EXPECT_EQ(matching("mary"), (std::vector<int> { 5 }));
    EXPECT_EQ(matching("3/1"), (std::vector<int> { 1, 5, 9, 10, 13 }));
    // Not the times, seconds or percentages.
    EXPECT_EQ(matching("PM"), (std::vector<int> {}));
    // An empty filter lets every row through.
    EXPECT_EQ(matching("").size(), content.rows.size());
}

// The eight percentages add up to 465, and 465 / 8 = 58.125. With an even count the median is the
// mean of the middle two, (50 + 75) / 2 = 62.5.
TEST(ResultsLogReaderTest, FiguresInTheVerdictBands)
{
    const ResultsFigures figures = resultsFigures({ 80, 100, 45, 30, 85, 0, 75, 50 });
    EXPECT_EQ(figures.count, 8);
    EXPECT_DOUBLE_EQ(figures.mean, 58.125);
    EXPECT_DOUBLE_EQ(figures.median, 62.5);
    EXPECT_EQ(figures.inBand, (std::array<int, kVerdictBands> { 1, 1, 2, 1, 2, 1 }));
    // Bands run from the best down, so each share adds its band to those before: counts 1, 1, 2,
    // 1, 2, 1 become 1, 2, 4, 5, 7 and 8 of 8.
    const double shares[kVerdictBands] = { 1 / 8.0, 2 / 8.0, 4 / 8.0, 5 / 8.0, 7 / 8.0, 1.0 };
    for (int band = 0; band < kVerdictBands; ++band)
        EXPECT_DOUBLE_EQ(figures.shareAtOrAbove(band), shares[band]) << band;

    // The input is unsorted on purpose: the middle value by size is 50, while the middle one by
    // position is 10.
    EXPECT_DOUBLE_EQ(resultsFigures({ 90, 10, 50 }).median, 50);
    const ResultsFigures none = resultsFigures({});
    EXPECT_EQ(none.count, 0);
    // With no results the share is 0; dividing by the count would give no number.
    EXPECT_DOUBLE_EQ(none.shareAtOrAbove(0), 0);
}

// The noun follows the total and not the number shown, hence "0 of 1 row" and "1 of 9 rows". When
// all rows are shown the number stands alone.
TEST(ResultsLogReaderTest, TheRowCountAgreesWithItsNumber)
{
    const struct {
        int shown, all;
        const char* text;
    } cases[] = {
        { 0, 0, "0 rows" },
        { 1, 1, "1 row" },
        { 9, 9, "9 rows" },
        { 0, 1, "0 of 1 row" },
        { 1, 9, "1 of 9 rows" },
        { 2, 9, "2 of 9 rows" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(rowCountText(c.shown, c.all), QString::fromLatin1(c.text)) << c.shown << " of " << c.all;
}

TEST(ResultsLogReaderTest, CsvQuotesOnlyWhatNeedsIt)
{
    const ResultsLogContent content = readFixture();
    const std::vector<const ResultsRow*> rows
        = { &content.rows[1], &content.rows[2], &content.rows[5], &content.rows[7] };
    EXPECT_EQ(resultsCsv(rows),
        QByteArray("Surname,First name,Date,Start,End,Seconds,Percentage\r\n"
                   "\"O'Neil, Jr.\",Bob,12/22/26,9:00:00 AM,9:03:00 AM,180.0,100%\r\n"
                   "M\xC3\xBCller,J\xC3\xBCrgen,14.03.98,14:05:10,14:09:47,\"277,0\",45%\r\n"
                   "\"Say \"\"Hi\"\"\",Zoe,2026-12-21,10:00:00,10:00:05,5.0,0%\r\n"
                   "\"Two\nLines\",Kim,3/17/98,3:00:00 PM,3:10:00 PM,600.0,75%\r\n"));
}

TEST(ResultsLogReaderTest, CsvWritesEveryCellASpreadsheetWouldRunAsText)
{
    // Lines another program (or a hand) may have put into a shared log.
    const QByteArray log = "=HYPERLINK(\"http://x\"),@Anna,3/14/98,2:05:10 PM,2:09:47 PM,-1.0,+80%\r\n"
                           "\"\tTab\",-Bob,12/22/26,9:00:00 AM,9:03:00 AM,180.0,100%\r\n";
    const ResultsLogContent content = parseResultsLog(log, QLocale(QStringLiteral("en_US")));
    ASSERT_EQ(content.rows.size(), 2u);
    // Parsing keeps the cell as it was; the apostrophe is added on export.
    EXPECT_EQ(content.rows[0].fieldText(ResultsRow::Surname), QStringLiteral("=HYPERLINK(\"http://x\")"))
        << "the window shows the log as it is";
    EXPECT_EQ(resultsCsv({ &content.rows[0], &content.rows[1] }),
        QByteArray("Surname,First name,Date,Start,End,Seconds,Percentage\r\n"
                   "\"'=HYPERLINK(\"\"http://x\"\")\",'@Anna,3/14/98,2:05:10 PM,2:09:47 PM,'-1.0,'+80%\r\n"
                   "'\tTab,'-Bob,12/22/26,9:00:00 AM,9:03:00 AM,180.0,100%\r\n"));
}

// The file is read back and compared whole, so the header, the line ends and the absence of
// anything extra are all checked.
TEST(ResultsLogReaderTest, ExportReplacesAFileWholeOrSaysWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.csv");
    const ResultsLogContent content = readFixture();
    exportResultsCsv(path, { &content.rows[0] });
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
        "Surname,First name,Date,Start,End,Seconds,Percentage\r\n"
        "Smith,Anna,3/14/98,2:05:10 PM,2:09:47 PM,277.0,80%\r\n");
    // The folder does not exist, so the export must throw even though there are no rows to write.
    try {
        exportResultsCsv(dir.filePath("missing/out.csv"), {});
        FAIL() << "no error";
    } catch (const TrivoloError& error) {
        // Just the start of the message is compared, up to the path; what follows is left open.
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Unable to write to ") + dir.filePath("missing/out.csv")))
            << error.message().toStdString();
    }
}

} // namespace
