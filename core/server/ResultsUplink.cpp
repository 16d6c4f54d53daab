#include "server/ResultsUplink.h"

#include "server/Outbox.h"
#include "server/OutboxSender.h"
#include "server/QuizRecord.h"
#include "util/GivenUpThreads.h"
#include "util/TrivoloError.h"

#include <QDeadlineTimer>

ResultsUplink::ResultsUplink(const QString& serverUrl, const QString& outboxFolder, QObject* parent)
    : QObject(parent)
    , m_outboxFolder(outboxFolder)
    , m_thread(new QThread)
    , m_sender(new OutboxSender(serverUrl, outboxFolder))
{
    m_thread->setObjectName(QStringLiteral("trivolo-results-sender"));
    m_sender->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_sender, &QObject::deleteLater);
    connect(this, &ResultsUplink::sendWaitingRequested, m_sender, &OutboxSender::sendWaiting);
    connect(m_sender, &OutboxSender::delivered, this, [this](int sent, int waiting, const QString& problem) {
        --m_pending;
        m_problem = m_keepProblem.isEmpty() ? problem : m_keepProblem;
        // Quizzes that came while the sender was busy go with the next try.
        if (m_sendAgain && m_pending == 0) {
            m_sendAgain = false;
            ++m_pending;
            emit sendWaitingRequested();
        }
        emit delivered(sent, waiting, problem);
    });
    m_thread->start();
}

ResultsUplink::~ResultsUplink()
{
    // No report comes back here, and no try starts after the one under way.
    disconnect(m_sender, nullptr, this, nullptr);
    m_sender->stop();
    m_thread->quit();
    // Given up after kLeaveWaitMilliseconds: the thread ends when its
    // connection's timeouts run out, and its object goes then.
    GivenUpThreads::waitOrGiveUp(m_thread, QDeadlineTimer(kLeaveWaitMilliseconds));
}

QString ResultsUplink::submit(const QuizRecord& record)
{
    try {
        Outbox(m_outboxFolder).put(record);
        m_keepProblem.clear();
    } catch (const TrivoloError& error) {
        // Held in memory by the outbox, in its place: the sender takes it
        // after the files.
        m_keepProblem = error.message();
        m_problem = m_keepProblem;
    }
    sendWaiting();
    return m_keepProblem;
}

void ResultsUplink::sendWaiting()
{
    // One try at a time: a try sends everything that waits, so requests
    // made meanwhile become one more try after it (a server that does not
    // answer costs one timeout, not one per quiz).
    if (m_pending > 0) {
        m_sendAgain = true;
        return;
    }
    ++m_pending;
    emit sendWaitingRequested();
}

int ResultsUplink::waitingCount() const
{
    return Outbox(m_outboxFolder).waitingCount();
}
