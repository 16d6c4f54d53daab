#pragma once

#include <QObject>
#include <memory>

class QuizSession;
class QuizSettings;
class ResultsUplink;
struct ResultsLogEntry;

// The main window's way to the results server the administrator's file
// names ([results] database=): each finished quiz goes to the outbox and on
// to the server off the window's thread; at the start it connects once,
// which makes the tables of a new database and sends what waits from an
// earlier run. Without that key it does nothing.
class ResultsServerLink : public QObject {
    Q_OBJECT
public:
    explicit ResultsServerLink(QObject* parent = nullptr);
    ~ResultsServerLink() override;

    // The quiz just ended. Never throws and never waits on the network: a
    // quiz the outbox cannot keep is reported in an error box and on the
    // standard error, and still sent from memory.
    void quizEnded(const QuizSettings& settings, const QuizSession& session, const ResultsLogEntry& entry);

    // Null without a server.
    ResultsUplink* uplink() const { return m_uplink.get(); }

private:
    std::unique_ptr<ResultsUplink> m_uplink;
};
