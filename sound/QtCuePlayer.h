#pragma once

#include "CuePlayer.h"

#include <QAudio>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

class CueStream;
class QAudioSink;
class QIODevice;

// The program's real player: decodes the cue file with the sound-file library
// and plays it through the default sound output. Opening checks the file
// completely enough to say in words why it cannot be played; a machine with
// no sound output at all plays into nothing, without a word or a delay. One
// cue at a time: opening the next closes the one still sounding.
//
// A failure that shows only once playing has begun (the output refuses the
// stream, the file breaks off with damaged samples) is handed to the failure
// report once per cue, after the player has returned to the event loop.
//
// It lives in the sound module and is made through the module's entry point
// (SoundModule.h); the program itself knows it only as a CuePlayer, and its
// benchmarks and tests reach the two below through Qt's meta-object system.
class QtCuePlayer final : public QObject, public CuePlayer {
    Q_OBJECT
    Q_PROPERTY(QString openFileName READ openFileName)
    Q_PROPERTY(qint64 firstSamplesAt READ firstSamplesAt)
public:
    using FailureReport = std::function<void(const QString& text)>;

    explicit QtCuePlayer(FailureReport reportFailure, QObject* parent = nullptr);
    ~QtCuePlayer() override;

    QString open(const QString& fileName) override;
    void play() override;

    // The file of the cue now open, empty when none is.
    QString openFileName() const { return m_fileName; }
    // True while the open cue has no output to go to.
    bool playsIntoNothing() const { return !m_fileName.isEmpty() && !m_sink; }
    // When the sound output took the first samples of the open cue, in
    // nanoseconds of std::chrono::steady_clock; -1 until it has.
    qint64 firstSamplesAt() const { return m_firstSamplesAt; }

private:
    void closeCue();
    // Tops the output up with as many samples as it has room for.
    void feed();
    void sinkStateChanged(QAudio::State state);
    void reportOnce(const QString& reason);

    FailureReport m_reportFailure;
    std::unique_ptr<CueStream> m_stream;
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_output = nullptr;
    QTimer m_feedTimer;
    std::vector<char> m_buffer;
    QString m_fileName;
    bool m_reported = false;
    qint64 m_firstSamplesAt = -1;
};
