#pragma once

#include "server/Outbox.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class ResultsServer;

// Sends the outbox to the results server, oldest quiz first, each removed
// once the server has it; it stops at the first quiz the server does not
// take, so the order holds, and tries again when asked next. Lives on the
// sending thread, where it makes its own connection.
class OutboxSender : public QObject {
    Q_OBJECT
public:
    struct Report {
        int sent = 0;
        int waiting = 0;
        // Why the last try stopped; empty when everything went.
        QString problem;
    };

    OutboxSender(QString serverUrl, QString outboxFolder);
    ~OutboxSender() override;

    // Connects, sends what waits, and closes, now, on the calling thread.
    Report deliver();
    // A quiz that the outbox could not keep, sent from memory (once).
    Report deliverUnkept(const QByteArray& json);

    // Asked from any thread: no quiz after the one being sent, no try after
    // this one.
    void stop() { m_stopped = true; }

    // Test seam: called inside each quiz's transaction, after its row.
    void setInsideTransactionHookForTesting(std::function<void()> hook) { m_insideTransaction = std::move(hook); }

public slots:
    void sendWaiting();
    void sendUnkept(const QByteArray& json);

signals:
    void delivered(int sent, int waiting, const QString& problem);

private:
    ResultsServer& connected();

    QString m_serverUrl;
    Outbox m_outbox;
    std::unique_ptr<ResultsServer> m_server;
    std::function<void()> m_insideTransaction;
    std::atomic<bool> m_stopped { false };
};
