#pragma once

#include <QtGlobal>
#include <vector>

// What the quiz keeps about each question of the loaded bank, in bank order:
// whether it has been asked in the current quiz, its time limit and its
// weighting. Filled by the bank loader; the quiz session keeps
// them as its QuestionInfoTable, which the draw reads and marks.
struct QuestionInfo {
    quint8 Asked = 0;
    // Seconds allowed for the answer; 0 is no limit.
    quint8 Time_Allowed = 0;
    // Points a right answer earns.
    quint8 Weighting = 0;
};

// The table has at least this many records; a larger bank gets one record per
// question, so every question that can be drawn has one.
inline constexpr int kQuestionInfoRecords = 1000;

// A table for a bank of questionCount questions: every record unasked, with the
// low 8 bits of the two defaults.
std::vector<QuestionInfo> initialQuestionInfo(int questionCount, int defaultTimeAllowed, int defaultWeighting);
