#include "quiz/QuizRecorder.h"

#include "quiz/QuizAnswers.h"
#include "quiz/QuizSession.h"
#include "settings/QuizSettings.h"
#include "settings/SettingsFile.h"
#include "util/FileUtils.h"
#include "util/TextUtils.h"
#include "util/TrivoloError.h"

#include <QCoreApplication>

namespace {

QString messageOf(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const TrivoloError& error) {
        return error.message();
    } catch (...) {
        return {};
    }
}

} // namespace

bool QuizRecorder::Outcome::answersFailedAsTheLog() const
{
    if (!logFailure || !answersFailure)
        return false;
    const QString message = messageOf(logFailure);
    return !message.isEmpty() && message == messageOf(answersFailure);
}

QuizRecorder::QuizRecorder(const QuizSettings& settings, QuizOutboxHandOver outbox, QLocale locale)
    : m_settings(settings)
    , m_outbox(std::move(outbox))
    , m_locale(std::move(locale))
{
}

QuizRecorder::Outcome QuizRecorder::record(QuizSession& session) const
{
    Outcome outcome;
    try {
        ResultsLogEntry entry = session.noteEndTime();
        // The name boxes drop control characters as they are typed or
        // pasted; a name that came another way is cleaned here all the same.
        entry.surname = withoutControlCharacters(entry.surname);
        entry.firstName = withoutControlCharacters(entry.firstName);
        outcome.entry = withNamesThatFit(entry, m_locale);
    } catch (...) {
        // Only running out of memory gets here: nothing can be written.
        outcome.logFailure = std::current_exception();
        return outcome;
    }
    const ResultsLogEntry& entry = outcome.entry;

    QList<AnswerRecord> answers;
    try {
        answers = answersOf(session, entry, false);
    } catch (...) {
        outcome.answersFailure = std::current_exception();
    }
    // The outbox first: a local file, the quiz's copy for the server, kept
    // even when the log's folder is gone.
    if (m_outbox) {
        try {
            outcome.outboxProblem = m_outbox(entry, answers);
        } catch (const std::exception& error) {
            outcome.outboxProblem = QString::fromLocal8Bit(error.what());
        } catch (...) {
            outcome.outboxProblem = QCoreApplication::translate("TApplication", "Unexpected error");
        }
    }
    try {
        Log_Quiz_Result(m_settings, entry, m_locale);
    } catch (...) {
        outcome.logFailure = std::current_exception();
    }
    if (!outcome.answersFailure) {
        try {
            const QString file = answersFile();
            if (!file.isEmpty())
                appendAnswerRecords(file, answers);
        } catch (...) {
            outcome.answersFailure = std::current_exception();
        }
    }
    return outcome;
}

void QuizRecorder::recordLeft(const QuizSession& session) const
{
    if (session.phase() == QuizSession::Phase::Waiting)
        return;
    const QString file = answersFile();
    if (file.isEmpty())
        return;
    ResultsLogEntry names;
    names.surname = withoutControlCharacters(session.surname());
    names.firstName = withoutControlCharacters(session.firstName());
    appendAnswerRecords(file, answersOf(session, names, true));
}

QList<AnswerRecord> QuizRecorder::answersOf(
    const QuizSession& session, const ResultsLogEntry& entry, bool unfinished) const
{
    QList<AnswerRecord> answers = quizAnswerRecords(session, unfinished);
    // A finished quiz names its log line by the line's own texts, so a
    // reader under other regional settings finds it.
    const QString date = unfinished ? QString() : logDate(entry.now.date(), m_locale);
    const QString start = unfinished ? QString() : logTimeOfDay(entry.start.time(), m_locale);
    for (AnswerRecord& answer : answers) {
        answer.surname = entry.surname;
        answer.firstName = entry.firstName;
        answer.logDate = date;
        answer.logStart = start;
    }
    return answers;
}

QString QuizRecorder::answersFile() const
{
    if (!m_settings.answersFile())
        return {};
    return answersFilePathBeside(resultsLogPath(m_settings));
}

void Log_Quiz_Result(const QuizSettings& settings, const ResultsLogEntry& entry, const QLocale& locale)
{
    const QString logName = resultsLogPath(settings);
    if (logName.isEmpty())
        return;
    // The append creates a missing log. An existing file is never emptied
    // first, not even one the program does not count as existing (a hidden
    // one), so no earlier line is lost.
    Append_Line_To_File(logName, resultsLogLine(entry, locale));
}
