#pragma once

#include "util/GivenUpThreads.h"

#include <QObject>
#include <QString>
#include <QThread>

class OutboxSender;
struct QuizRecord;

// The way of finished quizzes to the results server. A quiz is first kept in
// the outbox (a local file, the only work done on the caller's thread; held
// in memory when the outbox cannot take it), then the sender, on a thread of
// its own with its own connection, sends what waits. So a quiz never waits on
// the network, and a quiz the server does not take now stays in the outbox
// until it does: at the next quiz, the next start, or the next try the caller
// asks for while quizzes wait (sendWaiting, see SendRetryPolicy).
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
    // could not keep it: then the quiz waits in memory, counted among the
    // waiting, until the server or the outbox takes it or the program ends.
    // The text is for the log and the room's teacher, not the candidate.
    QString submit(const QuizRecord& record);
    // Starts sending what waits.
    void sendWaiting();

    // The quizzes waiting now, in the outbox and in memory.
    int waitingCount() const;
    const QString& outboxFolder() const { return m_outboxFolder; }
    // Why the last try stopped, or why the outbox could not keep the last
    // quiz; empty when all went well.
    const QString& problem() const { return m_problem; }
    // Why the outbox could not keep the last quiz; empty once it could.
    const QString& keepProblem() const { return m_keepProblem; }
    // A try is under way or asked for.
    bool busy() const { return m_pending > 0 || m_sendAgain; }

signals:
    // After each try of the sender.
    void delivered(int sent, int waiting, const QString& problem);

    // To the sender's thread.
    void sendWaitingRequested();

private:
    QString m_outboxFolder;
    QThread* m_thread;
    OutboxSender* m_sender = nullptr;
    QString m_problem;
    QString m_keepProblem;
    int m_pending = 0;
    bool m_sendAgain = false;
};
