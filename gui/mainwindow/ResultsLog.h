#pragma once

class QuizSettings;
struct ResultsLogEntry;

// Appends the line of the quiz just ended to the results log named in the
// settings, in the forms of the user's regional settings; an empty name turns
// logging off. A log that cannot be written throws InOutError, which abandons
// the rest of the end of the quiz.
void Log_Quiz_Result(const QuizSettings& settings, const ResultsLogEntry& entry);
