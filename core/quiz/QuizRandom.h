#pragma once

#include <QtGlobal>
#include <functional>
#include <random>

// The quiz's source of chance: which question comes next and where the right
// answer goes. Seeded from the time of day at every start of a quiz, so no two
// quizzes run alike.
class QuizRandom {
public:
    void seed(quint64 value);
    void seedFromTimeOfDay();

    // A whole number from 0 to n - 1, each equally likely; 0 when n is 0 or less.
    int below(int n);

    // Test seam: while set, below(n) answers script(n) (kept within 0..n-1)
    // instead of drawing. Pass {} to draw again.
    void setScriptForTesting(std::function<int(int)> script);

private:
    std::mt19937_64 m_engine;
    std::function<int(int)> m_script;
};

// The one the quiz uses.
QuizRandom& quizRandom();
