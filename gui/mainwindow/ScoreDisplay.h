#pragma once

struct MainWindowControls;
struct ScoreTexts;

// Writes the progress box and the score box of the main window.
void Show_Score(const MainWindowControls& controls, const ScoreTexts& texts);
