/*
 * Checks the cue player and the decoding stream against files on disk: which are refused and in
 * what words, what samples come out, and how playing and a damaged cue behave. The files come from
 * two builders, one letting libsndfile encode a tone, the other assembling a header whose fields
 * may be false. Cues are opened by bare name, which works because the fixture makes its temporary
 * folder the current directory. Some tests drive QtCuePlayer or CueStream directly, while the last
 * goes through the main window's media player and reads the message boxes the fixture recorded.
 */
#include "QtCuePlayer.h"

#include "CueStream.h"
#include "sound/SoundCues.h"
#include "sound/TMediaPlayer.h"
#include "support/MainWindowFixture.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QTest>
#include <cmath>
#include <sndfile.h>
#include <vector>

namespace {

// Writes a sound file of the given kind holding a quiet 440 Hz tone, using
// the sound-file library itself, so each case is a file that library makes.
void writeSoundFile(const QString& path, int format, int channels, int frames)
{
    SF_INFO info {};
    info.samplerate = 22050;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    // A failed ASSERT leaves only this helper, so the calling test runs on without the file.
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    std::vector<double> samples(static_cast<std::size_t>(frames * channels));
    // Samples are interleaved, so i / channels is the frame number and both stereo channels get
    // the same value: i = 6 and i = 7 both belong to frame 3. A step of 0.125 radians at 22050
    // frames a second gives about 439 Hz.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5 * std::sin(static_cast<double>(i / static_cast<std::size_t>(channels)) * 0.125);
    // The count is in frames, not samples: 10000 stereo frames take 20000 doubles.
    EXPECT_EQ(sf_writef_double(file, samples.data(), frames), frames);
    // Closing completes the file, so nothing may open it for reading before this.
    sf_close(file);
}

// A wave header for 16-bit mono samples, then the given data chunk bytes.
QByteArray waveFile(quint16 formatTag, quint16 bitsPerSample, quint32 declaredDataBytes, const QByteArray& data)
{
    // Low byte first, as RIFF wants it: 0x1234 becomes the bytes 34 12.
    auto le16 = [](quint16 v) {
        QByteArray bytes;
        bytes.append(char(v & 0xff)).append(char(v >> 8));
        return bytes;
    };
    auto le32 = [&](quint32 v) { return le16(quint16(v & 0xffff)) + le16(quint16(v >> 16)); };
    // One channel, so a frame is one sample: 16 bits give 2 bytes and a rate of 44100 bytes a
    // second.
    const quint16 blockAlign = quint16(bitsPerSample / 8);
    QByteArray fmt
        = le16(formatTag) + le16(1) + le32(22050) + le32(22050u * blockAlign) + le16(blockAlign) + le16(bitsPerSample);
    // The declared size is written as given and never compared with data, so a test can promise
    // more samples than it supplies. The samples start at byte 44: 12 for the RIFF header, 8 + 16
    // for the format chunk and 8 for the data chunk's header.
    QByteArray body = "WAVEfmt " + le32(quint32(fmt.size())) + fmt + "data" + le32(declaredDataBytes) + data;
    return "RIFF" + le32(quint32(body.size())) + body;
}

using CuePlayerTest = MainWindowFixture;

TEST_F(CuePlayerTest, AFileThatCannotBePlayedIsRefusedAtOpenWithTheReason)
{
    // An AIFF file under a wave name. It must exist before the loop, which writes only the files
    // not there yet.
    writeSoundFile(pathOf("aiff.wav"), SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 1, 100);
    // For header.wav, left(36) keeps the RIFF header (12 bytes) and the whole format chunk (8 +
    // 16), ending just before the data chunk.
    const struct {
        const char* name;
        QByteArray contents; // unless written above
        const char* reason;
    } rows[] = {
        { "text.wav", "Q::Is this a sound?\r\n", "Format not recognised." },
        { "empty.wav", "", "Format not recognised." },
        { "header.wav", waveFile(1, 16, 100, {}).left(36), "No 'data' chunk" },
        { "encoding.wav", waveFile(0x1234, 16, 100, QByteArray(100, '\0')), "Malformed 'fmt ' chunk." },
        { "samplesize.wav", waveFile(1, 64, 100, QByteArray(100, '\0')), "unimplemented format" },
        { "aiff.wav", {}, "It is not a wave file." },
    };
    // The refusal has to come back from open() itself, so a report through the callback fails the
    // test.
    QtCuePlayer player([](const QString& text) { ADD_FAILURE() << "late report: " << text.toStdString(); });
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (!QFile::exists(pathOf(row.name)))
            writeFile(row.name, row.contents);
        const QString text = player.open(row.name);
        EXPECT_TRUE(text.startsWith(QStringLiteral("Cannot play the sound file \"%1\". ").arg(row.name)))
            << text.toStdString();
        EXPECT_TRUE(text.contains(row.reason)) << text.toStdString();
        // A refused file must not be left behind as the open one.
        EXPECT_TRUE(player.openFileName().isEmpty());
    }
}

TEST_F(CuePlayerTest, EveryEncodingOfAWaveFileIsDecodedToWholeSixteenBitFrames)
{
    const struct {
        const char* name;
        int format;
        int channels;
    } rows[] = {
        { "u8.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1 },
        { "s16.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2 },
        { "s24.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 1 },
        { "float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1 },
        { "ulaw.wav", SF_FORMAT_WAV | SF_FORMAT_ULAW, 1 },
        { "adpcm.wav", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 1 },
        { "wavex.wav", SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 2 },
    };
    // More frames than one decoded block, read in pieces that split frames.
    constexpr int kFrames = 10000;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        writeSoundFile(pathOf(row.name), row.format, row.channels, kFrames);
        CueStream stream;
        ASSERT_EQ(stream.openCue(row.name), QString());
        EXPECT_EQ(stream.format().sampleFormat(), QAudioFormat::Int16);
        EXPECT_EQ(stream.channelCount(), row.channels);
        EXPECT_EQ(stream.sampleRate(), 22050);

        QByteArray all;
        while (!stream.atEnd()) {
            // An odd size ends a read in the middle of a sample: 777 bytes are 388 samples and one
            // byte over. The next read has to go on from that very byte for the joined pieces to
            // be right.
            const QByteArray piece = stream.read(777);
            // An empty piece before the end would keep this loop running for ever.
            ASSERT_FALSE(piece.isEmpty());
            all += piece;
        }
        // Reading on after the end yields nothing and does not count as an error.
        EXPECT_EQ(stream.read(777), QByteArray());
        EXPECT_TRUE(stream.readError().isEmpty());
        // Compressed encodings pad their last block; never fewer frames.
        ASSERT_GE(all.size(), qsizetype(kFrames) * 2 * row.channels);
        EXPECT_EQ(all.size() % (2 * row.channels), 0);
        // The tone at half the full scale comes out at about half of it.
        const auto* samples = reinterpret_cast<const qint16*>(all.constData());
        qint16 peak = 0;
        // Looks only at the frames that were written, leaving out any padding after them.
        for (qsizetype i = 0; i < qsizetype(kFrames) * row.channels; ++i)
            peak = std::max<qint16>(peak, qint16(std::abs(samples[i])));
        // Half of 32768 is 16384. The margin, 15184 to 17584, leaves room for the encodings that
        // lose detail.
        EXPECT_NEAR(peak, 16384, 1200);
    }
}

TEST_F(CuePlayerTest, AFileCutShortPlaysTheSamplesItHas)
{
    // The header promises 10000 bytes of samples; 20 are there.
    writeFile("cut.wav", waveFile(1, 16, 10000, QByteArray(20, '\x11')));
    CueStream stream;
    ASSERT_EQ(stream.openCue("cut.wav"), QString());
    // The 20 bytes are ten mono frames, expected back unchanged, and the stream is then at its end
    // despite the 10000 declared.
    EXPECT_EQ(stream.readAll(), QByteArray(20, '\x11'));
    EXPECT_TRUE(stream.atEnd());
}

TEST_F(CuePlayerTest, AGoodCueOpensAndPlaysWithoutHoldingUpTheCaller)
{
    writeSoundFile(pathOf("first.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050 * 5);
    writeSoundFile(pathOf("second.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050 * 5);
    int reports = 0;
    QtCuePlayer player([&](const QString&) { ++reports; });

    ASSERT_EQ(player.open("first.wav"), QString());
    // Started after open(), so that only play() is timed.
    QElapsedTimer clock;
    clock.start();
    player.play();
    // A five-second cue returns at once (a generous bound: a loaded machine).
    EXPECT_LT(clock.elapsed(), 2000);
    // With no sound output at all the cue goes nowhere, quietly.
    EXPECT_EQ(player.playsIntoNothing(), QMediaDevices::defaultAudioOutput().isNull());

    // The next cue takes the place of the one still sounding.
    ASSERT_EQ(player.open("second.wav"), QString());
    player.play();
    EXPECT_EQ(player.openFileName(), "second.wav");
    // Runs the event loop for a while, so a report that arrives late is still counted below.
    QTest::qWait(100);
    EXPECT_EQ(reports, 0);
}

TEST_F(CuePlayerTest, ADamagedStartUpCueIsReportedAndTheNextCueTriesAgain)
{
    controls().MediaPlayer1->setCuePlayer(nullptr); // the real player
    // The cut at 30 bytes falls ten bytes into the 16-byte format chunk.
    writeFile("qroar.wav", waveFile(1, 16, 100, {}).left(30));
    writeSoundFile(pathOf("qright.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 1000);

    showMainWindow();
    mainForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainForm));
    // An ASSERT, because the lines below read boxes[0].
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, ShownMessageBox::Error);
    EXPECT_TRUE(boxes[0].text.startsWith("Cannot play the sound file \"qroar.wav\". ")) << boxes[0].text.toStdString();

    // The same damaged file, asked for again, has to bring a second box: one failure neither
    // silences later ones nor stops the player from trying.
    Play_Sound(controls().MediaPlayer1, "qroar.wav");
    EXPECT_EQ(boxes.size(), 2u);
    // 1000 frames last about 45 ms, so the wait covers the whole cue and the count would show a
    // late report.
    Play_Sound(controls().MediaPlayer1, "qright.wav");
    QTest::qWait(50);
    EXPECT_EQ(boxes.size(), 2u);
}

} // namespace
