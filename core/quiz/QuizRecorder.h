#pragma once

#include "results/AnswersFile.h"
#include "results/ResultsLogLine.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <exception>
#include <functional>

class QuizSession;
class QuizSettings;

// Hands a finished quiz to the results server's outbox (a local file; it
// never waits on the network). Returns empty, or why the outbox could not
// keep the quiz.
using QuizOutboxHandOver = std::function<QString(const ResultsLogEntry& entry, const QList<AnswerRecord>& answers)>;

// Keeps a finished quiz, in one step that the main window calls as soon as
// the quiz is over and before it shows anything that waits for the candidate
// (the verdict box, an error box): the results log's line, the answers
// file's records and the quiz handed to the results server's outbox. So a
// program ended while the verdict is on show (a kiosk's logout, the machine
// switched off) leaves the quiz in all three.
//
// Each of the three is tried whatever became of the others: a log that
// cannot be written loses neither the answers nor the server's copy, and the
// other way round. What failed comes back for the window to tell:
// the log's error as the design reports it (the rest of the end of the quiz
// is abandoned), the answers file's error on its own, the outbox's problem to
// the room's teacher (the caller's status line), not in a box. The names go into all three as the log writes them:
// without control characters, cut where the line would pass its length.
class QuizRecorder {
public:
    struct Outcome {
        // The log's line as written (or as it would have been).
        ResultsLogEntry entry;
        // The results log could not be written (InOutError, a lock held too
        // long); null when it was, or when logging is off.
        std::exception_ptr logFailure;
        // The answers file could not be written; null otherwise.
        std::exception_ptr answersFailure;
        // Why the outbox could not keep the quiz; empty when it did or when
        // there is no results server.
        QString outboxProblem;

        // Both files failed with the same message (the folder they share is
        // gone): the log's report tells it for both.
        bool answersFailedAsTheLog() const;
    };

    // The settings are read at each quiz (the log's name, the answers
    // file's switch); outbox may be empty (no results server). The log's
    // forms are locale's.
    explicit QuizRecorder(
        const QuizSettings& settings, QuizOutboxHandOver outbox = {}, QLocale locale = QLocale::system());

    // The session's quiz is over (its end() is done): notes the end time and
    // keeps the quiz. Never throws.
    Outcome record(QuizSession& session) const;

    // Notes in the answers file that the quiz in progress is being left
    // unfinished (the window closes or the program exits during it); the
    // results log and the server get nothing of it. Does nothing when no quiz
    // is in progress, so it may be called on every close. Throws InOutError
    // when the answers file cannot be written.
    void recordLeft(const QuizSession& session) const;

private:
    QList<AnswerRecord> answersOf(const QuizSession& session, const ResultsLogEntry& entry, bool unfinished) const;
    // The answers file beside the log; empty when either is turned off.
    QString answersFile() const;

    const QuizSettings& m_settings;
    QuizOutboxHandOver m_outbox;
    QLocale m_locale;
};

// Appends the line of entry to the results log named in the settings, in the
// forms of locale; an empty name turns logging off. A log that cannot be
// written throws InOutError.
void Log_Quiz_Result(const QuizSettings& settings, const ResultsLogEntry& entry, const QLocale& locale);
