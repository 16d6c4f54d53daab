/*
 * Tests the results window from the main form's menu down to the file it exports. Before a test
 * the fixture writes the log, names it in the settings and shows the main form; openResults then
 * triggers the menu item, waits for the reading to end and finds the table and filter box by
 * object name. Checks read the table's own model, so they see the rows as sorted and filtered.
 * Tests that look at the window while it still reads trigger the menu item themselves. Message
 * boxes collect in boxes, where the export tests find the error texts.
 */
#include "results/ResultsWindow.h"

#include "dialogs/TSettings_Form.h"
#include "mainwindow/TMainForm1.h"
#include "results/ResultsHistogram.h"
#include "support/MainWindowFixture.h"
#include "util/FileUtils.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <set>
#include <sys/stat.h>

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// QString, which these macros open when Qt is built with one. With it a failed comparison prints
// the text itself.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// Gives an empty array when the file cannot be opened, so the tests then fail on their row counts.
QByteArray fixtureLog()
{
    QFile file(QStringLiteral(TRIVOLO_TEST_DATA "/results/every-form.log"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The records of a comma-separated file (RFC 4180).
QList<QStringList> parseCsv(const QString& text)
{
    // A record is added only when its CR LF is reached. Text after the last CR LF is dropped, so
    // an export without a final line end comes out one record short and fails the size checks.
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one: "a""b" yields a"b. The pair has to be
            // tested before the single quote, which would otherwise end the field at its first
            // half.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            record.append(field);
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            // Only CR LF outside quotes ends a record; the extra step of i passes over the LF. A
            // line break inside quotes is taken by the branch above and stays in the field.
            record.append(field);
            field.clear();
            records.append(record);
            record.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return records;
}

class ResultsWindowTest : public MainWindowFixture {
protected:
    // The base set-up runs first because writeFile and settings come from it. The log and its name
    // are in place before the main form is shown.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        log = writeFile("trivolo.log", fixtureLog());
        settings->setResultsLogFile("trivolo.log");
        showMainWindow();
    }

    // The export name is static and would outlive the test, so it is cleared here. The window is
    // found as a child of the main form, so the pointer is dropped before the base class tears
    // down.
    void TearDown() override
    {
        ResultsWindow::setNextExportFileName(std::nullopt);
        window = nullptr;
        MainWindowFixture::TearDown();
    }

    // Can be called again after the window has closed: the window, table and filter pointers are
    // all looked up afresh, since those of a closed window are no longer valid.
    void openResults()
    {
        controls().Results_Option->trigger();
        window = mainForm->findChild<ResultsWindow*>("ResultsWindow");
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        waitUntilRead();
        table = window->findChild<QTableView*>("Results_Table");
        filter = window->findChild<QLineEdit*>("Results_Filter_Edit");
    }

    QString label(const char* name) const { return window->findChild<QLabel*>(name)->text(); }
    QString cell(int row, int column) const { return table->model()->index(row, column).data().toString(); }
    // Counts the rows of the view's model, thus only those the filter lets through: 2 of 9 when
    // two match.
    int rows() const { return table->model()->rowCount(); }

    QStringList column(int c) const
    {
        QStringList texts;
        for (int row = 0; row < rows(); ++row)
            texts.append(cell(row, c));
        return texts;
    }

    // The log is read on a thread of its own; its rows are on view once the
    // reading is over.
    void waitUntilRead()
    {
        // qWait keeps the window's events running between the looks at isReading. The limit of 10
        // seconds turns a reading that never ends into a failure instead of a hang.
        QElapsedTimer waited;
        waited.start();
        while (window->isReading() && waited.elapsed() < 10000)
            QTest::qWait(5);
        ASSERT_FALSE(window->isReading());
    }

    // The count is looked at first because wait succeeds only on a new signal; one that came
    // earlier would be missed. The spy has to be made before the change that causes the refresh.
    void waitForRefresh(QSignalSpy& spy) { ASSERT_TRUE(spy.count() > 0 || spy.wait(10000)); }

    // The path that writeFile returned, used to append to or remove the log; the settings hold
    // only the bare file name.
    QString log;
    ResultsWindow* window = nullptr;
    QTableView* table = nullptr;
    QLineEdit* filter = nullptr;
};

TEST_F(ResultsWindowTest, EscapeClosesTheWindowAsItClosesADialog)
{
    for (const char* focus : { "Results_Table", "Results_Filter_Edit" }) {
        openResults();
        // The window is deleted on closing, and a QPointer turns null then, where the plain member
        // would be left dangling.
        QPointer<ResultsWindow> open = window;
        auto* target = window->findChild<QWidget*>(focus);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_TRUE(open.isNull() || !open->isVisible()) << focus;
        // The closed window goes, as it does on the way back to the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(open.isNull()) << focus;
    }
}

TEST_F(ResultsWindowTest, FileResultsShowsTheLogOfTheSettingsWithItsFigures)
{
    // The access key is one of its own in the File menu.
    std::set<QChar> keys;
    for (QAction* action : controls().FileMenu->actions()) {
        const qsizetype at = action->text().indexOf(u'&');
        if (at >= 0) {
            // insert reports false for a letter already in the set, so two items sharing an access
            // key fail here. Lower case makes &R and &r the same key.
            EXPECT_TRUE(keys.insert(action->text().at(at + 1).toLower()).second) << action->text().toStdString();
        }
    }
    EXPECT_EQ(controls().Results_Option->text(), QStringLiteral("Res&ults"));

    openResults();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Results"));
    EXPECT_EQ(rows(), 9);
    EXPECT_EQ(label("Results_Count_Label"), QStringLiteral("9 rows"));
    EXPECT_EQ(label("Results_Status_Label"), QStringLiteral("2 lines could not be read: 8, 12"));
    EXPECT_EQ(table->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Percentage"));
    // Eight percentages: the cut line has none.
    const QString figures = label("Results_Figures_Label");
    // The percentages are 100, 85, 80, 75, 50, 45, 30 and 0. They add up to 465, and 465 / 8 =
    // 58.125, shown as 58.1. The median is (75 + 50) / 2 = 62.5, and 4 of the 8 are 75 or more.
    EXPECT_TRUE(figures.contains(QStringLiteral("Quizzes: 8"))) << figures.toStdString();
    EXPECT_TRUE(figures.contains(QStringLiteral("Mean: 58.1 %    Median: 62.5 %"))) << figures.toStdString();
    EXPECT_TRUE(figures.contains(QStringLiteral("75 % or more: 50.0 %"))) << figures.toStdString();
    const auto* histogram = window->findChild<ResultsHistogram*>("Results_Histogram");
    // The counts add up to the eight percentages; from the lowest up they fit 0, then 30, then 45
    // and 50, then 75, then 80 and 85, then 100.
    EXPECT_EQ(histogram->figures().inBand, (std::array<int, kVerdictBands> { 1, 1, 2, 1, 2, 1 }));
}

TEST_F(ResultsWindowTest, SortsByAnyColumnAndFiltersByNameOrDate)
{
    openResults();
    table->horizontalHeader()->setSortIndicator(6, Qt::DescendingOrder);
    // Sorted by value: as text, 85% would come before 100%. The row without a percentage comes
    // last.
    EXPECT_EQ(column(6), (QStringList { "100%", "85%", "80%", "75%", "50%", "45%", "30%", "0%", "" }));
    table->horizontalHeader()->setSortIndicator(2, Qt::AscendingOrder);
    // Dates in different notations have to sort as dates. As text, 12/22/26 would come first; here
    // it follows 2026-12-21.
    EXPECT_EQ(column(2),
        (QStringList {
            "3/14/98", "14.03.98", "15.03.98", "3/15/98", "3/16/98", "3/17/98", "3/19/98", "2026-12-21", "12/22/26" }));

    table->horizontalHeader()->setSortIndicator(6, Qt::AscendingOrder);
    filter->setText(QStringLiteral("MÜLLER"));
    // The sort set before the filter still holds, so 30% comes before 45%. The figures cover only
    // the filtered rows: (30 + 45) / 2 = 37.5.
    EXPECT_EQ(column(6), (QStringList { "30%", "45%" }));
    EXPECT_EQ(label("Results_Count_Label"), QStringLiteral("2 of 9 rows"));
    EXPECT_TRUE(label("Results_Figures_Label").contains(QStringLiteral("Quizzes: 2\nMean: 37.5 %")));
    filter->setText(QStringLiteral("12/22"));
    EXPECT_EQ(column(0), (QStringList { "O'Neil, Jr." }));
    filter->clear();
    EXPECT_EQ(rows(), 9);
}

TEST_F(ResultsWindowTest, ExportWritesTheRowsShownInTheirOrder)
{
    openResults();
    // A sort and a filter are both set before the export, so a file written in the log's order or
    // with all its rows would not match the table.
    table->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    filter->setText(QStringLiteral("3/1"));
    const QString csv = pathOf("export.csv");
    ResultsWindow::setNextExportFileName(csv);
    QTest::mouseClick(window->findChild<QPushButton*>("Results_Export_Button"), Qt::LeftButton);
    EXPECT_TRUE(boxes.empty());

    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QStringList> records = parseCsv(QString::fromUtf8(file.readAll()));
    // One record more than the rows shown, for the header.
    ASSERT_EQ(records.size(), rows() + 1);
    EXPECT_EQ(records[0], (QStringList { "Surname", "First name", "Date", "Start", "End", "Seconds", "Percentage" }));
    for (int row = 0; row < rows(); ++row) {
        QStringList shown;
        for (int c = 0; c < 7; ++c)
            shown.append(cell(row, c));
        EXPECT_EQ(records[row + 1], shown);
    }
    // Makes sure that the filtered rows include a field with a line break, so the comparison above
    // has covered quoting too.
    EXPECT_TRUE(std::any_of(records.begin(), records.end(),
        [](const QStringList& record) { return record.value(0) == QStringLiteral("Two\nLines"); }));

    // A folder that is not there: the report says where, the window stays.
    ResultsWindow::setNextExportFileName(pathOf("missing/export.csv"));
    QTest::mouseClick(window->findChild<QPushButton*>("Results_Export_Button"), Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Unable to write to ") + pathOf("missing/export.csv")));
}

TEST_F(ResultsWindowTest, ExportWritesAFormulaAsTextAndLeavesTheLogAsItIs)
{
    const QByteArray shared = "=HYPERLINK(\"http://x\"),@Anna,3/14/98,2:05:10 PM,2:09:47 PM,277.0,80%\r\n"
                              "Smith,-Bob,3/15/98,2:05:10 PM,2:09:47 PM,277.0,40%\r\n";
    writeFile("trivolo.log", shared);
    openResults();
    ASSERT_EQ(rows(), 2);
    // Puts the 80% row first, which fixes which record is which in the checks below.
    table->horizontalHeader()->setSortIndicator(6, Qt::DescendingOrder);
    EXPECT_EQ(cell(0, 0), QStringLiteral("=HYPERLINK(\"http://x\")")) << "shown as the log holds it";
    const QString csv = pathOf("export.csv");
    ResultsWindow::setNextExportFileName(csv);
    QTest::mouseClick(window->findChild<QPushButton*>("Results_Export_Button"), Qt::LeftButton);
    EXPECT_TRUE(boxes.empty());

    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QStringList> records = parseCsv(QString::fromUtf8(file.readAll()));
    ASSERT_EQ(records.size(), 3);
    // A field beginning with =, @ or - gets an apostrophe in front, so that a spreadsheet takes it
    // as text. Smith begins with none of these and is written unchanged.
    EXPECT_EQ(records[1].mid(0, 2), (QStringList { "'=HYPERLINK(\"http://x\")", "'@Anna" }));
    EXPECT_EQ(records[2].mid(0, 2), (QStringList { "Smith", "'-Bob" }));
    QFile logFile(log);
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(logFile.readAll(), shared);
}

TEST_F(ResultsWindowTest, AnExportThatCannotBeWrittenSaysWhyAndKeepsWhatWasThere)
{
    openResults();
    const QByteArray old = "an earlier export\r\n";
    const QString csv = writeFile("export.csv", old);
    // Opening a FIFO for writing normally blocks until some program opens it for reading. Nothing
    // reads this one, so an export that simply opened it would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pathOf("fifo")).constData(), 0644), 0);
    // Each target fails in its own way: /dev/full opens but refuses every write for lack of space,
    // the FIFO has no reader, and pathOf("") is the test folder itself.
    const struct {
        QString target;
        QString reason;
    } cases[] = {
        { "/dev/full", "Disk full" },
        { pathOf("fifo"), pathOf("fifo") + " is a FIFO that no program reads from" },
        { pathOf(""), pathOf("") + " is a folder" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.target.toStdString());
        // Emptied for each target, so that the one box expected below belongs to this export.
        boxes.clear();
        ResultsWindow::setNextExportFileName(row.target);
        QTest::mouseClick(window->findChild<QPushButton*>("Results_Export_Button"), Qt::LeftButton);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Unable to write to " + row.target + " (" + row.reason + ").");
    }
    // The FIFO and the device must still be what they were: an export that put a new file in the
    // target's place would leave a regular file here.
    EXPECT_TRUE(QFileInfo(pathOf("fifo")).exists() && !QFileInfo(pathOf("fifo")).isFile());
    EXPECT_FALSE(QFileInfo("/dev/full").isFile());
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
}

TEST_F(ResultsWindowTest, ALogLockedByAnotherProgramNeverHoldsUpTheWindow)
{
    // Short enough for the reading to give up within the 10 seconds of waitUntilRead, long enough
    // for the ticker below to show whether events go on.
    setFileLockWaitForTesting(1500);
    QProcess holder;
    holder.start(QStringLiteral(LOG_APPEND_HELPER), { "--hold", log, "20000" });
    // The helper prints its line once it has the lock. Opening the window before that could let
    // the reading get in first.
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    ASSERT_EQ(holder.readLine().trimmed(), "locked");

    // The window opens and goes on handling events while the reading waits
    // for the lock.
    controls().Results_Option->trigger();
    window = mainForm->findChild<ResultsWindow*>("ResultsWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isReading());
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    // The timer runs on the window's thread. About 150 ticks fit into 1500 ms, so more than 10
    // leaves room for a slow machine, while a blocked thread would give hardly any.
    ticker.start(10);
    waitUntilRead();
    EXPECT_GT(ticks, 10) << "the window's thread waited";
    EXPECT_EQ(label("Results_Status_Label"),
        QStringLiteral("The results log could not be read: File access denied: %1 is locked by another program.")
            .arg(QFileInfo(log).absoluteFilePath()));

    holder.kill();
    // Waits until the process is gone, and its lock with it, before the log is read again.
    holder.waitForFinished();
    setFileLockWaitForTesting(0);
    window->reload();
    waitUntilRead();
    // Looked up here because openResults, which sets table, was not used.
    EXPECT_EQ(window->findChild<QTableView*>("Results_Table")->model()->rowCount(), 9);
}

TEST_F(ResultsWindowTest, AnAppendIsShownKeepingSortAndFilter)
{
    // The fixture's last line has no line end that the append would follow.
    writeFile("trivolo.log", fixtureLog() + "\r\n");
    openResults();
    table->horizontalHeader()->setSortIndicator(6, Qt::DescendingOrder);
    filter->setText(QStringLiteral("an"));
    // The rows that match before the append; the new row must appear above them without disturbing
    // their order.
    const QStringList before = column(0);

    QSignalSpy refreshed(window, &ResultsWindow::contentShown);
    // Ann matches the filter "an", and 95% ranks above the matching rows already shown, so Adams
    // has to come first under the descending sort.
    Append_Line_To_File(log, QStringLiteral("Adams,Ann,3/20/98,1:00:00 PM,1:02:00 PM,120.0,95%"));
    waitForRefresh(refreshed);
    EXPECT_EQ(filter->text(), QStringLiteral("an"));
    EXPECT_EQ(table->horizontalHeader()->sortIndicatorSection(), 6);
    EXPECT_EQ(column(0), QStringList { "Adams" } + before);
    EXPECT_EQ(label("Results_Count_Label"), QStringLiteral("%1 of 10 rows").arg(before.size() + 1));
}

TEST_F(ResultsWindowTest, AMissingLogSaysSoAndIsShownOnceItIsWritten)
{
    // SetUp has already written the log, so it is removed before the window opens.
    QFile::remove(log);
    openResults();
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(
        label("Results_Status_Label"), QStringLiteral("The results log does not exist yet: no quiz has been logged."));

    QSignalSpy refreshed(window, &ResultsWindow::contentShown);
    Append_Line_To_File(log, QStringLiteral("Smith,Anna,3/14/98,2:05:10 PM,2:09:47 PM,277.0,80%"));
    waitForRefresh(refreshed);
    // The appended line creates the file, and the open window has to notice that without a call to
    // reload.
    EXPECT_EQ(rows(), 1);
    EXPECT_FALSE(window->findChild<QLabel*>("Results_Status_Label")->isVisible());
}

TEST_F(ResultsWindowTest, ALargeLogIsReadOffTheWindowsThreadWithProgress)
{
    QByteArray big;
    const QByteArray line = "Smith,Anna,3/14/98,2:05:10 PM,2:09:47 PM,277.0,80%\r\n";
    // Grows by whole lines to at least twice kBackgroundReadBytes, so dividing the size by the
    // length of a line gives the exact number of rows.
    while (big.size() < ResultsWindow::kBackgroundReadBytes * 2)
        big += line;
    writeFile("trivolo.log", big);
    // openResults would return only after the reading, too late to see the progress bar.
    controls().Results_Option->trigger();
    window = mainForm->findChild<ResultsWindow*>("ResultsWindow");
    ASSERT_NE(window, nullptr);
    QSignalSpy shown(window, &ResultsWindow::contentShown);
    if (window->isReading())
        EXPECT_TRUE(window->findChild<QProgressBar*>("Results_Progress")->isVisible());
    else
        EXPECT_EQ(shown.count(), 0) << "read on the window's thread";
    waitForRefresh(shown);
    table = window->findChild<QTableView*>("Results_Table");
    EXPECT_EQ(rows(), big.size() / line.size());
    EXPECT_FALSE(window->findChild<QProgressBar*>("Results_Progress")->isVisible());
}

} // namespace
