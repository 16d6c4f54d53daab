#include "mainwindow/SettingsStore.h"

#include "mainwindow/TMainForm1.h"
#include "services/FrameGeometryKeeper.h"
#include "support/MainWindowFixture.h"
#include "util/FileUtils.h"
#include "widgets/TMemo.h"
#include "widgets/TSpinEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QTest>

namespace {

class SettingsStoreTest : public MainWindowFixture {
protected:
    std::string settingsFile() const
    {
        QFile file(pathOf("trivolo.ini"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }

    // The offscreen platform frames a window at once, a window manager a
    // moment after it is mapped. On X11 the frame reaches Qt through the
    // events that follow; on a heavily loaded display Qt sometimes takes the
    // frame while it is still being built, or never hears of it, and goes on
    // as if the window had none.
    // Once known, the frame can still change while the manager finishes it:
    // the wait goes on until it has held still for a moment.
    bool waitForFrame() const
    {
        if (!QTest::qWaitFor([&] { return outerGeometry().size() != mainForm->size(); }, 5000))
            return false;
        QRect last = outerGeometry();
        QElapsedTimer still;
        still.start();
        const QDeadlineTimer deadline(5000);
        while (still.elapsed() < 300 && !deadline.hasExpired()) {
            QTest::qWait(20);
            if (outerGeometry() != last) {
                last = outerGeometry();
                still.restart();
            }
        }
        return true;
    }

    QRect outerGeometry() const { return FrameGeometryKeeper::outerGeometry(mainForm); }
};

// The file a first run leaves, for the outer size it stored.
std::string firstRunFile(QSize outer)
{
    return QStringLiteral("[quiz]\n"
                          "window_top_posn=100\n"
                          "window_left_posn=100\n"
                          "window_Width=%1\n"
                          "window_Height=%2\n"
                          "Quiz_Results_Log_File_Name_Edit=trivolo.log\n"
                          "Quiz_Q_and_A_File_Edit=quizqst.txt\n"
                          "Default_Time_Allowed_SpinEdit=5\n"
                          "Default_Question_Weighting_SpinEdit=1\n"
                          "Number_Questions_To_Ask_SpinEdit=5\n"
                          "Play_Sounds_CheckBox=1\n"
                          "Question_Letter_Delay_Millisec_SpinEdit=25\n")
        .arg(outer.width())
        .arg(outer.height())
        .toStdString();
}

TEST_F(SettingsStoreTest, FirstRunShowsTheDesignLayoutUnscaledAndSavesTheElevenKeysInOrder)
{
    ASSERT_FALSE(QFile::exists(pathOf("trivolo.ini")));
    showMainWindow();
    // With the old system's outer size the client area would be cut by the
    // frame and every control and font scaled down.
    if (!waitForFrame())
        GTEST_SKIP() << "the window manager's frame never reached the window";
    // A window manager carries out the window's move to its place a moment
    // later too.
    EXPECT_TRUE(QTest::qWaitFor([&] { return outerGeometry().topLeft() == QPoint(100, 100); }, 5000))
        << "the frame stays at " << outerGeometry().x() << "," << outerGeometry().y();
    waitForFrame();
    const QRect outer = outerGeometry();
    EXPECT_EQ(controls().clientArea->size(), QSize(550, 418));
    EXPECT_EQ(controls().Scaling_ListBox->item(0)->text(), "550 418 W/H Mainform1");
    EXPECT_EQ(controls().Next_Question_Button->geometry(), QRect(160, 380, 233, 33));
    EXPECT_EQ(controls().Question_Memo->font().pixelSize(), 21);

    EXPECT_EQ(settingsForm->resultsLogFile(), "trivolo.log");
    EXPECT_EQ(settingsForm->questionBankFile(), "quizqst.txt");
    EXPECT_EQ(settingsForm->defaultTimeAllowed(), 5);
    EXPECT_EQ(settingsForm->defaultWeighting(), 1);
    EXPECT_EQ(settingsForm->numberToAsk(), 5);
    EXPECT_TRUE(settingsForm->playSounds());
    EXPECT_EQ(settingsForm->letterDelayMs(), 25);

    mainForm->close();
    EXPECT_EQ(settingsFile(), firstRunFile(outer.size()));
    EXPECT_TRUE(boxes.empty());

    // The next run restores that outer size, and with it the same layout.
    makeWindows();
    showMainWindow();
    if (!waitForFrame())
        GTEST_SKIP() << "the window manager's frame never reached the window";
    EXPECT_TRUE(QTest::qWaitFor([&] { return outerGeometry() == outer; }, 5000));
    EXPECT_EQ(outerGeometry(), outer);
    EXPECT_EQ(controls().clientArea->size(), QSize(550, 418));
}

TEST_F(SettingsStoreTest, OnlyTheSideTheFileLacksTakesTheDesignSize)
{
    const struct {
        QByteArray file;
        bool designWidth;
        bool designHeight;
    } cases[] = {
        { "[quiz]\nwindow_Width=600\n", false, true },
        { "[quiz]\nwindow_Height=500\n", true, false },
        // A width that is no number reads as the default: the design size.
        { "[quiz]\nwindow_Width=wide\nwindow_Height=500\n", true, false },
    };
    showMainWindow();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.file.toStdString());
        writeFile("trivolo.ini", row.file);
        loadSettings();
        const QSize frame = mainForm->frameGeometry().size() - mainForm->size();
        EXPECT_EQ(mainForm->frameGeometry().size(),
            QSize(row.designWidth ? mainForm->designWindowSize().width() + frame.width() : 600,
                row.designHeight ? mainForm->designWindowSize().height() + frame.height() : 500));
    }
}

TEST_F(SettingsStoreTest, SecondRunRestoresWhatWasSavedAndBringsValuesIntoRange)
{
    // The offscreen platform pulls a window that is first shown past the
    // screen's top or left edge back by its frame (a real display does not),
    // so the values go into a window already shown.
    showMainWindow();
    writeFile("trivolo.ini",
        "; kept by hand\n"
        "[QUIZ]\n"
        "WINDOW_TOP_POSN=-30\n"
        "window_left_posn=-20\n"
        "window_Width=0x200\n"
        "window_Height=70000\n"
        "Quiz_Results_Log_File_Name_Edit=results/2026 log.csv\n"
        "Quiz_Q_and_A_File_Edit=/srv/quiz/bank.txt\n"
        "Default_Time_Allowed_SpinEdit=120\n"
        "Default_Question_Weighting_SpinEdit=0\n"
        "Number_Questions_To_Ask_SpinEdit=5000\n"
        "Play_Sounds_CheckBox=no\n"
        "Question_Letter_Delay_Millisec_SpinEdit=-3\n"
        "[sounds]\n"
        "volume=7\n");
    loadSettings();
    // 70000 keeps its low 16 bits, 4464, more than the screen holds: the
    // window is as tall as the screen.
    const int screenHeight = QGuiApplication::primaryScreen()->availableVirtualGeometry().height();
    ASSERT_LT(screenHeight, 4464);
    EXPECT_EQ(mainForm->frameGeometry(), QRect(-20, -30, 512, screenHeight));
    EXPECT_EQ(settingsForm->resultsLogFile(), "results/2026 log.csv");
    EXPECT_EQ(settingsForm->questionBankFile(), "/srv/quiz/bank.txt");
    EXPECT_EQ(settingsForm->defaultTimeAllowed(), 99);
    EXPECT_EQ(settingsForm->defaultWeighting(), 1);
    EXPECT_EQ(settingsForm->numberToAsk(), 999);
    EXPECT_TRUE(settingsForm->playSounds()); // a word reads as the default
    EXPECT_EQ(settingsForm->letterDelayMs(), 0);

    settings->setPlaySounds(false);
    // A new outer size, frame included.
    mainForm->resize(QSize(600, 500) - (mainForm->frameGeometry().size() - mainForm->size()));
    mainForm->close();
    EXPECT_EQ(settingsFile(),
        "; kept by hand\n"
        "[QUIZ]\n"
        "WINDOW_TOP_POSN=-30\n" // unchanged, so kept as it was
        "window_left_posn=-20\n"
        "window_Width=600\n"
        "window_Height=500\n"
        "Quiz_Results_Log_File_Name_Edit=results/2026 log.csv\n"
        "Quiz_Q_and_A_File_Edit=/srv/quiz/bank.txt\n"
        "Default_Time_Allowed_SpinEdit=99\n"
        "Default_Question_Weighting_SpinEdit=1\n"
        "Number_Questions_To_Ask_SpinEdit=999\n"
        "Play_Sounds_CheckBox=0\n"
        "Question_Letter_Delay_Millisec_SpinEdit=0\n"
        "[sounds]\n"
        "volume=7\n");
}

TEST_F(SettingsStoreTest, TextsSavedByAnOlderEditorSurviveALoadAndSaveByteForByte)
{
    showMainWindow();
    waitForFrame();
    const QRect frame = outerGeometry();
    struct Row {
        const char* bank; // the values' bytes in the file
        const char* log;
        const char* bankText; // what the fields show, in UTF-8
        const char* logText;
    };
    const Row rows[] = {
        { "caf\xE9.txt", "\x80 r\xE9sultats.log", "café.txt", "€ résultats.log" },
        { "caf\xC3\xA9.txt", "r\xC3\xA9sultats.log", "café.txt", "résultats.log" },
        // A UTF-8 sequence cut short is not UTF-8.
        { "/srv/quiz/caf\xC3", "\x9F.log", "/srv/quiz/cafÃ", "Ÿ.log" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.bankText);
        const QByteArray before = QByteArray("; r\xE9glages du quiz\r\n[quiz]\r\n") + "window_top_posn="
            + QByteArray::number(frame.top()) + "\r\n" + "window_left_posn=" + QByteArray::number(frame.left()) + "\r\n"
            + "window_Width=" + QByteArray::number(frame.width()) + "\r\n"
            + "window_Height=" + QByteArray::number(frame.height()) + "\r\n"
            + "Quiz_Results_Log_File_Name_Edit = " + row.log + "\r\n" + "quiz_q_and_a_file_edit=" + row.bank + "\r\n"
            + "Default_Time_Allowed_SpinEdit=5\r\nDefault_Question_Weighting_SpinEdit=1\r\n"
              "Number_Questions_To_Ask_SpinEdit=5\r\nPlay_Sounds_CheckBox=1\r\n"
              "Question_Letter_Delay_Millisec_SpinEdit=25\r\n[autre]\r\nnom=\xC9mile\r\n";
        writeFile("trivolo.ini", before);
        loadSettings();
        EXPECT_EQ(settingsForm->questionBankFile(), QString::fromUtf8(row.bankText));
        EXPECT_EQ(settingsForm->resultsLogFile(), QString::fromUtf8(row.logText));
        saveSettings();
        EXPECT_EQ(settingsFile(), before.toStdString());
    }
}

TEST(FrameGeometryKeeperTest, AWindowFramedOnlyWhenShownGetsItsOuterPlaceAndSize)
{
    // Before the first show no frame is known; the platform frames the
    // window when it shows, and the frame must not add to the stored size.
    QWidget window;
    FrameGeometryKeeper::setOuterTop(&window, 60);
    FrameGeometryKeeper::setOuterLeft(&window, 40);
    FrameGeometryKeeper::setOuterWidth(&window, 558);
    FrameGeometryKeeper::setOuterHeight(&window, 464);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_NE(window.frameGeometry().size(), window.size()) << "the platform gives no frame";
    EXPECT_EQ(window.frameGeometry(), QRect(40, 60, 558, 464));
}

TEST_F(SettingsStoreTest, TheFileLiesBesideTheProgramWithOneSeparator)
{
    setProgramPathForTesting("/opt/quiz//bin/trivolo");
    EXPECT_EQ(Settings_File_Path(), "/opt/quiz/bin/trivolo.ini");
    setProgramPathForTesting("/trivolo");
    EXPECT_EQ(Settings_File_Path(), "/trivolo.ini");
}

TEST_F(SettingsStoreTest, AFailedSaveIsReportedAndTheWindowClosesAllTheSame)
{
    const QByteArray before = "[quiz]\nwindow_Width=300\n";
    writeFile("trivolo.ini", before);
    ASSERT_TRUE(QFile::setPermissions(pathOf("trivolo.ini"), QFile::ReadOwner));
    showMainWindow();
    mainForm->close();

    EXPECT_FALSE(mainForm->isVisible());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().kind, ShownMessageBox::Report);
    EXPECT_EQ(boxes.front().text, "Unable to write to " + pathOf("trivolo.ini") + ".");
    EXPECT_EQ(settingsFile(), before.toStdString());
}

TEST_F(SettingsStoreTest, StoredSizesThatGiveNoWindowAreBroughtOnTheScreenAndSavedSo)
{
    for (const char* size : { "0", "-1", "32768" }) {
        SCOPED_TRACE(size);
        showMainWindow();
        writeFile("trivolo.ini",
            QByteArray("[quiz]\nwindow_top_posn=40\nwindow_left_posn=50\nwindow_Width=") + size
                + "\nwindow_Height=" + size + "\n");
        loadSettings();
        const QSize design = mainForm->designWindowSize();
        const QSize least(design.width() / 2, design.height() / 2);
        EXPECT_TRUE(mainForm->isVisible());
        EXPECT_EQ(mainForm->frameGeometry(), QRect(QPoint(50, 40), least));
        mainForm->close();
        EXPECT_NE(settingsFile().find("window_Width=" + std::to_string(least.width()) + "\n"), std::string::npos)
            << settingsFile();
    }
}

TEST_F(SettingsStoreTest, APathTooLongToUseIsReportedNamingItsKeyAndStaysInTheFile)
{
    const QString log = pathOf(QString(288, u'l'));
    const QByteArray before = "[quiz]\nQuiz_Results_Log_File_Name_Edit=" + log.toUtf8() + "\n";
    writeFile("trivolo.ini", before);
    showMainWindow();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes.front().text.startsWith(
        QStringLiteral("The setting Quiz_Results_Log_File_Name_Edit in %1 holds a path of %2 characters")
            .arg(pathOf("trivolo.ini"))
            .arg(log.size())))
        << boxes.front().text.toStdString();
    EXPECT_EQ(settingsForm->resultsLogFile(), "trivolo.log");
    mainForm->close();
    // The long path is kept whole, not cut and not replaced by the default.
    EXPECT_NE(settingsFile().find(before.toStdString()), std::string::npos) << settingsFile();
}

// Every way of closing the main window saves the settings.
enum class CloseBy { ExitButton, FileExit, Close, SessionCommit };

void PrintTo(CloseBy way, std::ostream* os)
{
    const char* const names[] = { "the Exit button", "File > Exit", "the close command", "the session's commit" };
    *os << names[static_cast<int>(way)];
}

class EveryWayOfClosingSaves : public SettingsStoreTest, public ::testing::WithParamInterface<CloseBy> { };

TEST_P(EveryWayOfClosingSaves, TheSettingsFile)
{
    showMainWindow();
    settings->setNumberToAsk(12);
    switch (GetParam()) {
    case CloseBy::ExitButton:
        QTest::mouseClick(controls().Exit_Button, Qt::LeftButton);
        break;
    case CloseBy::FileExit:
        controls().ExitOption->trigger();
        break;
    case CloseBy::Close:
        mainForm->close();
        break;
    case CloseBy::SessionCommit: {
        // The session manager asks before the system shuts down; the
        // handler never looks into the manager it is handed.
        alignas(QSessionManager) unsigned char manager[sizeof(QSessionManager)] = {};
        emit qGuiApp->commitDataRequest(*reinterpret_cast<QSessionManager*>(manager));
        break;
    }
    }
    EXPECT_NE(settingsFile().find("\nNumber_Questions_To_Ask_SpinEdit=12\n"), std::string::npos) << settingsFile();
    EXPECT_EQ(mainForm->isVisible(), GetParam() == CloseBy::SessionCommit);
}

INSTANTIATE_TEST_SUITE_P(Ways, EveryWayOfClosingSaves,
    ::testing::Values(CloseBy::ExitButton, CloseBy::FileExit, CloseBy::Close, CloseBy::SessionCommit));

} // namespace
