#pragma once

#include "quiz/CountdownRules.h"

#include <QColor>

struct MainWindowControls;

// The answer countdown: the main window's one-second Question_Timer and the
// bar Question_Timer_Gauge, whose progress is the number of seconds left and
// whose maximum is the time limit of the question on show. The quiz session
// keeps the count; the bar shows it.

// Stops the timer and hides the bar; progress, maximum and colour stay.
void Stop_Countdown(const MainWindowControls& controls);

// With a limit of seconds above 0 (the session's, for the question whose
// choices have just come into view): a full lime bar shown and the timer
// running. Without one nothing starts.
void Start_Countdown(const MainWindowControls& controls, int seconds);

// The bar's fill colour.
QColor countdownColor(CountdownColour colour);
