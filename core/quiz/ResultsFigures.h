#pragma once

#include "quiz/QuizRules.h"

#include <QString>
#include <array>
#include <vector>

// The figures the results window shows of the rows on view: how many quizzes,
// the mean and median percentage, and how the percentages fall in the bands
// the verdicts use.
struct ResultsFigures {
    // Quizzes counted; a line cut before its percentage is not among them.
    int count = 0;
    double mean = 0;
    double median = 0;
    // Quizzes in each verdict band, best band first (see verdictBandOf).
    std::array<int, kVerdictBands> inBand {};

    // The share (0..1) of quizzes at or above band: the perfect scores for
    // band 0, 85 % or more for band 1, … everyone for the last band.
    double shareAtOrAbove(int band) const;
};

// The figures of a list of percentages (in any order).
ResultsFigures resultsFigures(std::vector<int> percentages);

// The results window's count of the rows on view: "9 rows", "1 row", or, while
// a filter hides some, "2 of 9 rows" ("0 of 1 row").
QString rowCountText(int shown, int all);
