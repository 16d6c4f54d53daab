#pragma once

#include "server/Outbox.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class ResultsServer;

// Sends the outbox to the results server, oldest quiz first (the files, then
// the quizzes held in memory), each removed once the server has it. A quiz
// that cannot be sent as it is (a file that does not read, a quiz the server
// refuses for what it holds) is set aside with its reason and the next one
// goes; at a server that is away (down, unreachable, closed to the program,
// too slow) it stops, so the order holds, and tries again when asked next.
// Lives on the sending thread, where it makes its own connection.
class OutboxSender : public QObject {
    Q_OBJECT
public:
    struct Report {
        int sent = 0;
        int waiting = 0;
        // Quizzes set aside by this try.
        int setAside = 0;
        // Why the last try stopped (or a sent quiz's file stayed); empty
        // when everything went.
        QString problem;
    };

    OutboxSender(QString serverUrl, QString outboxFolder);
    ~OutboxSender() override;

    // Connects, sends what waits, and closes, now, on the calling thread.
    Report deliver();

    // Asked from any thread: no quiz after the one being sent, no try after
    // this one.
    void stop() { m_stopped = true; }

    // Test seam: called inside each quiz's transaction, after its row.
    void setInsideTransactionHookForTesting(std::function<void()> hook) { m_insideTransaction = std::move(hook); }

public slots:
    void sendWaiting();

signals:
    void delivered(int sent, int waiting, const QString& problem);

private:
    ResultsServer& connected();
    // Sends one quiz; false when the server refused it for what it holds
    // (then it is set aside). Throws for a server that is away.
    bool sendOne(const QuizRecord& record, QString& refusal);

    QString m_serverUrl;
    Outbox m_outbox;
    std::unique_ptr<ResultsServer> m_server;
    std::function<void()> m_insideTransaction;
    std::atomic<bool> m_stopped { false };
};
