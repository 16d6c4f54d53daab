/*
 * Checks what the main window, the settings dialog and the About box do under an administrator's
 * configuration: restricted actions, fixed values, forced full screen, and leaving a quiz that is
 * running. The fixture lays out an installed program in a test folder and points the XDG variables
 * there. A test writes the administrator's file before the windows are shown, because it is read
 * no later than the first show; a changed file therefore needs makeWindows() and another show.
 * start() then sets the bank, log and pace, and startQuiz() goes on to the first question.
 */
#include "dialogs/TAboutBox.h"
#include "mainwindow/BankEditing.h"
#include "mainwindow/CountdownFigures.h"
#include "mainwindow/RoomRestrictions.h"
#include "mainwindow/TMainForm1.h"
#include "support/MainWindowFixture.h"
#include "support/ScopedEnvironment.h"
#include "util/FileLocations.h"
#include "util/FileUtils.h"
#include "widgets/PathLabel.h"
#include "widgets/TGauge.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

// A machine set up for an exam room: the program installed, the
// administrator's trivolo/trivolo.ini in a system configuration folder
// (XDG_CONFIG_DIRS), the user's own settings file beside it trying to lift
// what the administrator set.

namespace {

class RoomWindowTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        // The base comes first because folder and pathOf() are used from here on.
        MainWindowFixture::SetUp();
        for (const char* sub : { "prefix/bin", "prefix/share/trivolo", "config/trivolo", "data", "etc/trivolo" })
            ASSERT_TRUE(QDir(folder->path()).mkpath(QLatin1String(sub)));
        environment = std::make_unique<ScopedEnvironment>();
        environment->set("XDG_CONFIG_HOME", QFile::encodeName(pathOf("config")));
        environment->set("XDG_DATA_HOME", QFile::encodeName(pathOf("data")));
        environment->set("XDG_CONFIG_DIRS", QFile::encodeName(pathOf("etc")));
        // The path lies in prefix/bin with prefix/share/trivolo next to it, the layout that makes
        // FileLocations report an installed program, as the assertion below confirms.
        setProgramPathForTesting(pathOf("prefix/bin/trivolo"));
        ASSERT_TRUE(FileLocations::current().installed());
        // Two questions of ten seconds each: the tests that click through to the end and those
        // that read the countdown depend on both numbers.
        writeFile("quizqst.txt", "Q::One?\nA::yes::no\nT::10\nQ::Two?\nA::yes::no\nT::10\n");
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        // Reset after the base's teardown, so that teardown still runs with the variables pointing
        // into the test folder.
        environment.reset();
    }

    void administrator(const QByteArray& contents) const { writeFile("etc/trivolo/trivolo.ini", contents); }
    QString adminFile() const { return pathOf("etc/trivolo/trivolo.ini"); }
    // The tooltip wording in full, with the path of the deciding file, so a comparison also proves
    // which file was blamed.
    QString turnedOff() const { return "Turned off by the administrator (" + adminFile() + ")."; }

    // The window as the program's start shows it, with a bank and log of
    // the test's own and the quiz's pace at its quickest.
    void start()
    {
        // The setters below do not override what an administrator fixed: with 7 fixed as the
        // number to ask, the 2 given here has no effect and the tests still read 7.
        showMainWindow();
        settings->setQuestionBankFile(pathOf("quizqst.txt"));
        settings->setResultsLogFile(pathOf("trivolo.log"));
        settings->setLetterDelayMs(0);
        settings->setNumberToAsk(2);
    }
    void startQuiz()
    {
        controls().Surname_Edit->setText("Smith");
        controls().First_Name_Edit->setText("Anna");
        controls().Start_Quiz_Button->click();
        // The first Next brings up question one. With the two-question bank, one more click shows
        // question two and another ends the quiz.
        controls().Next_Question_Button->click();
        // A failed assertion here leaves just this helper; the calling test goes on.
        ASSERT_NE(mainForm->quizSession().phase(), QuizSession::Phase::Waiting);
    }

    std::unique_ptr<ScopedEnvironment> environment;
};

// Every restrictable control: a menu item or a widget, by its name.
struct Restrictable {
    QAction* item = nullptr;
    QWidget* widget = nullptr;
    QString name;
    bool enabled() const { return item ? item->isEnabled() : widget->isEnabled(); }
    QString toolTip() const { return item ? item->toolTip() : widget->toolTip(); }
};

TEST_F(RoomWindowTest, EachRestrictionTurnsItsControlsOffWithTheReasonAndTheUsersFileCannotLiftIt)
{
    // Each row pairs a key with the object names of the controls it must turn off. Controls a row
    // does not name must stay enabled, so a restriction that reaches too far fails as well.
    const struct {
        const char* key;
        QStringList controls;
    } cases[] = {
        { "settings", { "Settings_Option" } }, { "reset_log", { "Reset_Log_File_Button" } },
        { "choose_bank", { "Select_Quiz_Q_and_A_File_Button", "Quiz_Q_and_A_File_Edit" } },
        { "results", { "Results_Option", "View_Log_File_Button" } },
        { "edit_bank", { "View_Quiz_Q_and_A_File_Button", "Edit_Question_Bank_Option" } },
        { "exit_during_quiz", {} }, // only while a quiz runs (below)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The key carries no [$i] mark, yet the user's true below must not win. Restrictions
        // differ in this from ordinary values, where an unmarked entry gives way to the user's
        // own.
        administrator(QByteArray("[Action Restrictions]\n") + c.key + "=false\n");
        writeFile("config/trivolo/trivolo.ini", QByteArray("[Action Restrictions]\n") + c.key + "=true\n");
        // New windows for each row, so that the files just written are read and nothing is left of
        // the previous row's restrictions.
        makeWindows();
        start();
        // Finds the action whose key equals the row's text. The result is dereferenced directly,
        // so each key in the table has to be one that allActions() lists.
        EXPECT_FALSE(mainForm->adminConfig().allows(
            *std::find_if(AdminConfig::allActions().begin(), AdminConfig::allActions().end(),
                [&](AdminConfig::Action a) { return AdminConfig::actionKey(a) == c.key; })));

        QList<Restrictable> all;
        // Exit_Button, ExitOption and the two log file controls appear in no row, so they are
        // expected to be enabled throughout, even under exit_during_quiz, as no quiz runs here.
        for (QAction* item : { controls().Settings_Option, controls().Results_Option, controls().ExitOption,
                 controls().Edit_Question_Bank_Option })
            all.append({ item, nullptr, item->objectName() });
        // The dialog is built, as the program builds it, at its first use;
        // with File > Settings off this is only the test's look inside.
        for (QWidget* widget : std::initializer_list<QWidget*> { settingsForm->Reset_Log_File_Button,
                 settingsForm->Select_Quiz_Q_and_A_File_Button, settingsForm->Quiz_Q_and_A_File_Edit,
                 settingsForm->View_Log_File_Button, settingsForm->View_Quiz_Q_and_A_File_Button,
                 settingsForm->Select_Log_File_Button, settingsForm->Quiz_Results_Log_File_Name_Edit,
                 controls().Exit_Button })
            all.append({ nullptr, widget, widget->objectName() });
        for (const Restrictable& control : all) {
            const bool off = c.controls.contains(control.name);
            EXPECT_EQ(control.enabled(), !off) << control.name.toStdString();
            if (off) {
                EXPECT_EQ(control.toolTip(), turnedOff()) << control.name.toStdString();
                // A menu item's as its menu hands it to assistive technology.
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(
                    control.widget ? static_cast<QObject*>(control.widget) : control.item);
                ASSERT_NE(accessible, nullptr);
                EXPECT_EQ(accessible->text(QAccessible::Description), turnedOff()) << control.name.toStdString();
                if (control.item) {
                    EXPECT_TRUE(accessible->state().disabled);
                    EXPECT_EQ(accessible->role(), QAccessible::MenuItem);
                    // The menu text may hold an ampersand that marks the shortcut letter; the
                    // accessible name has none, so it is removed before comparing.
                    EXPECT_EQ(accessible->text(QAccessible::Name), QString(control.item->text()).remove('&'));
                    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(controls().FileMenu);
                    ASSERT_NE(menu, nullptr);
                    // indexOfChild() gives -1 for an interface that is not a child, so 0 or more
                    // proves that this is the entry the menu itself exposes.
                    EXPECT_GE(menu->indexOfChild(accessible), 0) << "the File menu's own item";
                }
            }
        }
    }
}

// Several administrator's files: a room's folder listed before the
// machine's, and the file beside a copy of the program run from a folder of
// its own, the least important of all.
TEST_F(RoomWindowTest, ALessImportantFileCannotTurnBackOnWhatAMoreImportantOneTurnedOff)
{
    ASSERT_TRUE(QDir(folder->path()).mkpath("room/trivolo") && QDir(folder->path()).mkpath("usb"));
    // The XDG list is separated by colons and runs from most to least important, so the room's
    // file outranks the machine's.
    environment->set("XDG_CONFIG_DIRS", QFile::encodeName(pathOf("room") + ":" + pathOf("etc")));
    const QString room = pathOf("room/trivolo/trivolo.ini");
    // Here the mark [$i] stands on single keys, while the machine's file below puts it on the
    // whole group. The trues in the lesser files must not undo these two falses.
    writeFile("room/trivolo/trivolo.ini", "[Action Restrictions]\nsettings[$i]=false\nresults[$i]=false\n");
    administrator("[Action Restrictions][$i]\nsettings=true\nresults=true\nreset_log=false\n");
    writeFile("usb/trivolo-admin.ini", "[Action Restrictions][$i]\nsettings=true\nresults=true\nedit_bank=false\n");
    // The second path puts the program next to usb/trivolo-admin.ini. The expectations are the
    // same for both paths, so that file must change nothing.
    for (const char* program : { "prefix/bin/trivolo", "usb/trivolo" }) {
        SCOPED_TRACE(program);
        setProgramPathForTesting(pathOf(program));
        makeWindows();
        start();
        // Calls the handler directly, past the disabled menu item. The check that no dialog was
        // built has to come before the first use of settingsForm, because that use builds it.
        mainForm->Settings_OptionClick();
        EXPECT_FALSE(windows->settingsFormBuilt()) << "no dialog opened";
        for (QAction* item : { controls().Settings_Option, controls().Results_Option }) {
            EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
            // The reason names the room's file, the one that decided, although the machine's file
            // mentions the same keys.
            EXPECT_EQ(item->toolTip(), "Turned off by the administrator (" + room + ").");
        }
        // The room's file says nothing of reset_log, so the restriction and the path in its reason
        // come from the machine's file.
        EXPECT_EQ(settingsForm->Reset_Log_File_Button->toolTip(), turnedOff()) << "the machine's own restriction";
        EXPECT_TRUE(controls().Edit_Question_Bank_Option->isEnabled())
            << "the machine's fixed group leaves nothing to the file beside the program";
        EXPECT_EQ(settingsForm->View_Log_File_Button->toolTip(), "Turned off by the administrator (" + room + ").");
        aboutBox->show();
        EXPECT_TRUE(
            aboutBox->Files_Label->lines().constFirst().startsWith("Settings (managed by the administrator): "));
        aboutBox->hide();
    }
}

TEST_F(RoomWindowTest, ARestrictedActionDoesNothingHoweverItIsReached)
{
    administrator("[Action Restrictions]\nsettings=false\nreset_log=false\n");
    start();
    // Gives the log some content, so that the size check at the end can tell a log left whole from
    // one that was emptied.
    writeFile("trivolo.log", "Smith,Anna,12/22/26,2:05:10 PM,2:09:47 PM,277.0,80%\n");
    mainForm->Settings_OptionClick();
    EXPECT_FALSE(windows->settingsFormBuilt()) << "no dialog opened";
    // Using settingsForm builds the dialog for the test, and its handler is then called past the
    // disabled button.
    settingsForm->Reset_Log_File_ButtonClick();
    // An empty list means the handler stopped before it showed any message box.
    EXPECT_TRUE(boxes.empty());
    EXPECT_GT(QFileInfo(pathOf("trivolo.log")).size(), 0) << "the log is left whole";
}

// A run, whether its start hands the windows what it read (the program) or
// the main window reads it at its first show (a window of its own): each of
// the administrator's files is opened once over the show, the settings
// dialog, the About box, the results window, a save and the close.
TEST_F(RoomWindowTest, ARunOpensEachOfTheAdministratorsFilesOnce)
{
    ASSERT_TRUE(QDir(folder->path()).mkpath("room/trivolo"));
    environment->set("XDG_CONFIG_DIRS", QFile::encodeName(pathOf("room") + ":" + pathOf("etc")));
    writeFile("room/trivolo/trivolo.ini", "[Action Restrictions]\nreset_log=false\n");
    administrator("[quiz]\nNumber_Questions_To_Ask_SpinEdit[$i]=7\n");
    // The expected count comes from the program's own list, which must hold at least the room's
    // and the machine's files for the test to mean anything.
    const qsizetype files = FileLocations::current().adminConfigFiles().size();
    ASSERT_GE(files, 2);
    for (const bool handedIn : { true, false }) {
        SCOPED_TRACE(handedIn ? "handed in at the start" : "read at the first show");
        // The previous round's windows go before the counter is read, so nothing they do on the
        // way out is counted in this round.
        windows.reset();
        // The counter belongs to the class and keeps growing, so each round compares against its
        // own starting value.
        const int before = AdminConfig::filesOpened();
        // AdminConfig::current() is called after the counter was read, so the files it opens count
        // in this round. Both ways must come to the same total.
        if (handedIn)
            makeWindows(AdminConfig::current());
        else
            makeWindows();
        start();
        settingsForm->show();
        settingsForm->Default_Time_Allowed_SpinEdit->setValue(9);
        settingsForm->OKBtnClick();
        aboutBox->show();
        EXPECT_TRUE(
            aboutBox->Files_Label->lines().constFirst().startsWith("Settings (managed by the administrator): "));
        aboutBox->hide();
        mainForm->Results_OptionClick();
        saveSettings();
        mainForm->close();
        EXPECT_EQ(AdminConfig::filesOpened() - before, files);
        // start() asked for 2; the 7 shows that the machine's file was really applied, as the next
        // check does for the room's file.
        EXPECT_EQ(settingsForm->numberToAsk(), 7);
        EXPECT_FALSE(settingsForm->Reset_Log_File_Button->isEnabled());
        QFile saved(pathOf("config/trivolo/trivolo.ini"));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        // Proves that the settings were really saved in this run, so the count of opened files
        // covers a save too.
        EXPECT_TRUE(saved.readAll().contains("Default_Time_Allowed_SpinEdit=9\n"));
    }
}

TEST_F(RoomWindowTest, AFixedValueCannotChangeAndTheAboutBoxSaysTheSettingsAreManaged)
{
    // The first key is marked fixed and the second is not, so the user's 12 must lose to 7 while
    // the user's 8 wins over 20.
    administrator("[quiz]\nNumber_Questions_To_Ask_SpinEdit[$i]=7\nDefault_Time_Allowed_SpinEdit=20\n");
    const QByteArray own = "[quiz]\nNumber_Questions_To_Ask_SpinEdit=12\nDefault_Time_Allowed_SpinEdit=8\n";
    writeFile("config/trivolo/trivolo.ini", own);
    // Shown without start(), whose setters would put other values in place of those read from the
    // two files.
    showMainWindow();
    EXPECT_EQ(settingsForm->numberToAsk(), 7);
    EXPECT_EQ(settingsForm->defaultTimeAllowed(), 8);
    const QString fixed = "Set by the administrator (" + adminFile() + "); it cannot be changed here.";
    EXPECT_FALSE(settingsForm->Number_Questions_To_Ask_SpinEdit->isEnabled());
    EXPECT_EQ(settingsForm->Number_Questions_To_Ask_SpinEdit->toolTip(), fixed);
    EXPECT_EQ(settingsForm->Number_Questions_To_Ask_SpinEdit->accessibleDescription(), fixed);
    EXPECT_TRUE(settingsForm->Default_Time_Allowed_SpinEdit->isEnabled());
    // The setter has no effect on a fixed value: the number stays 7 and does not become 3.
    settings->setNumberToAsk(3);
    EXPECT_EQ(settings->numberToAsk(), 7);

    aboutBox->show();
    EXPECT_TRUE(aboutBox->Files_Label->lines().constFirst().startsWith("Settings (managed by the administrator): "))
        << aboutBox->Files_Label->lines().constFirst().toStdString();
    aboutBox->hide();
    mainForm->close();
    QFile saved(pathOf("config/trivolo/trivolo.ini"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The save keeps the user's own 12, neither the fixed 7 in force nor the 3 refused above, so
    // the administrator's value does not leak into the user's file.
    EXPECT_TRUE(saved.readAll().contains("Number_Questions_To_Ask_SpinEdit=12\n")) << "the user's line stays";
}

TEST_F(RoomWindowTest, AFileNotUnderstoodTurnsEveryControlOffAndTheAboutBoxSaysWhereAndWhy)
{
    administrator(
        "[Action Restrictions]\nsettings=false ; no settings\n[quiz]\nNumber_Questions_To_Ask_SpinEdit[$i]=7\n");
    start();
    const QString reason = "Turned off: the administrator's file " + adminFile() + " is not understood at line 2.";
    // The file names just settings, yet the other controls are off too: a file that cannot be
    // fully read turns on every restriction, and the reason gives the line instead of a key.
    for (QAction* item :
        { controls().Settings_Option, controls().Results_Option, controls().Edit_Question_Bank_Option }) {
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
        EXPECT_EQ(item->toolTip(), reason) << item->objectName().toStdString();
    }
    EXPECT_EQ(settingsForm->Reset_Log_File_Button->toolTip(), reason);
    // start() set 2, so a 7 here can only come from the administrator's file.
    EXPECT_EQ(settings->numberToAsk(), 7) << "the lines understood are read";
    aboutBox->show();
    EXPECT_TRUE(
        aboutBox->Files_Label->lines().constFirst().startsWith("Settings (managed by the administrator; " + adminFile()
            + ", line 2, not understood: a comment after a "
              "value (a comment takes a line of its own). "
              "Every restriction is on.): "))
        << aboutBox->Files_Label->lines().constFirst().toStdString();
    aboutBox->hide();
}

TEST_F(RoomWindowTest, WithEditingTurnedOffTheCommandLinesBankIsRefusedWithAWordWhy)
{
    administrator("[Action Restrictions]\nedit_bank=false\n");
    start();
    const QString bank = pathOf("quizqst.txt");
    // "trivolo --edit FILE", "trivolo FILE" (a file manager's double-click)
    // and "trivolo --edit" (the settings' bank) reach the editor so.
    for (const auto& [file, useSettings] : { std::pair(bank, false), std::pair(QString(), true) }) {
        boxes.clear();
        EXPECT_FALSE(mainForm->bankEditing()->open(file, useSettings));
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].kind, ShownMessageBox::Information);
        EXPECT_EQ(boxes[0].text, bank + " cannot be opened in the question bank editor. " + turnedOff());
        // The refusal comes before an editor is made, so there is none to close afterwards.
        EXPECT_EQ(mainForm->bankEditing()->editor(), nullptr);
    }
}

TEST_F(RoomWindowTest, WithoutAnAdministratorTheAboutBoxSaysNothingOfIt)
{
    start();
    aboutBox->show();
    EXPECT_TRUE(aboutBox->Files_Label->lines().constFirst().startsWith("Settings: "));
    EXPECT_TRUE(controls().Settings_Option->isEnabled());
    // A QAction without a tooltip of its own reports its text instead, so either form shows that
    // no reason was set.
    EXPECT_TRUE(controls().Settings_Option->toolTip().isEmpty() || controls().Settings_Option->toolTip() == "Settings");
}

TEST_F(RoomWindowTest, LeavingARunningQuizAsksFirstAndAYesLeavesItUnfinishedAndUnlogged)
{
    start();
    mainForm->close();
    EXPECT_TRUE(boxes.empty()) << "no quiz, no question";
    // The first window was closed to show that leaving at rest asks nothing, so the quiz needs a
    // new one.
    makeWindows();
    start();
    startQuiz();
    QSignalSpy unfinished(mainForm, &TMainForm1::quizLeftUnfinished);

    // Three ways out: the button, the menu item and the window's own close. Each must ask the same
    // question once. The explicit std::function type lets the three different lambdas share one
    // list.
    for (auto leave : { std::function<void()>([this] { controls().Exit_Button->click(); }),
             std::function<void()>([this] { controls().ExitOption->trigger(); }),
             std::function<void()>([this] { mainForm->close(); }) }) {
        boxes.clear();
        leave();
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].kind, ShownMessageBox::Question);
        EXPECT_EQ(boxes[0].text, RoomRestrictions::leaveQuestion());
        EXPECT_TRUE(mainForm->isVisible()) << "No, the default, stays in the quiz";
        // After a No the quiz goes on, so the next way out in the list is tried on the same
        // running quiz.
        EXPECT_NE(mainForm->quizSession().phase(), QuizSession::Phase::Waiting);
        EXPECT_EQ(unfinished.count(), 0);
    }

    // From here on the question is answered with Yes, so the same close() now goes through and the
    // signal is sent once.
    answerYes = true;
    mainForm->close();
    EXPECT_FALSE(mainForm->isVisible());
    EXPECT_EQ(unfinished.count(), 1);
    EXPECT_FALSE(QFile::exists(pathOf("trivolo.log"))) << "an unfinished quiz is not logged";
    QFile answers(pathOf("trivolo-answers.csv"));
    ASSERT_TRUE(answers.open(QIODevice::ReadOnly)) << "the answers file notes the quiz left";
    const QByteArray records = answers.readAll();
    EXPECT_TRUE(records.contains("unfinished")) << records.constData();
    // The comma matters: "unfinished" itself contains "finished", so a search without it would
    // match the record that is expected.
    EXPECT_FALSE(records.contains(",finished")) << records.constData();
}

TEST_F(RoomWindowTest, WithExitDuringAQuizTurnedOffExitIsRefusedUntilTheQuizEnds)
{
    administrator("[Action Restrictions]\nexit_during_quiz=false\n");
    start();
    EXPECT_TRUE(controls().Exit_Button->isEnabled()) << "at rest Exit works";
    startQuiz();
    EXPECT_FALSE(controls().Exit_Button->isEnabled());
    EXPECT_EQ(controls().Exit_Button->toolTip(), turnedOff());
    EXPECT_EQ(controls().Exit_Button->accessibleDescription(), turnedOff());
    EXPECT_FALSE(controls().ExitOption->isEnabled());
    // With Yes ready as the answer, a question would let the window close. That it stays open
    // shows a refusal, not a declined question.
    answerYes = true;
    mainForm->close();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].kind, ShownMessageBox::Information);
    EXPECT_EQ(boxes[0].text, RoomRestrictions::leaveRefused());
    EXPECT_TRUE(mainForm->isVisible());

    // The first click goes from question one to question two, the second ends the quiz, and Exit
    // must then be enabled again without a tooltip.
    controls().Next_Question_Button->click();
    controls().Next_Question_Button->click();
    ASSERT_EQ(mainForm->quizSession().phase(), QuizSession::Phase::Waiting);
    EXPECT_TRUE(controls().Exit_Button->isEnabled());
    EXPECT_TRUE(controls().ExitOption->isEnabled());
    EXPECT_TRUE(controls().Exit_Button->toolTip().isEmpty());
    EXPECT_TRUE(QFile::exists(pathOf("trivolo.log"))) << "a finished quiz is logged as always";
}

TEST_F(RoomWindowTest, FullScreenFromTheMenuTheCommandLineAndTheAdministrator)
{
    // The window has the whole screen, whoever gives it (the platform, a
    // window manager, or the window itself in a kiosk session without one).
    // (The offscreen platform puts a full-screen window's corner at its
    // frame's, off the screen's, which X11 does not.)
    const bool onX11 = QGuiApplication::platformName() == u"xcb";
    // Text for a failure message, such as "0,0 1920x1080".
    const auto geometry = [this] {
        const QRect shown = mainForm->geometry();
        return QStringLiteral("%1,%2 %3x%4")
            .arg(shown.x())
            .arg(shown.y())
            .arg(shown.width())
            .arg(shown.height())
            .toStdString();
    };
    const auto fillsTheScreen = [this, onX11] {
        // A window manager may resize the window some time after the request, so the check is
        // repeated while events are processed until it holds or the wait runs out.
        return QTest::qWaitFor([this, onX11] {
            const QRect screen = mainForm->screen()->geometry();
            return onX11 ? mainForm->geometry() == screen : mainForm->size() == screen.size();
        });
    };
    start();
    EXPECT_FALSE(mainForm->isFullScreen());
    const QRect designExit = controls().Exit_Button->geometry();
    // Taken before the switch, to check that leaving full screen restores this size.
    const QSize normalSize = mainForm->size();
    controls().Full_Screen_Option->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return mainForm->isFullScreen(); }));
    EXPECT_TRUE(fillsTheScreen()) << geometry();
    EXPECT_TRUE(controls().Full_Screen_Option->isChecked());
    EXPECT_EQ(controls().Full_Screen_Option->shortcut(), QKeySequence(Qt::Key_F11));
    // The layout fills the screen, in proportion.
    const QWidget* client = controls().clientArea;
    // The design is 550 wide, so a greater width means that the layout has already followed the
    // screen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return client->width() > 550; }));
    // The button's design position of 440,380 in a 550 by 418 area is scaled by each side on its
    // own. A client area of 1100 by 836 would put it at 880,760. One pixel is allowed for
    // rounding.
    EXPECT_NEAR(controls().Exit_Button->x(), 440.0 * client->width() / 550, 1.0) << designExit.x();
    EXPECT_NEAR(controls().Exit_Button->y(), 380.0 * client->height() / 418, 1.0);
    controls().Full_Screen_Option->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !mainForm->isFullScreen(); }));
    EXPECT_FALSE(controls().Full_Screen_Option->isChecked());
    EXPECT_TRUE(QTest::qWaitFor([&] { return mainForm->size() == normalSize; })) << "back to its own size";

    makeWindows();
    // Has to be set before the window is shown, since it decides how the window starts.
    mainForm->setStartFullScreen(true); // --fullscreen
    showMainWindow();
    EXPECT_TRUE(mainForm->isFullScreen());
    EXPECT_TRUE(fillsTheScreen()) << geometry();
    // The place and size kept are those the window goes back to, never the
    // screen's: a first run full screen keeps none.
    QFile::remove(pathOf("config/trivolo/trivolo.ini"));
    mainForm->close();
    QFile saved(pathOf("config/trivolo/trivolo.ini"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_FALSE(saved.readAll().contains("window_Width"));

    // Without the mark the value is just how the window starts, and the menu item stays usable.
    // The marked form further down also disables the item.
    administrator("[window]\nfull_screen=true\n");
    makeWindows();
    showMainWindow();
    EXPECT_TRUE(mainForm->isFullScreen());
    EXPECT_TRUE(fillsTheScreen()) << geometry();
    EXPECT_TRUE(controls().Full_Screen_Option->isChecked());
    EXPECT_TRUE(controls().Full_Screen_Option->isEnabled()) << "a start full screen the candidate may leave";

    administrator("[window]\nfull_screen[$i]=true\n");
    makeWindows();
    showMainWindow();
    EXPECT_TRUE(mainForm->isFullScreen());
    EXPECT_FALSE(controls().Full_Screen_Option->isEnabled());
    // Calls the handler past the disabled item: a fixed full screen must hold here as well.
    mainForm->Full_Screen_OptionClick();
    EXPECT_TRUE(mainForm->isFullScreen()) << "fixed full screen stays";
}

TEST_F(RoomWindowTest, TheSecondsLeftShowBesideTheBarOnlyWhenAsked)
{
    start();
    startQuiz();
    TGauge* gauge = controls().Question_Timer_Gauge;
    QLabel* figures = mainForm->findChild<CountdownFigures*>()->label();
    ASSERT_TRUE(gauge->isVisible());
    // The bar runs from 8 to 545. That right edge is where the figures must end once they are
    // shown.
    EXPECT_EQ(gauge->geometry(), QRect(8, 348, 537, 29)) << "without the setting the bar is as always";
    EXPECT_FALSE(figures->isVisible());

    controls().Countdown_Seconds_Option->trigger();
    EXPECT_TRUE(settings->countdownSeconds());
    EXPECT_TRUE(figures->isVisible());
    EXPECT_EQ(figures->text(), "10");
    // The bar gives up 58 for the figures and 5 for a gap: it is 474 wide and ends at 482, and the
    // figures take 487 to 545.
    EXPECT_EQ(gauge->geometry(), QRect(8, 348, 537 - 58 - 5, 29));
    EXPECT_EQ(figures->geometry(), QRect(545 - 58, 348, 58, 29));
    // Runs one tick by hand instead of waiting a second: 10 becomes 9, and nine of ten seconds
    // left make the bar's 90 percent.
    mainForm->Question_TimerTimer();
    EXPECT_EQ(figures->text(), "9");
    EXPECT_EQ(gauge->percentDone(), 90) << "the bar counts as before";

    controls().Next_Question_Button->click();
    // The figures start again from the next question's own ten seconds and do not go on from 9.
    EXPECT_EQ(figures->text(), "10") << "the next question's countdown";
    controls().Next_Question_Button->click();
    EXPECT_FALSE(figures->isVisible()) << "hidden with the bar at the end";

    controls().Countdown_Seconds_Option->trigger();
    EXPECT_FALSE(settings->countdownSeconds());
    // Turning the option off gives the bar back the 63 it had given up.
    EXPECT_EQ(gauge->geometry(), QRect(8, 348, 537, 29));

    administrator("[quiz]\nCountdown_Seconds_Option[$i]=1\n");
    makeWindows();
    start();
    EXPECT_TRUE(settings->countdownSeconds());
    EXPECT_TRUE(controls().Countdown_Seconds_Option->isChecked());
    EXPECT_FALSE(controls().Countdown_Seconds_Option->isEnabled()) << "the administrator's to say";
    // As with the other fixed values, the setter is ignored and the seconds stay on.
    settings->setCountdownSeconds(false);
    EXPECT_TRUE(settings->countdownSeconds());
}

} // namespace
