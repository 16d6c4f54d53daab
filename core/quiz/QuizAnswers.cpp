#include "quiz/QuizAnswers.h"

#include "quiz/QuizSession.h"
#include "settings/QuizSettings.h"
#include "settings/SettingsFile.h"

namespace {

QString placeText(const AskedQuestion& question, int place)
{
    return place >= 1 && place <= question.choices.size() ? question.choices.at(place - 1) : QString();
}

AnswerOutcome outcomeOf(const AskedQuestion& question)
{
    if (!question.scored)
        return AnswerOutcome::QuizLeft;
    if (question.answered())
        return question.right() ? AnswerOutcome::Right : AnswerOutcome::Wrong;
    return question.timedOut ? AnswerOutcome::TimeRanOut : AnswerOutcome::NoAnswer;
}

void appendFor(const QuizSettings& settings, const QuizSession& session, bool unfinished)
{
    if (!settings.answersFile())
        return;
    const QString file = answersFilePathBeside(resultsLogPath(settings));
    if (file.isEmpty())
        return;
    appendAnswerRecords(file, quizAnswerRecords(session, unfinished));
}

} // namespace

QList<AnswerRecord> quizAnswerRecords(const QuizSession& session, bool unfinished)
{
    AnswerRecord common;
    common.start = session.quizState().Quiz_Start_Time;
    common.surname = session.surname();
    common.firstName = session.firstName();
    common.bankFile = session.bank().sourceFile;
    common.bankHash = session.bank().contentHash;
    common.unfinished = unfinished;

    QList<AnswerRecord> records;
    for (const AskedQuestion& question : session.askedQuestions()) {
        AnswerRecord record = common;
        record.questionNumber = question.bankIndex + 1;
        record.questionText = question.questionText;
        record.outcome = outcomeOf(question);
        if (question.answered())
            record.chosen = placeText(question, question.chosenPlace);
        record.rightAnswer = placeText(question, question.rightPlace);
        record.pointsEarned = question.pointsEarned;
        record.pointsPossible = question.pointsPossible;
        record.milliseconds = question.milliseconds;
        records.append(record);
    }
    if (records.isEmpty() && unfinished) {
        AnswerRecord left = common;
        left.outcome = AnswerOutcome::QuizLeft;
        records.append(left);
    }
    return records;
}

void Log_Quiz_Answers(const QuizSettings& settings, const QuizSession& session)
{
    appendFor(settings, session, false);
}

void Log_Unfinished_Quiz(const QuizSettings& settings, const QuizSession& session)
{
    if (session.phase() == QuizSession::Phase::Waiting)
        return;
    appendFor(settings, session, true);
}
