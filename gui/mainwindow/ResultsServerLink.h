#pragma once

#include "quiz/QuizRecorder.h"

#include <QObject>
#include <memory>

class QuizSettings;
class ResultsUplink;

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

    // The quiz recorder's way to the outbox: keeps each finished quiz there
    // and starts sending; a quiz the outbox cannot keep is told on the
    // standard error at once and still sent from memory. Never waits on the
    // network. Empty without a server. The settings must outlive it.
    QuizOutboxHandOver outboxHandOver(const QuizSettings& settings);
    // Tells the candidate, in an error box, why the outbox could not keep
    // the quiz (QuizRecorder::Outcome::outboxProblem).
    static void reportOutboxProblem(const QString& problem);

    // Null without a server.
    ResultsUplink* uplink() const { return m_uplink.get(); }

private:
    std::unique_ptr<ResultsUplink> m_uplink;
};
