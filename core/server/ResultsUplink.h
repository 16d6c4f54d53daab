#pragma once

#include "util/GivenUpThreads.h"

#include <QObject>
#include <QString>
#include <QThread>

class OutboxSender;
struct QuizRecord;

// The way of finished quizzes to the results server. A quiz is first kept in
// the outbox (a local file, the only work done on the caller's thread), then
// the sender, on a thread of its own with its own connection, sends what
// waits. So a quiz never waits on the network, and a quiz the server does not
// take now stays in the outbox until it does: at the next quiz, or the next
// start (sendWaiting).
class ResultsUplink : public QObject {
    Q_OBJECT
public:
    ResultsUplink(const QString& serverUrl, const QString& outboxFolder, QObject* parent = nullptr);
    // Waits for the sender's try under way at most kLeaveWaitMilliseconds,
    // so that leaving the program never waits on the network; a try still
    // blocked then is given up (its thread ends on its own when the
    // connection's timeouts run out, and no more tries follow). What is not
    // sent stays in the outbox, for the next start; a quiz the server did
    // take meanwhile is sent again then and kept once, by its quiz id.
    // (GivenUpThreads counts it meanwhile.)
    ~ResultsUplink() override;
    static constexpr int kLeaveWaitMilliseconds = GivenUpThreads::kLeaveWaitMilliseconds;

    // Keeps the quiz and starts sending. Returns empty, or why the outbox
    // could not keep it (then the quiz is still sent from memory, once).
    QString submit(const QuizRecord& record);
    // Starts sending what waits.
    void sendWaiting();

    // The quizzes in the outbox now.
    int waitingCount() const;
    // Why the last try stopped, or why the outbox could not keep the last
    // quiz; empty when all went well.
    const QString& problem() const { return m_problem; }
    // A try is under way or asked for.
    bool busy() const { return m_pending > 0 || m_sendAgain; }

signals:
    // After each try of the sender.
    void delivered(int sent, int waiting, const QString& problem);

    // To the sender's thread.
    void sendWaitingRequested();
    void sendUnkeptRequested(const QByteArray& json);

private:
    QString m_outboxFolder;
    QThread* m_thread;
    OutboxSender* m_sender = nullptr;
    QString m_problem;
    QString m_keepProblem;
    int m_pending = 0;
    bool m_sendAgain = false;
};
