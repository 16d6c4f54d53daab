#pragma once

#include "quiz/QuestionBank.h"

#include <optional>

class QuizSettings;
struct MainWindowControls;

// Reads the question bank named in settings afresh (see loadBank), shows its
// lines in the main window's hidden lists and returns it, with the busy cursor
// shown meanwhile. When questions of a GIFT or Aiken
// bank were skipped, an information box says how many and why before the
// quiz begins.
// Returns nothing after telling the user, in an error box, that the bank has
// no questions or not as many answer lines as question lines. A file that
// cannot be opened or is too large, and a bad number, throw TrivoloError; the
// cursor is restored on every path.
std::optional<QuestionBank> Load_Question_Bank(const MainWindowControls& controls, const QuizSettings& settings);
