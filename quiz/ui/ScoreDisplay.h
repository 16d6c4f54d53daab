#pragma once

// Writes the progress box and the score box of the main window from
// QuizState (see scoreTexts); rightAfterScoring when an answer has just been
// scored.
void Show_Score(bool rightAfterScoring);
