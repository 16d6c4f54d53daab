/*
 * Checks the cue files in the samples folder in two ways. The first test reads their raw header
 * bytes, measures their length through the decoder and hands each to the player. The second runs
 * the synthesiser into a temporary folder and compares its output with the shipped files, sample
 * by sample. Both go through the same table of names and length limits.
 */
#include "CueStream.h"
#include "QtCuePlayer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

const QDir kSamples(QStringLiteral(TRIVOLO_SAMPLES));

// The limit is exclusive: a cue of exactly longestSeconds fails.
struct ShippedCue {
    const char* name;
    double longestSeconds;
};

// The fanfares may take their time; every other cue is over well within the
// second between two countdown ticks.
const ShippedCue kShippedCues[] = {
    { "qroar.wav", 1.0 },
    { "qstart.wav", 2.5 },
    { "qstart2.wav", 1.0 },
    { "qright.wav", 1.0 },
    { "qpain.wav", 1.0 },
    { "qmoan.wav", 1.0 },
    { "qend.wav", 2.5 },
    { "qtimer.wav", 0.2 },
};

QByteArray contentsOf(const QString& path)
{
    // A file that cannot be read gives an empty array, which the size check in the test then
    // catches.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray samplesOf(const QString& path)
{
    CueStream stream;
    // openCue returns an empty string on success; a refused file gives no samples, and the
    // comparison fails on that.
    return stream.openCue(path).isEmpty() ? stream.readAll() : QByteArray();
}

TEST(ShippedCuesTest, AreShortSixteenBitPcmWaveFilesThatThePlayerAccepts)
{
    QtCuePlayer player([](const QString& text) { ADD_FAILURE() << "late report: " << text.toStdString(); });
    for (const ShippedCue& cue : kShippedCues) {
        SCOPED_TRACE(cue.name);
        const QString path = kSamples.filePath(cue.name);
        const QByteArray bytes = contentsOf(path);
        // A plain PCM header takes 44 bytes, so the reads at offsets 20 and 34 below stay inside
        // the array.
        ASSERT_GE(bytes.size(), 44);
        EXPECT_EQ(bytes.left(4), "RIFF");
        EXPECT_EQ(bytes.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 20), 1u) << "not PCM";
        EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 34), 16u) << "not 16-bit";

        CueStream stream;
        ASSERT_EQ(stream.openCue(path).toStdString(), "");
        // Frames, not samples, are divided by the rate, so the channel count does not matter:
        // 11025 frames at 22050 Hz last 0.5 seconds.
        const double seconds = double(stream.frameCount()) / stream.sampleRate();
        EXPECT_GT(seconds, 0.02);
        EXPECT_LT(seconds, cue.longestSeconds);

        EXPECT_EQ(player.open(path).toStdString(), "");
        player.play();
    }
}

TEST(ShippedCuesTest, AreWhatTheSynthesiserMakes)
{
    QTemporaryDir made;
    ASSERT_TRUE(made.isValid());
    QProcess synth;
    synth.start(QStringLiteral(TRIVOLO_CUESYNTH), { made.path() });
    ASSERT_TRUE(synth.waitForFinished(30000));
    ASSERT_EQ(synth.exitCode(), 0) << synth.readAllStandardError().toStdString();
    for (const ShippedCue& cue : kShippedCues) {
        SCOPED_TRACE(cue.name);
        const QByteArray shipped = samplesOf(kSamples.filePath(cue.name));
        const QByteArray fresh = samplesOf(made.filePath(cue.name));
        ASSERT_FALSE(shipped.isEmpty());
        // The loop below indexes both arrays by the shipped size, so unequal sizes must stop the
        // test here.
        ASSERT_EQ(shipped.size(), fresh.size());
        // One step of rounding apart at most, should another machine's
        // mathematics library round a sine differently.
        const auto* a = reinterpret_cast<const qint16*>(shipped.constData());
        const auto* b = reinterpret_cast<const qint16*>(fresh.constData());
        int worst = 0;
        // Two bytes make a sample. The subtraction is done in int, as two 16-bit values can lie up
        // to 65535 apart; 1200 against 1201 passes, 1200 against 1202 does not.
        for (qsizetype i = 0; i < shipped.size() / 2; ++i)
            worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
        EXPECT_LE(worst, 1) << "samples/ is out of date: build the cue_samples target";
    }
}

} // namespace
