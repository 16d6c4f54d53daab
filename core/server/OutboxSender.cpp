#include "server/OutboxSender.h"

#include "server/QuizRecord.h"
#include "server/ResultsServer.h"
#include "server/ServerAddress.h"
#include "util/TrivoloError.h"

OutboxSender::OutboxSender(QString serverUrl, QString outboxFolder)
    : m_serverUrl(std::move(serverUrl))
    , m_outbox(std::move(outboxFolder))
{
}

OutboxSender::~OutboxSender() = default;

ResultsServer& OutboxSender::connected()
{
    if (!m_server)
        m_server = std::make_unique<ResultsServer>(parseServerAddress(m_serverUrl));
    // The hook is passed on at each call, so one set after the server object was made still takes
    // effect.
    m_server->setInsideTransactionHookForTesting(m_insideTransaction);
    if (!m_server->isOpen())
        m_server->open();
    return *m_server;
}

bool OutboxSender::sendOne(const QuizRecord& record, QString& refusal)
{
    try {
        connected().send(record);
        return true;
    } catch (const ResultsServer::QuizRefused& refused) {
        refusal = refused.message();
        return false;
    }
}

OutboxSender::Report OutboxSender::deliver()
{
    Report report;
    if (m_stopped) {
        report.waiting = m_outbox.waitingCount();
        return report;
    }
    QString kept;
    try {
        // Connects even with nothing to send: at the program's start that
        // makes the tables, and says early when the server cannot be used.
        connected();
        for (const QString& file : m_outbox.waitingFiles()) {
            if (m_stopped)
                break;
            const QuizRecordReading reading = m_outbox.read(file);
            QString refusal = reading.problem;
            if (reading.record && sendOne(*reading.record, refusal)) {
                if (const QString stayed = m_outbox.remove(file); !stayed.isEmpty())
                    kept = stayed;
                ++report.sent;
                continue;
            }
            m_outbox.setAside(file, refusal);
            ++report.setAside;
        }
        // Then what the outbox could not keep: every one ended after the
        // files.
        for (const QuizRecord& record : m_outbox.heldInMemory()) {
            if (m_stopped)
                break;
            QString refusal = quizRecordProblem(record);
            if (refusal.isEmpty() && sendOne(record, refusal)) {
                m_outbox.release(record.quizId);
                ++report.sent;
                continue;
            }
            m_outbox.setAside(record, refusal);
            ++report.setAside;
        }
        report.problem = kept;
    } catch (const TrivoloError& error) {
        report.problem = error.message();
    } catch (const std::exception& error) {
        report.problem = QString::fromLocal8Bit(error.what());
    }
    // A connection per try: one left idle between quizzes could be dropped
    // by the server or the network unnoticed.
    if (m_server)
        m_server->close();
    report.waiting = m_outbox.waitingCount();
    return report;
}

void OutboxSender::sendWaiting()
{
    const Report report = deliver();
    m_outbox.noteProblem(report.problem);
    emit delivered(report.sent, report.waiting, report.problem);
}
