/*
 * Tests which sound cues are looked up, opened and played, using a recorder in place of real sound
 * output. An observer notes each file name looked up, while cues records what was opened and
 * played, so a test can tell a cue that was never tried from one that was missing or failed. The
 * last test goes through the real main window, dialogs and a message box to check that the
 * start-up cue sounds once.
 */
#include "sound/SoundCues.h"

#include "dialogs/TSettings_Form.h"
#include "sound/TMediaPlayer.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The order matters: playEveryCue goes through it, and the recorded lookups are compared with this
// very list.
const QStringList kCueNames
    = { "qroar.wav", "qstart.wav", "qstart2.wav", "qright.wav", "qpain.wav", "qmoan.wav", "qend.wav", "qtimer.wav" };

// The recorder does not read the files, so any bytes make a cue file here.
class SoundCuesTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        setCueLookupObserverForTesting([this](const QString& fileName) { lookups.append(fileName); });
    }
    // The observer holds a pointer to this test object, so it has to be removed before the object
    // goes.
    void TearDown() override
    {
        setCueLookupObserverForTesting({});
        MainWindowFixture::TearDown();
    }

    void writeCueFiles(const QStringList& names) const
    {
        for (const QString& name : names)
            writeFile(name, "RIFF");
    }
    void playEveryCue() const
    {
        for (const QString& name : kCueNames)
            Play_Sound(controls().MediaPlayer1, name);
    }
    void setPlaySounds(bool on) const { settings->setPlaySounds(on); }

    QStringList lookups;
};

TEST_F(SoundCuesTest, SoundsOffLooksUpNoFileAndSwitchingOnCountsFromTheNextCue)
{
    writeCueFiles(kCueNames);
    setPlaySounds(false);
    playEveryCue();
    // With sounds off the check comes before any file is looked for, so not even a lookup is
    // recorded.
    EXPECT_TRUE(lookups.isEmpty());
    EXPECT_TRUE(cues->opened.isEmpty());
    EXPECT_TRUE(boxes.empty());

    setPlaySounds(true);
    Play_Sound(controls().MediaPlayer1, "qright.wav");
    // Only the new cue plays; the eight asked for while sounds were off are not made up for.
    EXPECT_EQ(cues->played(), QStringList({ "qright.wav" }));
}

TEST_F(SoundCuesTest, ExactlyTheCuesWhoseFilesArePresentPlay)
{
    writeCueFiles({ "qstart.wav", "qright.wav", "qtimer.wav" });
    // Neither a folder nor a hidden file counts as the cue's file.
    ASSERT_TRUE(QDir(folder->path()).mkdir("qpain.wav"));
    writeFile(".qmoan.wav", "RIFF");

    playEveryCue();
    Play_Sound(controls().MediaPlayer1, ".qmoan.wav");

    EXPECT_EQ(cues->played(), QStringList({ "qstart.wav", "qright.wav", "qtimer.wav" }));
    // Nothing else was even opened, so the missing cues were left out silently and not after a
    // failed attempt.
    EXPECT_EQ(cues->opened, cues->played());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SoundCuesTest, CueFilesBesideTheProgramPlayNoneFromAnotherCurrentDirectory)
{
    writeCueFiles(kCueNames); // the fixture's folder is also the program's
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    playEveryCue();
    // All eight names are looked up, yet none is found: the current directory counts, not the
    // program's folder.
    EXPECT_EQ(lookups, kCueNames);
    EXPECT_TRUE(cues->opened.isEmpty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SoundCuesTest, ACueThatCannotBeOpenedIsReportedEveryTimeAndTheNextCueStillPlays)
{
    writeCueFiles({ "qright.wav", "qpain.wav" });
    // Makes the recorder fail this one file with the given message.
    cues->failures.insert("qright.wav", "The file is damaged.");

    Play_Sound(controls().MediaPlayer1, "qright.wav");
    Play_Sound(controls().MediaPlayer1, "qpain.wav");
    Play_Sound(controls().MediaPlayer1, "qright.wav");

    // qright.wav is asked for twice and fails twice, giving two boxes; three files were opened but
    // only qpain.wav played.
    ASSERT_EQ(boxes.size(), 2u);
    for (const ShownMessageBox& box : boxes) {
        EXPECT_EQ(box.kind, ShownMessageBox::Error);
        EXPECT_EQ(box.title, "Error");
        EXPECT_EQ(box.text, "The file is damaged.");
    }
    EXPECT_EQ(cues->opened, QStringList({ "qright.wav", "qpain.wav", "qright.wav" }));
    EXPECT_EQ(cues->played(), QStringList({ "qpain.wav" }));
}

// Closes the modal window the program opens next, once it is up.
void closeNextModalWindow()
{
    // Has to be called before the window is opened, because a modal window holds up the caller
    // until it closes. The timer fires inside that window's own event loop; if no dialog is up by
    // then, nothing is closed.
    QTimer::singleShot(50, [] {
        // done() rather than close(): the About box closes by its OK button only.
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->done(QDialog::Accepted);
    });
}

TEST_F(SoundCuesTest, TheStartUpCueSoundsOnceWhenTheMainWindowFirstGetsTheFocus)
{
    writeCueFiles(kCueNames);
    showMainWindow();
    mainForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainForm));
    EXPECT_EQ(cues->played(), QStringList({ "qroar.wav" }));

    // Switching to another program and back.
    QEvent deactivate(QEvent::WindowDeactivate);
    // Sent straight to the form, so the test needs no second program to take the focus.
    QApplication::sendEvent(mainForm, &deactivate);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(mainForm, &activate);

    // The program's dialogs and a real message box, each closed again.
    closeNextModalWindow();
    controls().Settings_Option->trigger();
    closeNextModalWindow();
    controls().AboutOption->trigger();
    // Takes away the fixture's interceptor, so that the next call opens a real message box.
    setMessageBoxInterceptor({});
    closeNextModalWindow();
    Show_Information_Box("Back to the main window.");
    mainForm->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(mainForm));
    // Leaves time for a cue that comes late, which the count below would otherwise miss.
    QTest::qWait(50);

    EXPECT_EQ(cues->played(), QStringList({ "qroar.wav" }));
}

} // namespace
