#pragma once

#include <QString>

// The moments of a countdown that are spoken to a candidate who uses a screen
// reader: half time, 10 and 5 seconds left, and time up. Every other second
// passes in silence, so the announcements never drown the question.

// What to announce when a tick leaves secondsLeft of secondsAllowed, or an
// empty text when that second is no milestone. The start of a countdown (all
// the time left) is never one; a second that is two milestones at once (half
// of 20 is 10) is announced once.
QString countdownMilestone(int secondsAllowed, int secondsLeft);

// "7 seconds left", "1 second left": the countdown's value as spoken.
QString secondsLeftText(int secondsLeft);
