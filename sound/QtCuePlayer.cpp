#include "QtCuePlayer.h"

#include "CueStream.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMetaObject>
#include <algorithm>
#include <chrono>

namespace {

QString cannotPlay(const QString& fileName, const QString& reason)
{
    //: %1 is the sound file's path, %2 why it cannot be played, a whole sentence
    return QCoreApplication::translate("QtCuePlayer", "Cannot play the sound file \"%1\". %2").arg(fileName, reason);
}

QString channelsText(int channels)
{
    if (channels == 1)
        //: Completes "The sound output cannot play %1 sound at %2 Hz."
        return QCoreApplication::translate("QtCuePlayer", "mono");
    if (channels == 2)
        //: Completes "The sound output cannot play %1 sound at %2 Hz."
        return QCoreApplication::translate("QtCuePlayer", "stereo");
    //: Completes "The sound output cannot play %1 sound at %2 Hz."; %1 is the number of channels
    return QCoreApplication::translate("QtCuePlayer", "%1-channel").arg(channels);
}

QString outputErrorText(QAudio::Error error)
{
    switch (error) {
    case QAudio::OpenError:
        return QCoreApplication::translate("QtCuePlayer", "The sound output could not be opened.");
    case QAudio::IOError:
    case QAudio::FatalError:
        return QCoreApplication::translate("QtCuePlayer", "The sound output failed while playing.");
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
    // The output holds far more than this interval's worth of samples, so
    // topping it up this often never lets a long cue run dry.
    m_feedTimer.setInterval(50);
    connect(&m_feedTimer, &QTimer::timeout, this, &QtCuePlayer::feed);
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
    if (!output.isNull() && !output.isFormatSupported(stream->format())) {
        return cannotPlay(fileName,
            //: %1 is "mono", "stereo" or "5-channel", %2 the sampling rate
            tr("The sound output cannot play %1 sound at %2 Hz.")
                .arg(channelsText(stream->channelCount()))
                .arg(stream->sampleRate()));
    }
    m_stream = std::move(stream);
    m_fileName = fileName;
    m_reported = false;
    if (!output.isNull()) {
        m_sink = std::make_unique<QAudioSink>(output, m_stream->format());
        connect(m_sink.get(), &QAudioSink::stateChanged, this, &QtCuePlayer::sinkStateChanged);
    }
    return {};
}

void QtCuePlayer::play()
{
    if (!m_sink || !m_stream)
        return;
    // Written to the output here rather than pulled by it: the output pulls
    // on a timer of its own, which would hold every cue back by a period.
    m_output = m_sink->start();
    if (!m_output)
        return; // the output's state change tells why
    feed();
    if (m_output && !m_stream->atEnd())
        m_feedTimer.start();
}

void QtCuePlayer::feed()
{
    if (!m_sink || !m_stream || !m_output)
        return;
    const qint64 frameBytes = qint64(sizeof(qint16)) * m_stream->channelCount();
    const qint64 room = m_sink->bytesFree() / frameBytes * frameBytes;
    if (room > 0) {
        m_buffer.resize(static_cast<std::size_t>(room));
        const qint64 got = m_stream->read(m_buffer.data(), room);
        if (got > 0) {
            m_output->write(m_buffer.data(), got);
            if (m_firstSamplesAt < 0)
                m_firstSamplesAt = std::chrono::duration_cast<std::chrono::nanoseconds>(
                    std::chrono::steady_clock::now().time_since_epoch())
                                       .count();
        }
    }
    if (m_stream->atEnd()) {
        m_feedTimer.stop();
        // The output starts sounding only once it holds a certain amount,
        // which a short cue may not reach: a buffer's worth of silence after
        // the last samples sends them all out.
        const qint64 silence = std::max<qint64>(m_sink->bufferSize(), frameBytes) / frameBytes * frameBytes;
        m_buffer.assign(static_cast<std::size_t>(silence), 0);
        m_output->write(m_buffer.data(), silence);
        m_output = nullptr;
    }
}

void QtCuePlayer::closeCue()
{
    m_feedTimer.stop();
    m_output = nullptr; // belongs to the output
    if (m_sink) {
        m_sink->disconnect(this);
        m_sink->stop();
        m_sink.reset();
    }
    m_stream.reset();
    m_fileName.clear();
    m_firstSamplesAt = -1;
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
    QMetaObject::invokeMethod(
        this, [this, text] { m_reportFailure(text); }, Qt::QueuedConnection);
}
