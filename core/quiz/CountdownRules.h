#pragma once

// How the countdown bar shows the time left of a question.

enum class CountdownColour { Lime, Yellow, Red };

// The share of time left as a whole percentage, truncated; 0 when there is no
// limit to share (a maximum of 0 or less).
int countdownPercent(int secondsLeft, int secondsAllowed);

// Lime from 50 %, yellow from 25 %, red below.
CountdownColour countdownColour(int percentLeft);
