#include "mainwindow/TMainForm1.h"
#include "sound/CuePlayerLoader.h"
#include "sound/SoundCues.h"
#include "sound/TMediaPlayer.h"
#include "support/MainWindowFixture.h"
#include "support/NullSoundServer.h"

#include <QFile>
#include <QTest>

// The sound libraries come in with the first cue that plays. This binary
// links none of them itself, so what its memory map shows is what the
// program loaded. Each test runs in a process of its own under CTest; run by
// hand, they run in the order written, the loading one after the other.
namespace {

const QStringList kCueNames
    = { "qroar.wav", "qstart.wav", "qstart2.wav", "qright.wav", "qpain.wav", "qmoan.wav", "qend.wav", "qtimer.wav" };

// The libraries of the sound side mapped into this process.
QStringList soundLibrariesLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return { QStringLiteral("(cannot read /proc/self/maps)") };
    const QString text = QString::fromLocal8Bit(maps.readAll());
    QStringList loaded;
    for (const char* name : { "libtrivolo_sound", "libQt6Multimedia", "libsndfile", "libpulse" }) {
        if (text.contains(QLatin1String(name)))
            loaded << QLatin1String(name);
    }
    return loaded;
}

class SoundModuleTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        controls().MediaPlayer1->setCuePlayer(nullptr); // the real player, as the program has it
        for (const QString& name : kCueNames)
            ASSERT_TRUE(QFile::copy(QStringLiteral(TRIVOLO_SAMPLES "/") + name, pathOf(name)));
    }
    void TearDown() override
    {
        setCueModulePathForTesting(QStringLiteral(TRIVOLO_SOUND_MODULE));
        MainWindowFixture::TearDown();
    }

    void startProgram()
    {
        showMainWindow();
        mainForm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mainForm));
    }
};

TEST_F(SoundModuleTest, ARunWithSoundsOffNeverLoadsTheSoundLibraries)
{
    writeFile("trivolo.ini", "[quiz]\nPlay_Sounds_CheckBox=0\n");
    startProgram();
    for (const QString& name : kCueNames)
        Play_Sound(controls().MediaPlayer1, name);
    EXPECT_EQ(soundLibrariesLoaded(), QStringList());
    EXPECT_EQ(controls().MediaPlayer1->cuePlayer(), nullptr);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SoundModuleTest, WithSoundsOnTheStartUpCueLoadsThePlayerAndPlays)
{
    EXPECT_EQ(soundLibrariesLoaded(), QStringList()) << "loaded before the first cue";
    startProgram();
    EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
    EXPECT_TRUE(soundLibrariesLoaded().contains("libtrivolo_sound"));
    EXPECT_TRUE(soundLibrariesLoaded().contains("libsndfile"));
    auto* player = dynamic_cast<QObject*>(controls().MediaPlayer1->cuePlayer());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->property("openFileName").toString(), "qroar.wav");

    // Later cues go to the same player.
    Play_Sound(controls().MediaPlayer1, "qright.wav");
    EXPECT_EQ(dynamic_cast<QObject*>(controls().MediaPlayer1->cuePlayer()), player);
    EXPECT_EQ(player->property("openFileName").toString(), "qright.wav");
    EXPECT_TRUE(boxes.empty());
}

// With a sound output there, the start-up cue's samples reach it, and so do
// a later cue's.
TEST_F(SoundModuleTest, WithAnOutputTheStartUpCueReachesIt)
{
    NullSoundServer server;
    if (!server.whyNotRunning().isEmpty())
        GTEST_SKIP() << server.whyNotRunning().toStdString();
    startProgram();
    EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
    auto* player = dynamic_cast<QObject*>(controls().MediaPlayer1->cuePlayer());
    ASSERT_NE(player, nullptr);
    const auto reached = [player] { return player->property("firstSamplesAt").toLongLong() >= 0; };
    EXPECT_TRUE(QTest::qWaitFor(reached, 2000)) << "no samples of qroar.wav reached the output";

    Play_Sound(controls().MediaPlayer1, "qright.wav");
    EXPECT_EQ(player->property("openFileName").toString(), "qright.wav");
    EXPECT_TRUE(QTest::qWaitFor(reached, 2000)) << "no samples of qright.wav reached the output";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SoundModuleTest, AMissingModuleIsReportedAtEachCueAndTheQuizGoesOn)
{
    setCueModulePathForTesting(pathOf("lib/libtrivolo_sound.so"));
    startProgram();
    Play_Sound(controls().MediaPlayer1, "qright.wav");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].kind, ShownMessageBox::Error);
    EXPECT_TRUE(boxes[0].text.startsWith("Cannot play the sound file \"qroar.wav\". The sound module"))
        << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[1].text.startsWith("Cannot play the sound file \"qright.wav\". ")) << boxes[1].text.toStdString();

    // Put in place, the module is found at the next cue.
    setCueModulePathForTesting(QStringLiteral(TRIVOLO_SOUND_MODULE));
    Play_Sound(controls().MediaPlayer1, "qpain.wav");
    EXPECT_EQ(boxes.size(), 2u);
}

} // namespace
