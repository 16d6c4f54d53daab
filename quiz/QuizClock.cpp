/*
 * Gives the current time through a replaceable clock, the system's by default.
 */
#include "quiz/QuizClock.h"

namespace {
QuizClock g_systemClock;
QuizClock* g_clock = &g_systemClock;
} // namespace

QDateTime QuizClock::now() const
{
    return QDateTime::currentDateTime();
}

QuizClock& quizClock()
{
    return *g_clock;
}

void setQuizClock(QuizClock* clock)
{
    // Null brings the system clock back. The pointer is not owned, so a clock set here must
    // outlive its use.
    g_clock = clock ? clock : &g_systemClock;
}
