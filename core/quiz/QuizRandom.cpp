/*
 * Wraps one 64-bit Mersenne Twister engine that the quiz shares through quizRandom(); a script,
 * while set, answers in its place and leaves the engine's state alone.
 */
#include "quiz/QuizRandom.h"

#include <algorithm>
#include <chrono>

void QuizRandom::seed(quint64 value)
{
    m_engine.seed(value);
}

void QuizRandom::seedFromTimeOfDay()
{
    using namespace std::chrono;
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    // The remainder by 24 hours is the time since midnight UTC.
    const auto ofDay = duration_cast<nanoseconds>(sinceEpoch % hours(24));
    seed(static_cast<quint64>(ofDay.count()));
}

int QuizRandom::below(int n)
{
    if (n <= 0)
        return 0;
    if (m_script)
        return std::clamp(m_script(n), 0, n - 1);
    return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
}

void QuizRandom::setScriptForTesting(std::function<int(int)> script)
{
    m_script = std::move(script);
}

QuizRandom& quizRandom()
{
    static QuizRandom random;
    return random;
}
