#pragma once

#include "quiz/QuizRecorder.h"
#include "server/SendRetryPolicy.h"

#include <QElapsedTimer>
#include <QObject>
#include <memory>

class QLabel;
class QTimer;
class QuizSettings;
class ResultsUplink;

// The main window's way to the results server the administrator's file
// names ([results] database=): each finished quiz goes to the outbox and on
// to the server off the window's thread; at the start it connects once,
// which makes the tables of a new database and sends what waits from an
// earlier run; while quizzes wait, it tries again on a timer, less and less
// often (SendRetryPolicy). The quizzes waiting or set aside are told to the
// room's teacher in a line at the right of the menu bar (Server_Status_Label),
// whose tooltip says why, out of the candidate's way: the candidate is never
// told about the server. Without that key it does nothing.
class ResultsServerLink : public QObject {
    Q_OBJECT
public:
    // parent is the main window, whose menu bar gets the status line.
    explicit ResultsServerLink(QObject* parent = nullptr);
    ~ResultsServerLink() override;

    // Connects, once, to the server at url (the administrator's address, see
    // resultsDatabaseUrl); an empty url leaves the link doing nothing. The
    // quizzes go as taken in room (resultsRoom).
    void connectTo(const QString& url, const QString& room);

    // The quiz recorder's way to the outbox: keeps each finished quiz there
    // and starts sending. Never throws, never waits on the network and shows
    // no box: a quiz the outbox cannot keep waits in memory, counted in the
    // status line, and the reason goes to the standard error (it is the room
    // teacher's to know, never the candidate's). Empty without a server
    // (before connectTo, too). The settings must outlive it.
    QuizOutboxHandOver outboxHandOver(const QuizSettings& settings);

    // Null without a server.
    ResultsUplink* uplink() const { return m_uplink.get(); }
    // The status line and the retry timer; null without a server.
    QLabel* statusLabel() const { return m_statusLabel; }
    QTimer* retryTimer() const { return m_retryTimer; }
    const SendRetryPolicy& retryPolicy() const { return m_retry; }

    // Test seam: the first delay of the links made from now on (0: the
    // policy's own).
    static void setFirstRetryDelayForTesting(int milliseconds);

private:
    void delivered(int waiting);
    void retry();
    void showStatus();

    std::unique_ptr<ResultsUplink> m_uplink;
    QString m_room;
    SendRetryPolicy m_retry;
    QElapsedTimer m_clock;
    // The last reason written to the standard error.
    QString m_toldProblem;
    QTimer* m_retryTimer = nullptr;
    QLabel* m_statusLabel = nullptr;
};
