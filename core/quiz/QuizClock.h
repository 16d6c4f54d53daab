#pragma once

#include <QDateTime>

// Where the quiz reads the time: the wall clock for when a quiz starts and
// ends and the date of its results log line, a steady clock for how long it
// and each answer took. Tests put a clock of their own in its place.
class QuizClock {
public:
    virtual ~QuizClock() = default;
    // The local date and time; the system clock unless replaced.
    virtual QDateTime now() const;
    // Milliseconds on a clock that only ever goes forward, from a point of
    // its own: only differences mean anything. Setting the system clock back
    // or forward (by hand, or by time synchronisation) does not move it, so
    // a time taken is never negative nor an hour too long.
    virtual qint64 steadyMilliseconds() const;
};

// The program's clock: the system clock, or the one put in its place. The
// reference stays the same, so a holder (the quiz session) reads the
// replacement too.
QuizClock& quizClock();
// Puts a clock in the system clock's place (nullptr: the system clock again).
// Not owned.
void setQuizClock(QuizClock* clock);
