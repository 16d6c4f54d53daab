#pragma once

#include "quiz/QuizReview.h"
#include "results/AnswersFile.h"

#include <QList>
#include <QLocale>

class QuizSession;
class ResultDates;

// The answers file's records of the session's quiz: one per question asked,
// in the order asked. A finished quiz has every question scored. An
// unfinished one (unfinished true) marks each record so, and the question
// left on show reads "quiz left"; a quiz left before its first question gets
// one record with no question, so the quiz is noted all the same.
QList<AnswerRecord> quizAnswerRecords(const QuizSession& session, bool unfinished);

// The records of the quiz a results log line tells of, from the candidate's
// records; logDate and logStart are the line's date and start fields as
// written. A record that names its line (logDate, logStart) belongs to it
// when both are the same texts, whatever regional settings wrote them and
// whatever the reader's. An older record, which does not, belongs to it when
// it started at the second of the day the start reads as and on a day the
// date can be in any order of its numbers, or the day before (the line has
// the date it was written, the end's); on any day when the date does not
// read. The last such quiz when there are several.
QList<AnswerRecord> quizOfLogLine(const QList<AnswerRecord>& candidateRecords, const QString& logDate,
    const QString& logStart, const ResultDates& dates);

// The review of a quiz from its records, as reviewOf gives it when the quiz
// ends: the answer chosen, "no answer", "time ran out" or, for the question
// on show when the quiz was left, "quiz left"; the score at the foot.
QuizReview reviewOfRecords(const QList<AnswerRecord>& records, const QLocale& locale);
