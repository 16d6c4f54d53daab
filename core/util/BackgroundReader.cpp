/*
 * Runs a reading on a worker thread and delivers its result through the thread's finished signal,
 * handled on the reader's own thread. The source is captured at the start and compared at the end,
 * which decides between showing and reading again. Polling enters by the same readAgain callback,
 * and compares a file with the size and time last noted.
 */
#include "util/BackgroundReader.h"

#include "util/GivenUpThreads.h"

#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <utility>

BackgroundReader::BackgroundReader(
    std::function<QString()> currentSource, std::function<void()> readAgain, QObject* parent)
    : QObject(parent)
    , m_currentSource(std::move(currentSource))
    , m_readAgain(std::move(readAgain))
{
}

BackgroundReader::~BackgroundReader()
{
    leave(QDeadlineTimer(GivenUpThreads::kLeaveWaitMilliseconds));
}

void BackgroundReader::start(Read read, Show show)
{
    auto progress = std::make_shared<Progress>();
    m_progress = progress;
    const QString source = m_currentSource();
    // The thread holds the reading and what it shares, so that one given up
    // outlives the window.
    m_thread = QThread::create([progress, read = std::move(read)] { read(*progress); });
    m_thread->setParent(this);
    connect(m_thread, &QThread::finished, this, [this, source, show = std::move(show)] {
        m_thread->deleteLater();
        // Cleared before the signal and the callbacks, so isReading() is already false when they
        // run and they can start the next reading.
        m_thread = nullptr;
        m_progress.reset();
        emit readingEnded();
        if (source != m_currentSource()) {
            // Read for a source chosen before: what it read is not this one's.
            m_readAgainAfter = false;
            m_readAgain();
            return;
        }
        show(source);
        // The flag is reset before the call, so one request gives one further reading.
        if (std::exchange(m_readAgainAfter, false))
            m_readAgain();
    });
    m_thread->start(QThread::LowPriority);
}

bool BackgroundReader::readAfterThis()
{
    if (!isReading())
        return false;
    m_readAgainAfter = true;
    return true;
}

int BackgroundReader::permille() const
{
    return m_progress ? m_progress->m_permille.load() : 0;
}

void BackgroundReader::leave(QDeadlineTimer deadline)
{
    if (!m_thread)
        return;
    m_progress->m_cancelled = true;
    disconnect(m_thread, nullptr, this, nullptr);
    // Without this, destroying the reader would delete a QThread that may still be running, which
    // Qt treats as fatal.
    m_thread->setParent(nullptr);
    GivenUpThreads::waitOrGiveUp(std::exchange(m_thread, nullptr), deadline);
    m_progress.reset();
    m_readAgainAfter = false;
}

void BackgroundReader::startPolling(std::function<QString()> polledFile)
{
    m_polledFile = std::move(polledFile);
    if (!m_pollTimer) {
        m_pollTimer = new QTimer(this);
        m_pollTimer->setInterval(2000);
        connect(m_pollTimer, &QTimer::timeout, this, &BackgroundReader::pollForChange);
    }
    m_pollTimer->start();
}

qint64 BackgroundReader::noteFileRead(const QString& fileName)
{
    const QFileInfo info(fileName);
    m_seenSize = info.exists() ? info.size() : -1;
    m_seenModified = info.lastModified();
    return m_seenSize;
}

void BackgroundReader::forgetFileRead()
{
    // A missing file also counts as -1, so the next poll rereads an existing file, even an empty
    // one (0), but not an absent one.
    m_seenSize = -1;
}

void BackgroundReader::pollForChange()
{
    if (isReading())
        return;
    const QString fileName = m_polledFile();
    if (fileName.isEmpty())
        return;
    const QFileInfo info(fileName);
    const qint64 size = info.exists() ? info.size() : -1;
    // Noted at 500 bytes, a file now at 620 is reread, as is one deleted since (-1). Nothing is
    // noted here: until noteFileRead() runs, later polls see the same difference.
    if (size != m_seenSize || (info.exists() && info.lastModified() != m_seenModified))
        m_readAgain();
}
