/*
 * Runs the main window as an installed program, to check which folder each file is read from and
 * written to. SetUp() builds the whole layout inside the test's folder and points the XDG
 * variables and the program path at it. A test then writes its settings, bank or cues and calls
 * showMainWindow() after that, since the window must find them when it comes up. What the window
 * shows is compared with the files on disk, including places where no file may appear.
 */
#include "mainwindow/TMainForm1.h"
#include "results/ResultsWindow.h"
#include "support/MainWindowFixture.h"
#include "support/ScopedEnvironment.h"
#include "util/FileLocations.h"
#include "util/FileUtils.h"
#include "widgets/PathLabel.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// The program installed in the test's folder (prefix/bin/trivolo with its
// data in prefix/share/trivolo), the user's and the system's folders moved
// there too; the current directory is the test's folder, as a desktop
// menu's home folder would be.
class InstalledWindowTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The folders are made before the variables and the program path name them, so the
        // locations are worked out from a layout that exists.
        for (const char* sub : { "prefix/bin", "prefix/share/trivolo", "config", "data", "etc/trivolo" })
            ASSERT_TRUE(QDir(folder->path()).mkpath(QLatin1String(sub)));
        environment = std::make_unique<ScopedEnvironment>();
        // encodeName() gives the bytes that the file system uses, so a path with letters beyond
        // ASCII keeps its meaning in the environment.
        environment->set("XDG_CONFIG_HOME", QFile::encodeName(pathOf("config")));
        environment->set("XDG_DATA_HOME", QFile::encodeName(pathOf("data")));
        environment->set("XDG_CONFIG_DIRS", QFile::encodeName(pathOf("etc")));
        setProgramPathForTesting(pathOf("prefix/bin/trivolo"));
        // Stops here if the layout is not taken for an installation, because the paths that the
        // tests expect would then be wrong.
        ASSERT_TRUE(FileLocations::current().installed());
        // As the program's start does.
        ASSERT_TRUE(FileLocations::current().prepareUserDataFolder());
    }
    void TearDown() override
    {
        // The reverse of SetUp(): the base is torn down while the test's environment object still
        // exists.
        MainWindowFixture::TearDown();
        environment.reset();
    }

    // A file that cannot be opened gives <missing>, so a comparison with an empty text proves that
    // the file exists and is empty.
    QByteArray contents(const QString& name) const
    {
        QFile file(pathOf(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    std::unique_ptr<ScopedEnvironment> environment;
};

TEST_F(InstalledWindowTest, ANewUserStartsFromTheAdministratorsSettingsAndSavesInTheirOwnFolder)
{
    // The log path is a setting that the test does not change: it must reach the user's file along
    // with the new number, while this file stays the same byte for byte.
    const QByteArray administrators = "; set by the school\n[quiz]\nNumber_Questions_To_Ask_SpinEdit=12\n"
                                      "Quiz_Results_Log_File_Name_Edit=/srv/quiz/results.log\n";
    writeFile("etc/trivolo/trivolo.ini", administrators);
    showMainWindow();
    EXPECT_EQ(settingsForm->numberToAsk(), 12);
    EXPECT_EQ(settingsForm->resultsLogFile(), "/srv/quiz/results.log");
    EXPECT_EQ(settingsForm->defaultTimeAllowed(), 5) << "a key the administrator left out has its default";
    settings->setNumberToAsk(3);
    // Closing the window is what saves the settings; the user's file is read right after it.
    mainForm->close();

    EXPECT_TRUE(boxes.empty());
    const QByteArray own = contents("config/trivolo/trivolo.ini");
    EXPECT_TRUE(own.contains("Number_Questions_To_Ask_SpinEdit=3\n")) << own.toStdString();
    EXPECT_TRUE(own.contains("Quiz_Results_Log_File_Name_Edit=/srv/quiz/results.log\n"));
    EXPECT_EQ(contents("etc/trivolo/trivolo.ini"), administrators);
    // Nothing may be written beside the program or in the current directory.
    EXPECT_FALSE(QFile::exists(pathOf("prefix/bin/trivolo.ini")));
    EXPECT_FALSE(QFile::exists(pathOf("trivolo.ini")));
}

TEST_F(InstalledWindowTest, AUserWithSettingsOfTheirOwnKeepsThem)
{
    writeFile("etc/trivolo/trivolo.ini", "[quiz]\nNumber_Questions_To_Ask_SpinEdit=12\n");
    // The list in SetUp() has config but not this folder under it.
    ASSERT_TRUE(QDir(folder->path()).mkpath("config/trivolo"));
    writeFile("config/trivolo/trivolo.ini", "[quiz]\nDefault_Time_Allowed_SpinEdit=9\n");
    showMainWindow();
    // The default of 5 and not the administrator's 12: a settings file of the user's own replaces
    // the administrator's as a whole, with no merging key by key.
    EXPECT_EQ(settingsForm->numberToAsk(), 5);
    EXPECT_EQ(settingsForm->defaultTimeAllowed(), 9);
}

TEST_F(InstalledWindowTest, AQuizPlaysTheUsersBankLogsInTheUsersFolderAndFindsTheInstalledCues)
{
    // T::0 switches the time limit off, so no countdown runs into the quiz.
    writeFile("data/trivolo/quizqst.txt", "T::0\nQ::Only question?\nA::Yes::No\n");
    writeFile("prefix/share/trivolo/qstart.wav", "RIFF");
    writeFile("qend.wav", "RIFF"); // the current directory's cue wins
    writeFile("prefix/share/trivolo/qend.wav", "RIFF");
    showMainWindow();
    settings->setLetterDelayMs(0);
    settings->setPlaySounds(true);
    // Forgets cues opened while the window came up, so that the list holds this quiz's alone.
    cues->opened.clear();

    controls().Surname_Edit->setText("Smith");
    controls().First_Name_Edit->setText("Anna");
    controls().Start_Quiz_Button->click();
    // The first click shows the question; the second leaves it unanswered and ends the quiz.
    controls().Next_Question_Button->click();
    controls().Next_Question_Button->click();

    // This check can fail because there is no box at all, so its message must not read boxes[0]
    // from an empty list.
    ASSERT_EQ(boxes.size(), 1u) << (boxes.empty() ? "" : boxes[0].text.toStdString());
    EXPECT_EQ(boxes[0].kind, ShownMessageBox::Information);
    EXPECT_TRUE(contents("data/trivolo/trivolo.log").startsWith("Smith,Anna,"));
    EXPECT_FALSE(QFile::exists(pathOf("trivolo.log")));
    // qend.wav stands in both places, and its bare name shows that the current directory's was
    // opened; qstart.wav is in the installed folder alone and comes with its full path.
    EXPECT_EQ(cues->opened, (QStringList { pathOf("prefix/share/trivolo/qstart.wav"), "qend.wav" }));
}

TEST_F(InstalledWindowTest, ResetLogEmptiesTheUsersLogAndTheWindowsShowTheFoldersInUse)
{
    showMainWindow();
    settingsForm->Reset_Log_File_Button->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "The results log " + pathOf("data/trivolo/trivolo.log") + " is empty.");
    // An empty text and not <missing>: the log is there after the reset although no quiz has been
    // played.
    EXPECT_EQ(contents("data/trivolo/trivolo.log"), "");
    EXPECT_FALSE(QFile::exists(pathOf("trivolo.log")));

    settingsForm->show();
    const QStringList folderLines = settingsForm->Files_Folder_Label->lines();
    const QStringList settingsLines = settingsForm->Settings_File_Label->lines();
    settingsForm->hide();
    // value(1) is the second line, or an empty text where there is none, so a label with a single
    // line fails the comparison and does not stop the program.
    EXPECT_EQ(folderLines.value(1), FileLocations::displayPath(pathOf("data/trivolo")));
    EXPECT_EQ(settingsLines.value(1), FileLocations::displayPath(pathOf("config/trivolo/trivolo.ini")));
    // The tool tip must hold the plain path, while the line above is compared in the form that
    // displayPath() gives it.
    EXPECT_TRUE(settingsForm->Files_Folder_Label->toolTip().contains(pathOf("data/trivolo")));
}

// Started from the home folder, File > Results, View Log and Reset Log all
// take the log where the quiz wrote it, in the user's data folder, not the
// current directory.
TEST_F(InstalledWindowTest, EveryUserOfTheLogTakesTheOneTheQuizWrote)
{
    writeFile("data/trivolo/quizqst.txt", "T::0\nQ::Only question?\nA::Yes::No\n");
    showMainWindow();
    settingsForm->Question_Letter_Delay_Millisec_SpinEdit->setValue(0);
    controls().Surname_Edit->setText("Smith");
    controls().First_Name_Edit->setText("Anna");
    controls().Start_Quiz_Button->click();
    controls().Next_Question_Button->click();
    controls().Next_Question_Button->click();
    const QString written = pathOf("data/trivolo/trivolo.log");
    ASSERT_TRUE(contents("data/trivolo/trivolo.log").startsWith("Smith,Anna,"));
    EXPECT_EQ(settingsForm->resultsLogPath(), written);

    controls().Results_Option->trigger();
    auto* window = mainForm->findChild<ResultsWindow*>("ResultsWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->logFile(), written);
    auto* table = window->findChild<QTableView*>("Results_Table");
    // The row may arrive after the window has opened, so the event loop gets up to 5 seconds to
    // bring it. The ASSERT keeps index(0, 0) from being read without a row.
    ASSERT_TRUE(QTest::qWaitFor([table] { return table->model()->rowCount() == 1; }, 5000));
    EXPECT_EQ(table->model()->index(0, 0).data().toString(), "Smith");
    EXPECT_EQ(window->findChild<QLabel*>("Results_Count_Label")->text(), "1 row");
    window->close();

    // Drops the box that the quiz has shown, so that the one counted next is the question from
    // Reset Log.
    boxes.clear();
    settingsForm->Reset_Log_File_Button->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Empty the results log " + written + "? Its 1 result will be lost.");
    // With a result in the log the button asks first, unlike in the test above, and the row is
    // still there afterwards.
    EXPECT_TRUE(contents("data/trivolo/trivolo.log").startsWith("Smith,Anna,"));
}

} // namespace
