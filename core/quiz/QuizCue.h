#pragma once

#include <QString>

// The sound cues of a quiz. The quiz says which one belongs to an event; the
// window plays it (when sounds are on and the file is there).
enum class QuizCue {
    None,
    // The program's window first gets the focus.
    Roar,
    // Start Quiz pressed without both names.
    NamesMissing,
    // A quiz has started.
    Start,
    // The answer scored was right, wrong, or not given.
    Right,
    Wrong,
    Unanswered,
    // The last answer of the quiz has been scored.
    End,
    // A second of a countdown has gone.
    Tick,
};

// The cue's wave file, a bare name looked for in the current directory;
// empty for None.
QString cueFileName(QuizCue cue);
