/*
 * Checks the line that a finished quiz adds to the results log, and the appending of such lines to
 * one log by several processes at once. The formatting tests start from the entry annaSmith()
 * returns, change a few fields and compare the whole line, so a change to any field's form shows.
 * The tests on shared use start a helper program with a log path in a temporary folder, wait for
 * it to finish and then check what is left in the log. In those, the order of starting, waiting
 * and reading is part of the test.
 */
#include "results/ResultsLogLine.h"

#include "support/LogAccess.h"
#include "util/FileUtils.h"
#include "util/TrivoloError.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace {

// The base entry the tests alter. Its fields agree with each other: 14:05:10 to 14:09:47 is 4 min
// 37 s, the 277'000 ms given. Many expected lines spell out its values, so a change here must be
// carried into them.
ResultsLogEntry annaSmith()
{
    ResultsLogEntry entry;
    entry.surname = "Smith";
    entry.firstName = "Anna";
    entry.start = QDateTime(QDate(1998, 3, 14), QTime(14, 5, 10));
    entry.end = QDateTime(QDate(1998, 3, 14), QTime(14, 9, 47));
    entry.now = entry.end;
    entry.percentScore = 80;
    entry.milliseconds = 277'000;
    return entry;
}

// The C and en_US lines differ in the case of am and pm alone; de_DE changes the date order, the
// clock and the decimal separator too.
TEST(ResultsLogLineTest, FormsOfTheRegionalSettings)
{
    const struct {
        const char* locale;
        const char* line;
    } cases[] = {
        { "C", "Smith,Anna,3/14/98,2:05:10 pm,2:09:47 pm,277.0,80%" },
        { "en_US", "Smith,Anna,3/14/98,2:05:10 PM,2:09:47 PM,277.0,80%" },
        // The decimal comma would add a field: the time taken is quoted.
        { "de_DE", "Smith,Anna,14.03.98,14:05:10,14:09:47,\"277,0\",80%" },
    };
    for (const auto& row : cases)
        EXPECT_EQ(resultsLogLine(annaSmith(), QLocale(row.locale)), row.line) << row.locale;
}

// The line has one date and two times. Here the date is the 15th, the day the quiz ended, so the
// start time printed beside it, 11:59:50 pm, belongs to the day before.
TEST(ResultsLogLineTest, AQuizAcrossMidnight)
{
    ResultsLogEntry entry = annaSmith();
    entry.start = QDateTime(QDate(1998, 3, 14), QTime(23, 59, 50));
    entry.end = QDateTime(QDate(1998, 3, 15), QTime(0, 0, 20));
    entry.now = entry.end;
    entry.percentScore = 100;
    entry.milliseconds = 30'000;
    // The 30.0 comes from the milliseconds field, which must be set along with the times.
    EXPECT_EQ(resultsLogLine(entry, QLocale::c()), "Smith,Anna,3/15/98,11:59:50 pm,12:00:20 am,30.0,100%");
    EXPECT_EQ(resultsLogLine(entry, QLocale("en_US")), "Smith,Anna,3/15/98,11:59:50 PM,12:00:20 AM,30.0,100%");
}

// 1949 ms is 1.949 s and gives 1.9, while 1951 ms carries over to 2.0, with its zero kept. The
// long times show that no thousands separator is written: in en_US it would be a comma, which also
// parts the fields.
TEST(ResultsLogLineTest, TimeTakenToTheNearestTenth)
{
    const QLocale c = QLocale::c();
    EXPECT_EQ(logSecondsTaken(1949, c), "1.9");
    EXPECT_EQ(logSecondsTaken(1951, c), "2.0");
    EXPECT_EQ(logSecondsTaken(0, c), "0.0");
    EXPECT_EQ(logSecondsTaken(12345678, QLocale("en_US")), "12345.7");
    EXPECT_EQ(logSecondsTaken(12345678, QLocale("de_DE")), "12345,7");
}

// A comma or a quote in a name puts the whole field in quotes, with inner quotes doubled.
TEST(ResultsLogLineTest, FieldsThatWouldBreakTheLineAreQuoted)
{
    ResultsLogEntry entry = annaSmith();
    entry.surname = "Smith, Jr.";
    entry.firstName = "Anna \"Annie\"";
    EXPECT_EQ(resultsLogLine(entry, QLocale::c()),
        "\"Smith, Jr.\",\"Anna \"\"Annie\"\"\",3/14/98,2:05:10 pm,2:09:47 pm,277.0,80%");

    // Empty names still leave their commas, so the date stays the third field.
    entry.surname.clear();
    entry.firstName.clear();
    EXPECT_EQ(resultsLogLine(entry, QLocale::c()), ",,3/14/98,2:05:10 pm,2:09:47 pm,277.0,80%");
}

// The cells of the files written for spreadsheets; the log's own line
// keeps its fields as typed.
TEST(ResultsLogLineTest, ACellASpreadsheetWouldRunAsAFormulaGetsAnApostrophe)
{
    // The first character alone decides: =, +, -, @, tab and carriage return get the apostrophe. A
    // leading space, line feed or apostrophe does not, nor does an = further in, as in a=b.
    const struct {
        const char* cell;
        const char* written;
    } cases[] = {
        { "=HYPERLINK(\"http://x\",\"y\")", "'=HYPERLINK(\"http://x\",\"y\")" },
        { "+1+cmd|' /C calc'!A0", "'+1+cmd|' /C calc'!A0" },
        { "-2+3", "'-2+3" },
        { "@SUM(A1:A9)", "'@SUM(A1:A9)" },
        { "\t=1", "'\t=1" },
        { "\r=1", "'\r=1" },
        { "'=already text", "'=already text" },
        { "Smith", "Smith" },
        { "a=b", "a=b" },
        { " =1", " =1" },
        { "\n=1", "\n=1" },
        { "80%", "80%" },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(spreadsheetTextField(QString::fromUtf8(c.cell)), QString::fromUtf8(c.written)) << c.cell;

    // The same kinds of name pass into the log line unchanged, so the apostrophe belongs to the
    // spreadsheet export and not to resultsLogLine.
    ResultsLogEntry entry = annaSmith();
    entry.surname = "=1+1";
    entry.firstName = "@me";
    EXPECT_EQ(resultsLogLine(entry, QLocale::c()), "=1+1,@me,3/14/98,2:05:10 pm,2:09:47 pm,277.0,80%")
        << "the log's line format is fixed";
}

// Names too long for the line are cut, the longer first, never the fields
// after them: every line keeps its date, times, seconds and percentage.
TEST(ResultsLogLineTest, LongNamesAreCutSoTheLineKeepsItsFields)
{
    const QString tail = ",3/14/98,2:05:10 pm,2:09:47 pm,277.0,80%";
    const QString emoji = QStringLiteral("\U0001F600");
    // The widths add up to 214 in the first three cases: 210 + 4, 5 + 209 and 107 + 107. With
    // quotes, 209 is left beside Smith; the enclosing pair takes 2, and of the 207 left 206 are
    // used, since half of a doubled quote may not stay behind. The emoji would need units 209 and
    // 210, so the cut falls before it, at 208.
    const struct {
        const char* name;
        QString surname;
        QString firstName;
        QString surnameWritten;
        QString firstNameWritten;
    } cases[] = {
        // 255 characters, less 39 for the fields after the names and 2 for
        // the commas before them, leave 214 for the names.
        { "a 250-character surname", QString(250, u's'), "Anna", QString(210, u's'), "Anna" },
        { "a long first name", "Smith", QString(300, u'f'), "Smith", QString(209, u'f') },
        { "two long names share the room", QString(200, u's'), QString(200, u'f'), QString(107, u's'),
            QString(107, u'f') },
        { "quotes count doubled", "Smith", QString(300, u'"'), "Smith", "\"" + QString(206, u'"') + "\"" },
        { "a character of two units is never split", "Smith", QString(208, u'f') + emoji + "x", "Smith",
            QString(208, u'f') },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResultsLogEntry entry = annaSmith();
        entry.surname = c.surname;
        entry.firstName = c.firstName;
        const QString line = resultsLogLine(entry, QLocale::c());
        // A limit and not an equality: the quotes and emoji cases end one short, at 254.
        EXPECT_LE(line.size(), 255);
        EXPECT_EQ(line, c.surnameWritten + u',' + c.firstNameWritten + tail);
        // Cutting the names first and then formatting must give the same line, so fitting an entry
        // that already fits changes nothing further.
        const ResultsLogEntry fitted = withNamesThatFit(entry, QLocale::c());
        EXPECT_EQ(resultsLogLine(fitted, QLocale::c()), line) << "the cut names are the line's";
    }
    // Names that fit are not touched.
    EXPECT_EQ(withNamesThatFit(annaSmith(), QLocale::c()).surname, "Smith");
}

// The zone letters go together with the space or brackets around them. The t inside the quoted
// 'at' is literal text and stays.
TEST(ResultsLogLineTest, TimeFormatsLoseTheirZone)
{
    EXPECT_EQ(timeFormatWithoutZone("h:mm:ss AP t"), "h:mm:ss AP");
    EXPECT_EQ(timeFormatWithoutZone("t HH:mm:ss"), "HH:mm:ss");
    EXPECT_EQ(timeFormatWithoutZone("H:mm:ss (tttt)"), "H:mm:ss");
    EXPECT_EQ(timeFormatWithoutZone("H:mm:ss 'at' t"), "H:mm:ss 'at'");
}

// Eight processes append 2000 lines each, so 16000 whole lines must come out. A lost line shows in
// the count, a mixed one in the pattern.
TEST(ResultsLogLineTest, SeveralProcessesAppendingAtOnceKeepEveryLineWhole)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString log = folder.filePath("shared.log");
    constexpr int kWriters = 8;
    constexpr int kLines = 2000;

    // All writers are started before the first is waited for; waiting inside the first loop would
    // run them one after another and test nothing shared.
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int w = 0; w < kWriters; ++w) {
        auto process = std::make_unique<QProcess>();
        process->start(QStringLiteral(LOG_APPEND_HELPER), { log, QString::number(w), QString::number(kLines) });
        writers.push_back(std::move(process));
    }
    for (auto& process : writers) {
        ASSERT_TRUE(process->waitForFinished(60000));
        ASSERT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }

    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray contents = file.readAll();
    ASSERT_TRUE(contents.endsWith("\r\n"));
    // Dropping just the final line feed avoids an empty last element. Each line keeps its carriage
    // return, which the pattern asks for.
    const QList<QByteArray> lines = contents.left(contents.size() - 1).split('\n');
    ASSERT_EQ(lines.size(), kWriters * kLines);
    const QRegularExpression shape(QStringLiteral("^Writer(\\d+),Line(\\d+),x{180},End\\r$"));
    // The line number expected next from each writer, indexed by writer. Lines of different
    // writers may alternate freely.
    std::vector<int> next(kWriters, 0);
    for (const QByteArray& line : lines) {
        const QRegularExpressionMatch match = shape.match(QString::fromLatin1(line));
        ASSERT_TRUE(match.hasMatch()) << line.toStdString();
        const int writer = match.captured(1).toInt();
        // Each writer's lines arrive whole and in its own order.
        EXPECT_EQ(match.captured(2).toInt(), next[static_cast<std::size_t>(writer)]++);
    }
}

// Returns without waiting, so several helpers can run together. The caller owns the process;
// destroying a QProcess kills it if it still runs, so a failed ASSERT leaves no helper behind.
std::unique_ptr<QProcess> startHelper(const QStringList& arguments)
{
    auto process = std::make_unique<QProcess>();
    process->start(QStringLiteral(LOG_APPEND_HELPER), arguments);
    return process;
}

// The reader starts first and is ended last, so its readings span all the appending and resetting.
TEST(ResultsLogLineTest, WritersAResetAndAReaderShareOneLogWithoutATornLine)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString log = folder.filePath("shared.log");
    const QString stop = folder.filePath("stop");
    constexpr int kWriters = 8;
    constexpr int kLines = 1000;

    auto reader = startHelper({ "--read", log, stop });
    auto resetter = startHelper({ "--reset", log, "25", "4" });
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.push_back(startHelper({ log, QString::number(w), QString::number(kLines) }));
    for (auto& process : writers) {
        ASSERT_TRUE(process->waitForFinished(60000));
        ASSERT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
    ASSERT_TRUE(resetter->waitForFinished(60000));
    ASSERT_EQ(resetter->exitCode(), 0) << resetter->readAllStandardError().toStdString();
    // Opening for writing creates the file whose path the reader was given. It must come after the
    // writers and the resetter have finished, or the reader could end before them.
    QFile(stop).open(QIODevice::WriteOnly);
    ASSERT_TRUE(reader->waitForFinished(60000));
    // The reader saw only whole lines in every reading.
    ASSERT_EQ(reader->exitCode(), 0) << reader->readAllStandardError().toStdString();

    // A writer's lines that are left are the ones after the last reset: whole,
    // in its order, none missing up to its last.
    const QByteArray contents = readFileShared(log);
    const QRegularExpression shape(QStringLiteral("^Writer(\\d+),Line(\\d+),x{180},End\\r$"));
    // Line numbers left in the log, by writer. A writer whose lines were all wiped has no entry
    // and is not checked.
    std::map<int, std::vector<int>> linesOf;
    // The log may rightly be empty, if the last reset came after the last append.
    if (!contents.isEmpty()) {
        ASSERT_TRUE(contents.endsWith("\r\n"));
        for (const QByteArray& line : contents.chopped(1).split('\n')) {
            const QRegularExpressionMatch match = shape.match(QString::fromLatin1(line));
            ASSERT_TRUE(match.hasMatch()) << line.toStdString();
            linesOf[match.captured(1).toInt()].push_back(match.captured(2).toInt());
        }
    }
    // What is left must be an unbroken run up to 999, for example 640 to 999; a gap would be a
    // line lost without a reset. Entries are made by push_back, so back() has an element.
    for (const auto& [writer, lines] : linesOf) {
        EXPECT_EQ(lines.back(), kLines - 1) << "writer " << writer;
        for (std::size_t i = 1; i < lines.size(); ++i)
            ASSERT_EQ(lines[i], lines[i - 1] + 1) << "writer " << writer;
    }
}

// The helper's hold of 20000 far outlasts the wait of 300, so each access in this process has to
// give up with the error.
TEST(ResultsLogLineTest, ALockHeldTooLongIsReportedNamingTheLog)
{
    QTemporaryDir folder;
    const QString log = folder.filePath("held.log");
    Append_Line_To_File(log, "kept");
    setFileLockWaitForTesting(300);
    auto holder = startHelper({ "--hold", log, "20000" });
    // The helper prints "locked" once it holds the log. Without waiting for that, the accesses
    // below could come before the lock.
    ASSERT_TRUE(holder->waitForReadyRead(10000));
    ASSERT_EQ(holder->readLine().trimmed(), "locked");

    expectEveryLogAccessDenied(log, QStringLiteral("File access denied: %1 is locked by another program").arg(log));
    holder->kill();
    holder->waitForFinished();

    // A lock released within the wait is waited for.
    setFileLockWaitForTesting(0);
    // This hold is short, so the append must wait and then succeed. The final contents also show
    // that the refused accesses above left nothing in the log.
    holder = startHelper({ "--hold", log, "300" });
    ASSERT_TRUE(holder->waitForReadyRead(10000));
    Append_Line_To_File(log, "after");
    EXPECT_EQ(readFileShared(log), "kept\r\nafter\r\n");
    holder->waitForFinished();
}

} // namespace
