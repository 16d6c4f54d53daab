/*
 * Moves quizzes from the outbox, or one handed over in memory, to the results server and reports
 * how it went. The slots wrap the two deliver methods: they store the problem text beside the
 * outbox and emit the totals. Both paths get their connection from connected(), which makes the
 * server object at first use and reopens it after a close.
 */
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

OutboxSender::Report OutboxSender::deliver()
{
    Report report;
    if (m_stopped) {
        report.waiting = m_outbox.waitingCount();
        return report;
    }
    try {
        // Connects even with nothing to send: at the program's start that
        // makes the tables, and says early when the server cannot be used.
        ResultsServer& server = connected();
        // The list is taken once: a quiz put in the outbox during the loop waits for the next try,
        // though the count at the end includes it.
        for (const QString& file : m_outbox.waitingFiles()) {
            if (m_stopped)
                break;
            const std::optional<QuizRecord> record = m_outbox.read(file);
            if (!record) {
                m_outbox.setAside(file);
                continue;
            }
            // Sending comes before removing. If the program ends between the two, the file is sent
            // again and the server recognises the quiz id; the other order could lose the quiz.
            server.send(*record);
            m_outbox.remove(file);
            ++report.sent;
        }
    } catch (const TrivoloError& error) {
        report.problem = error.message();
        // m_server is still null when the exception came from making it.
        if (m_server)
            m_server->close();
    } catch (const std::exception& error) {
        report.problem = QString::fromLocal8Bit(error.what());
        if (m_server)
            m_server->close();
    }
    // A connection per try: one left idle between quizzes could be dropped
    // by the server or the network unnoticed.
    if (m_server)
        m_server->close();
    report.waiting = m_outbox.waitingCount();
    return report;
}

OutboxSender::Report OutboxSender::deliverUnkept(const QByteArray& json)
{
    Report report;
    try {
        const std::optional<QuizRecord> record = quizRecordFromJson(json);
        if (record) {
            connected().send(*record);
            report.sent = 1;
        }
    } catch (const TrivoloError& error) {
        report.problem = error.message();
        if (m_server)
            m_server->close();
    }
    report.waiting = m_outbox.waitingCount();
    return report;
}

void OutboxSender::sendWaiting()
{
    const Report report = deliver();
    m_outbox.noteProblem(report.problem);
    emit delivered(report.sent, report.waiting, report.problem);
}

void OutboxSender::sendUnkept(const QByteArray& json)
{
    Report report = deliverUnkept(json);
    // The outbox follows only if the quiz from memory met no problem. With 1 sent here and 3 by
    // deliver(), the signal reports 4.
    if (report.problem.isEmpty()) {
        const Report rest = deliver();
        report.sent += rest.sent;
        report.waiting = rest.waiting;
        report.problem = rest.problem;
    }
    m_outbox.noteProblem(report.problem);
    emit delivered(report.sent, report.waiting, report.problem);
}
