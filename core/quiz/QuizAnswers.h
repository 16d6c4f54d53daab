#pragma once

#include "quiz/QuizReview.h"
#include "results/AnswersFile.h"

#include <QList>
#include <QLocale>

class QuizSession;
class QuizSettings;

// The answers file's records of the session's quiz: one per question asked,
// in the order asked. A finished quiz has every question scored. An
// unfinished one (unfinished true) marks each record so, and the question
// left on show reads "quiz left"; a quiz left before its first question gets
// one record with no question, so the quiz is noted all the same.
QList<AnswerRecord> quizAnswerRecords(const QuizSession& session, bool unfinished);

// Adds the records of the quiz just ended to the answers file beside the
// results log, in one write. Nothing is written when the results log is
// turned off (an empty name) or the answers file is (its setting). Throws
// InOutError as the results log's append does.
void Log_Quiz_Answers(const QuizSettings& settings, const QuizSession& session);

// Notes in the answers file that the quiz in progress is being left
// unfinished (the window closes or the program exits during it); the results
// log gets no line for it. Does nothing when no quiz is in progress, so it
// may be called on every close. Throws InOutError as above.
void Log_Unfinished_Quiz(const QuizSettings& settings, const QuizSession& session);

// The records of the quiz a results log line tells of: the candidate's
// records whose start is at startSecond of the day, on the line's day or the
// day before (the line has the date it was written, the end's); the last such
// quiz when there are several; any day when day is not known (below 0).
QList<AnswerRecord> quizOfLogLine(const QList<AnswerRecord>& candidateRecords, qint64 day, int startSecond);

// The review of a quiz from its records, as reviewOf gives it when the quiz
// ends: the answer chosen, "no answer", "time ran out" or, for the question
// on show when the quiz was left, "quiz left"; the score at the foot.
QuizReview reviewOfRecords(const QList<AnswerRecord>& records, const QLocale& locale);
