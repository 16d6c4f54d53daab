#pragma once

#include "results/AnswersFile.h"
#include "server/QuizRecord.h"
#include "server/ServerAddress.h"
#include "util/TrivoloError.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <functional>

// One connection to the results server, through Qt's SQL module and its
// PostgreSQL driver. A connection belongs to the thread that made it: the
// sender makes its own on its thread.
//
// Every call throws TrivoloError with a line the administrator can act on
// (the server cannot be reached, the role may not insert, ...). Connecting
// gives up after kTimeoutSeconds, and so does every statement. A peer that
// goes silent in the middle (the network lost, the server's machine gone)
// is noticed within seconds too, on both ends of the connection: what is
// sent and not acknowledged for kTimeoutSeconds ends it (TCP's user
// timeout), and so do kKeepaliveProbes unanswered keepalive probes, one a
// second after kTimeoutSeconds of silence. Without them a send would wait
// until TCP gives up, minutes later, and the server would keep a dead
// session's half quiz, and its locks, as long.
class ResultsServer {
    Q_DECLARE_TR_FUNCTIONS(ResultsServer)

public:
    static constexpr int kTimeoutSeconds = 5;
    static constexpr int kKeepaliveProbes = 3;

    explicit ResultsServer(ServerAddress address);
    ~ResultsServer();
    ResultsServer(const ResultsServer&) = delete;
    ResultsServer& operator=(const ResultsServer&) = delete;

    // Connects, then brings the tables up to the program's schema (creating
    // them in an empty database), under a lock so that machines starting at
    // once do it one at a time. A role that may only insert and read needs
    // no more when the tables are there.
    void open();
    bool isOpen() const;
    void close();

    // The server refused a quiz for what it holds (a value out of its range,
    // a text it cannot store), not for being away or closed to the program:
    // sent again, it would be refused again.
    class QuizRefused : public TrivoloError {
    public:
        using TrivoloError::TrivoloError;
    };

    // The quiz's row and its answers' rows, in one transaction: all of them
    // or none. A quiz the server already has (the same id) is left as it is.
    // Returns false when it was already there. The values travel as the
    // statements' parameters, never in their text. Throws QuizRefused for a
    // quiz refused for what it holds, TrivoloError for any other failure.
    bool send(const QuizRecord& record);

    // The quizzes the server holds (without their answers), oldest end
    // first; only those of that machine and that bank where given.
    QList<QuizRecord> quizzes(const QString& machine = {}, const QString& bank = {});

    // Every question asked in the quizzes the server holds, as the answers
    // file's records (unfinished never: only finished quizzes are sent),
    // each with its quiz's id: the quizzes oldest end first, each one's
    // questions in the order asked; only those of that machine and that bank
    // where given. The rows come one at a time, so a school's years of
    // answers are never all held at once.
    void answers(const QString& machine, const QString& bank,
        const std::function<void(const QString& quizId, const AnswerRecord& record)>& each);

    // The schema version the database holds; 0 before any.
    int schemaVersion();

    // Whether the connection's role may add quizzes (call trivolo.add_quiz)
    // and read the results. Throws TrivoloError when the server cannot say.
    struct Rights {
        bool addQuizzes = false;
        bool readResults = false;
    };
    Rights rights();

    const ServerAddress& address() const { return m_address; }

    // Test seam: called inside the transaction, after the quiz's row.
    void setInsideTransactionHookForTesting(std::function<void()> hook) { m_insideTransaction = std::move(hook); }

private:
    void migrate();

    ServerAddress m_address;
    QString m_connectionName;
    std::function<void()> m_insideTransaction;
};
