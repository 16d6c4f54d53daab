#pragma once

#include <QAudioFormat>
#include <QIODevice>
#include <QString>
#include <vector>

struct sf_private_tag;

// A wave file read as a stream of 16-bit samples, for the sound output to
// pull from while a cue plays. Opening reads the header and the first block
// of samples, so a file that is not a wave file, is damaged or holds an
// encoding that cannot be decoded is known before anything is played, with
// a text the user can read. The samples are decoded as they are pulled, so a
// long file costs no more memory than a short one.
class CueStream final : public QIODevice {
    Q_OBJECT
public:
    explicit CueStream(QObject* parent = nullptr);
    ~CueStream() override;

    // Closes what was open, then opens fileName for reading. Returns an empty
    // text on success, else why the file cannot be played.
    QString openCue(const QString& fileName);

    // The samples as they are read: 16-bit, interleaved, the file's rate.
    QAudioFormat format() const;
    int channelCount() const { return m_channels; }
    int sampleRate() const { return m_sampleRate; }
    qint64 frameCount() const { return m_frames; }
    // Set when decoding failed part-way; the stream then ends early.
    QString readError() const { return m_readError; }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    bool atEnd() const override;
    void close() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    // Decodes up to maxFrames frames into m_block; false at the end or on
    // a failure (then m_readError says which).
    bool decodeBlock(qint64 maxFrames);
    void closeFile();

    sf_private_tag* m_file = nullptr;
    int m_channels = 0;
    int m_sampleRate = 0;
    qint64 m_frames = 0;
    qint64 m_framesDecoded = 0;
    std::vector<float> m_decoded;
    std::vector<short> m_block;
    qint64 m_blockBytesRead = 0;
    bool m_ended = false;
    QString m_readError;
};
