#pragma once

class TMainForm1;
struct ScoreTexts;

// Writes the progress box and the score box of the main window.
void Show_Score(TMainForm1& window, const ScoreTexts& texts);
