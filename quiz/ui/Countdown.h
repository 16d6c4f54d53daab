#pragma once

#include "quiz/CountdownRules.h"

#include <QColor>

// The answer countdown: the main window's one-second Question_Timer and the
// bar Question_Timer_Gauge, whose progress is the number of seconds left and
// whose maximum is the time limit of the question on show.

// Stops the timer and hides the bar; progress, maximum and colour stay.
void Stop_Countdown();

// With a limit (maximum above 0): a full lime bar shown and the timer running.
// Without one nothing starts.
void Start_Countdown();

// The bar's fill colour.
QColor countdownColor(CountdownColour colour);
