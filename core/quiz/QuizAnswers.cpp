#include "quiz/QuizAnswers.h"

#include "quiz/QuizSession.h"
#include "results/ResultDates.h"
#include "results/ResultsLogLine.h"

#include <QCoreApplication>

namespace {

// The outcome as a review shows it; the answers file keeps answerOutcomeText().
QString shownOutcomeText(AnswerOutcome outcome)
{
    switch (outcome) {
    case AnswerOutcome::Right:
        return QCoreApplication::translate("QuizAnswers", "right");
    case AnswerOutcome::Wrong:
        return QCoreApplication::translate("QuizAnswers", "wrong");
    case AnswerOutcome::NoAnswer:
        return QCoreApplication::translate("QuizAnswers", "no answer");
    case AnswerOutcome::TimeRanOut:
        return QCoreApplication::translate("QuizAnswers", "time ran out");
    case AnswerOutcome::QuizLeft:
        return QCoreApplication::translate("QuizAnswers", "quiz left");
    }
    return {};
}

QString placeText(const AskedQuestion& question, int place)
{
    // Places count from 1 while the list counts from 0; place 0 and a place past the end give an
    // empty text.
    return place >= 1 && place <= question.choices.size() ? question.choices.at(place - 1) : QString();
}

AnswerOutcome outcomeOf(const AskedQuestion& question)
{
    // This comes first because an unscored question has no result yet, and the tests below would
    // give it one.
    if (!question.scored)
        return AnswerOutcome::QuizLeft;
    // A choice checked when the countdown ended is judged like any other, so TimeRanOut is left
    // for questions without an answer.
    if (question.answered())
        return question.right() ? AnswerOutcome::Right : AnswerOutcome::Wrong;
    return question.timedOut ? AnswerOutcome::TimeRanOut : AnswerOutcome::NoAnswer;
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
        // The bank index counts from 0, the record's number from 1: index 0 is written as question
        // 1.
        record.questionNumber = question.bankIndex + 1;
        record.questionText = question.questionText;
        record.outcome = outcomeOf(question);
        if (question.answered())
            record.chosen = placeText(question, question.chosenPlace);
        record.rightAnswer = placeText(question, question.rightPlace);
        record.pointsEarned = question.pointsEarned;
        record.pointsPossible = question.pointsPossible;
        record.milliseconds = question.milliseconds;
        record.timedOut = question.timedOut;
        record.picture = question.pictureFile;
        records.append(record);
    }
    if (records.isEmpty() && unfinished) {
        AnswerRecord left = common;
        left.outcome = AnswerOutcome::QuizLeft;
        records.append(left);
    }
    return records;
}

QList<AnswerRecord> quizOfLogLine(const QList<AnswerRecord>& candidateRecords, const QString& logDate,
    const QString& logStart, const ResultDates& dates)
{
    const QList<qint64> days = dates.possibleDays(logDate);
    const int startSecond = dates.secondOfDay(logStart);
    const auto olderRecordFits = [&](const AnswerRecord& record) {
        if (record.start.time().msecsSinceStartOfDay() / 1000 != startSecond)
            return false;
        const qint64 startDay = record.start.date().toJulianDay();
        return days.isEmpty() || days.contains(startDay) || days.contains(startDay + 1);
    };
    QList<AnswerRecord> quiz;
    QDateTime chosen;
    for (const AnswerRecord& record : candidateRecords) {
        const bool namesItsLine = !record.logDate.isEmpty() || !record.logStart.isEmpty();
        const bool fits
            = namesItsLine ? record.logDate == logDate && record.logStart == logStart : olderRecordFits(record);
        if (!fits)
            continue;
        // The records of one quiz follow one another; a later quiz at the
        // same time of day takes the place of an earlier one.
        if (record.start != chosen) {
            chosen = record.start;
            quiz.clear();
        }
        quiz.append(record);
    }
    return quiz;
}

QuizReview reviewOfRecords(const QList<AnswerRecord>& records, const QLocale& locale)
{
    QuizReview review;
    int number = 0;
    int earned = 0;
    int possible = 0;
    for (const AnswerRecord& record : records) {
        // A record that only notes a quiz left before its first question makes no row, but its
        // unfinished mark still reaches the foot.
        if (record.questionNumber <= 0)
            continue;
        ++number;
        QuizReviewRow row;
        row.number = QString::number(number);
        row.question = record.questionText;
        switch (record.outcome) {
        case AnswerOutcome::Right:
        case AnswerOutcome::Wrong:
            row.chosen = record.chosen;
            break;
        default:
            row.chosen = shownOutcomeText(record.outcome);
        }
        row.right = record.rightAnswer;
        //: Points earned of the points the question could give
        row.points = QCoreApplication::translate("QuizAnswers", "%1 of %2")
                         .arg(record.pointsEarned)
                         .arg(record.pointsPossible);
        row.seconds = logSecondsTaken(record.milliseconds, locale);
        // A question left on show was never scored, so its points stay out: 2 of 3 earned before
        // it remains 66%, whatever it was worth.
        if (record.outcome != AnswerOutcome::QuizLeft) {
            earned += record.pointsEarned;
            possible += record.pointsPossible;
        }
        review.rows.append(row);
    }
    const int percent = possible > 0 ? static_cast<int>(qint64(earned) * 100 / possible) : 0;
    // The first record is enough to ask, since quizAnswerRecords() marks all records of a quiz
    // alike.
    const bool unfinished = !records.isEmpty() && records.front().unfinished;
    review.foot
        = (unfinished ? QCoreApplication::translate(
               "QuizAnswers", "Score: %1 of %n points, %2% (left unfinished)", nullptr, possible)
                      : QCoreApplication::translate("QuizAnswers", "Score: %1 of %n points, %2%", nullptr, possible))
              .arg(earned)
              .arg(percent);
    return review;
}
