#pragma once

#include <QDateTime>

// Where the quiz reads the date and time: when a quiz starts and ends, and the
// date of its results log line. Tests put a clock of their own in its place.
class QuizClock {
public:
    virtual ~QuizClock() = default;
    // The local date and time; the system clock unless replaced.
    virtual QDateTime now() const;
};

// The program's clock: the system clock, or the one put in its place. The
// reference stays the same, so a holder (the quiz session) reads the
// replacement too.
QuizClock& quizClock();
// Puts a clock in the system clock's place (nullptr: the system clock again).
// Not owned.
void setQuizClock(QuizClock* clock);
