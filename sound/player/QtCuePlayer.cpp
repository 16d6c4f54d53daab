/*
 * Plays one cue at a time by letting the audio sink pull samples from a CueStream as they are
 * decoded. open() builds the stream and, if there is an output device, the sink; play() only joins
 * the two. closeCue() takes both down before the next open and at destruction. Trouble after the
 * start arrives through the sink's state changes and is reported at most once per cue.
 */
#include "sound/player/QtCuePlayer.h"

#include "sound/player/CueStream.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <QMetaObject>

namespace {

QString cannotPlay(const QString& fileName, const QString& reason)
{
    return QStringLiteral("Cannot play the sound file \"%1\". %2").arg(fileName, reason);
}

QString channelsText(int channels)
{
    if (channels == 1)
        return QStringLiteral("mono");
    if (channels == 2)
        return QStringLiteral("stereo");
    return QStringLiteral("%1-channel").arg(channels);
}

QString outputErrorText(QAudio::Error error)
{
    switch (error) {
    case QAudio::OpenError:
        return QStringLiteral("The sound output could not be opened.");
    case QAudio::IOError:
    case QAudio::FatalError:
        return QStringLiteral("The sound output failed while playing.");
    // An underrun is a gap in the supply, not a failure, so it gives the empty text that
    // sinkStateChanged() passes over.
    case QAudio::NoError:
    case QAudio::UnderrunError:
        break;
    }
    return {};
}

} // namespace

QtCuePlayer::QtCuePlayer(FailureReport reportFailure, QObject* parent)
    : QObject(parent)
    , m_reportFailure(std::move(reportFailure))
{
}

QtCuePlayer::~QtCuePlayer()
{
    closeCue();
}

QString QtCuePlayer::open(const QString& fileName)
{
    closeCue();
    auto stream = std::make_unique<CueStream>();
    const QString reason = stream->openCue(fileName);
    if (!reason.isEmpty())
        return cannotPlay(fileName, reason);

    // Looked up only now, for a file worth playing: a program with sounds
    // off, or without cue files, never wakes the sound system.
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    // A null device skips this check and the sink below: open() still succeeds and play() then
    // does nothing.
    if (!output.isNull() && !output.isFormatSupported(stream->format())) {
        return cannotPlay(fileName,
            QStringLiteral("The sound output cannot play %1 sound at %2 Hz.")
                .arg(channelsText(stream->channelCount()))
                .arg(stream->sampleRate()));
    }
    m_stream = std::move(stream);
    m_fileName = fileName;
    connect(m_stream.get(), &CueStream::firstSamplesRead, this, [this] { emit cueSounding(m_fileName); });
    m_reported = false;
    if (!output.isNull()) {
        m_sink = std::make_unique<QAudioSink>(output, m_stream->format());
        connect(m_sink.get(), &QAudioSink::stateChanged, this, &QtCuePlayer::sinkStateChanged);
    }
    return {};
}

void QtCuePlayer::play()
{
    if (m_sink && m_stream)
        m_sink->start(m_stream.get());
}

void QtCuePlayer::closeCue()
{
    if (m_sink) {
        // Disconnected before stop(), whose state change would otherwise call back during the
        // teardown. The sink goes before the stream it reads from.
        m_sink->disconnect(this);
        m_sink->stop();
        m_sink.reset();
    }
    m_stream.reset();
    m_fileName.clear();
}

void QtCuePlayer::sinkStateChanged(QAudio::State state)
{
    if (!m_sink)
        return;
    const QString outputError = outputErrorText(m_sink->error());
    if (!outputError.isEmpty()) {
        reportOnce(outputError);
        return;
    }
    // A stream cut short by damage looks to the sink like a normal end; only its read error tells
    // the two apart.
    if (state == QAudio::IdleState && m_stream && m_stream->atEnd() && !m_stream->readError().isEmpty())
        reportOnce(m_stream->readError());
}

void QtCuePlayer::reportOnce(const QString& reason)
{
    if (m_reported || !m_reportFailure)
        return;
    m_reported = true;
    // Not from inside the output's own signal: the report is a modal box,
    // and a cue started while it is shown would delete the output under it.
    const QString text = cannotPlay(m_fileName, reason);
    // The text is finished before queueing, as m_fileName may name another cue by the time the
    // call runs.
    QMetaObject::invokeMethod(
        this, [this, text] { m_reportFailure(text); }, Qt::QueuedConnection);
}
