#pragma once

#include <QString>

class QuizSettings;
class TMemo;

// Puts a question's text into the question area under its blank first line:
// whole when the settings' letter delay is 0, else one letter at a time with
// a pause of the letter delay after each, the delay read afresh for every
// pause. Returns when the whole text is shown.
void Show_Question_Text(TMemo* questionArea, const QuizSettings& settings, const QString& text);

// Waits at least milliseconds on a monotonic clock, so setting the system
// clock neither stalls nor skips a pause. The window stays responsive: the
// wait runs a local event loop, woken by a precise timer, and so uses next to
// no processor time. Pending events are processed at least once, even for 0.
void Delay_Millisec(int milliseconds);
