// Faults met through the windows: a bank, log or settings file that is no
// file or lies on a full disk, and a wall clock that jumps during a quiz.
#include "FaultSupport.h"
#include "quiz/QuizClock.h"
#include "support/QuizWindowFixture.h"
#include "util/FileUtils.h"
#include "widgets/TGauge.h"
#include "widgets/TMemo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace {

// Every quiz here asks one question, so a single answer leads to the end of the quiz, where its
// result or its fault appears in boxes.
class WindowFaultsTest : public QuizWindowFixture {
protected:
    void SetUp() override
    {
        QuizWindowFixture::SetUp();
        settings->setNumberToAsk(1);
        scriptDraws({});
    }

    void setBank(const QString& name) { settings->setQuestionBankFile(name); }
    void setLog(const QString& name) { settings->setResultsLogFile(name); }

    // One question answered right, up to the end of the quiz.
    void playOneQuestion()
    {
        // The test must first write a bank whose right answer is "yes". The first next() shows the
        // question, the second hands in the answer and ends the quiz.
        startQuiz();
        next();
        choose("yes");
        next();
    }
};

TEST_F(WindowFaultsTest, ABankThatIsNoFileHasNoQuestionsAndAHugeOneIsRefused)
{
    writeBank("Q::Right?\nA::yes::no\n");
    ASSERT_EQ(makeFifo(pathOf("fifo.txt")), "");
    {
        QFile huge(pathOf("huge.txt"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        // Growing the file by resize gives it a length of 1 GiB without writing that much data.
        ASSERT_TRUE(huge.resize(qint64(1) << 30));
    }
    const struct {
        QString bank;
        ShownMessageBox::Kind kind;
        QString text;
    } cases[] = {
        { pathOf("fifo.txt"), ShownMessageBox::Error, "Error : No Questions were found !" },
        { folder->path(), ShownMessageBox::Error, "Error : No Questions were found !" },
        { pathOf("missing/quizqst.txt"), ShownMessageBox::Error, "Error : No Questions were found !" },
        { pathOf("quizqst.txt/quizqst.txt"), ShownMessageBox::Error, "Error : No Questions were found !" },
        { "/dev/zero", ShownMessageBox::Error, "Error : No Questions were found !" },
        { "/dev/null", ShownMessageBox::Error, "Error : No Questions were found !" },
        { pathOf("huge.txt"), ShownMessageBox::Report, "Text greater than 32K." },
    };
    // Opening a FIFO that has no writer can block for ever and /dev/zero has no end, so a bank
    // read carelessly would hang. The 30 seconds cover all the rows together.
    const Watchdog watchdog(30);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.bank.toStdString());
        setBank(row.bank);
        // Cleared for each row, so that a size of 1 means exactly one message for this bank.
        boxes.clear();
        startQuiz();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, row.kind);
        EXPECT_EQ(boxes[0].text, row.text);
        // The quiz did not start and another try can be made.
        EXPECT_TRUE(controls().Start_Quiz_Button->isEnabled());
        EXPECT_FALSE(controls().Next_Question_Button->isEnabled());
    }
    // After all the refusals an ordinary bank must still play through, which shows that no failed
    // start left the quiz stuck.
    setBank("quizqst.txt");
    boxes.clear();
    playOneQuestion();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, ShownMessageBox::Information);
}

TEST_F(WindowFaultsTest, ALogOnAFifoOrAFullDiskIsReportedAndKeepsItsLines)
{
    writeBank("Q::Right?\nA::yes::no\n");
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    ASSERT_EQ(makeFifo(pathOf("fifo.log")), "");
    const QString fullLog = disk.filePath("trivolo.log");
    const QByteArray earlier = "Smith,Anna,14.03.24,10:00:00,10:00:05,\"5,0\",100%\r\n";
    // The log comes to 50 + 4038 + 2 = 4090 bytes, six short of 4096. With pages of that size the
    // new line fits only in part before the disk is full, so the append has something to take
    // back.
    writeFileBytes(fullLog, earlier + QByteArray(4096 - earlier.size() - 8, 'z') + "\r\n");
    const QByteArray fullBefore = fileBytes(fullLog);
    ASSERT_TRUE(disk.fillBytes());

    const struct {
        QString log;
        QString report;
    } cases[] = {
        { pathOf("fifo.log"), "File access denied." },
        { fullLog, "Disk full." },
    };
    const Watchdog watchdog(30);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.log.toStdString());
        setLog(row.log);
        boxes.clear();
        playOneQuestion();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, ShownMessageBox::Report);
        EXPECT_EQ(boxes[0].text, row.report);
        EXPECT_TRUE(controls().Start_Quiz_Button->isEnabled());
    }
    // Compared byte for byte, so a piece of the failed line left at the end would show.
    EXPECT_EQ(fileBytes(fullLog), fullBefore);

    // The program goes on: with room again the next quiz adds its line.
    disk.freeSpace();
    boxes.clear();
    playOneQuestion();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, ShownMessageBox::Information);
    const QByteArray after = fileBytes(fullLog);
    // The new line must start directly after the old contents, with nothing from the failed
    // attempt between them.
    EXPECT_TRUE(after.startsWith(fullBefore + "Smith,Anna,"));
    EXPECT_TRUE(after.endsWith("100%\r\n"));
}

TEST_F(WindowFaultsTest, AResetOnAFullDiskOrAFifoIsReportedAndTheDialogStaysOpen)
{
    SmallDisk disk(64 * 1024, 8);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    // Bytes go first, as the filler needs an inode too. With both used up, new.log cannot even be
    // created.
    ASSERT_TRUE(disk.fillBytes());
    ASSERT_TRUE(disk.fillInodes());
    ASSERT_EQ(makeFifo(pathOf("fifo.log")), "");
    // Shown before the resets, or the visibility check after each one would prove nothing.
    settingsForm->show();

    const struct {
        QString log;
        QString report;
    } cases[] = {
        { disk.filePath("new.log"), "Disk full." },
        { pathOf("fifo.log"), "File access denied." },
    };
    const Watchdog watchdog(30);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.log.toStdString());
        setLog(row.log);
        boxes.clear();
        settingsForm->Reset_Log_File_Button->click();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, row.report);
        EXPECT_TRUE(settingsForm->isVisible());
    }
    settingsForm->hide();
}

TEST_F(WindowFaultsTest, ASaveAtCloseOnAFullDiskIsReportedAndLeavesTheOldFileWhole)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    // Moves the program's path onto the small disk, so that the save at close goes to the
    // trivolo.ini beside it.
    setProgramPathForTesting(disk.filePath("trivolo"));
    const QString ini = disk.filePath("trivolo.ini");
    const QByteArray before = "[quiz]\nwindow_Width=600\nNumber_Questions_To_Ask_SpinEdit=7\n";
    writeFileBytes(ini, before);
    ASSERT_TRUE(disk.fillBytes());

    mainForm->close();
    EXPECT_FALSE(mainForm->isVisible());
    ASSERT_FALSE(boxes.empty());
    // The number of reports is left open, but each one must be about this file.
    for (const ShownMessageBox& box : boxes) {
        EXPECT_EQ(box.kind, ShownMessageBox::Report);
        EXPECT_EQ(box.text, "Unable to write to " + ini + ".");
    }
    // The old bytes must survive, so a save may not empty the file before it knows that the new
    // contents fit.
    EXPECT_EQ(fileBytes(ini), before);
}

// A wall clock that is put back and forward by hours every time it is read.
class JumpingClock : public QuizClock {
public:
    QDateTime now() const override
    {
        ++reads;
        // Odd reads go back and even ones forward, further each time: from 12:00 the first read
        // gives 07:00, the second 22:00 and the third 21:00 of the day before.
        return base.addSecs((reads % 2 ? -1 : 1) * 5 * 3600 * reads);
    }
    QDateTime base = QDateTime(QDate(2024, 3, 14), QTime(12, 0, 0));
    // Mutable because now() is const and still has to count.
    mutable int reads = 0;
};

TEST_F(WindowFaultsTest, AWallClockSetBackOrForwardNeitherStallsNorSkipsARevealOrACountdown)
{
    JumpingClock clock;
    setQuizClock(&clock);
    writeBank("T::1\nQ::Hello\nA::yes::no\n");
    settings->setLetterDelayMs(40);
    const Watchdog watchdog(30);

    startQuiz();
    // Started before next(), which returns only when the reveal is over, so the time measured
    // covers all of it.
    QElapsedTimer elapsed;
    elapsed.start();
    next();
    // Five letters, a pause of 40 ms after each, measured on a monotonic
    // clock: neither cut short by a jump forward nor held up by one back.
    const qint64 revealMs = elapsed.elapsed();
    EXPECT_EQ(controls().Question_Memo->lines(), QStringList({ " ", "Hello" }));
    // Five letters at 40 ms make at least 200 ms; the 5 seconds on top allow for a slow machine,
    // yet are far below the hours the clock jumps.
    EXPECT_GE(revealMs, 5 * 40);
    EXPECT_LT(revealMs, 5 * 40 + 5000);

    // The one-second limit runs out after a second of elapsed time, however
    // far the wall clock moved, and ends the quiz.
    ASSERT_TRUE(controls().Question_Timer->isActive());
    elapsed.restart();
    // Waits while handling events, which the question timer needs in order to tick.
    QTRY_VERIFY_WITH_TIMEOUT(!boxes.empty(), 10000);
    const qint64 countdownMs = elapsed.elapsed();
    // The countdown began a little before elapsed was restarted, so slightly less than 1000 ms is
    // accepted.
    EXPECT_GE(countdownMs, 900);
    EXPECT_LT(countdownMs, 1000 + 5000);
    EXPECT_EQ(boxes[0].kind, ShownMessageBox::Information);
    // Two reads are the least that take in a jump each way; with fewer the test would not have
    // tried the clock.
    EXPECT_GE(clock.reads, 2);
    // The clock is a local of this test, so it is taken out of use before it goes out of scope.
    setQuizClock(nullptr);
}

} // namespace
