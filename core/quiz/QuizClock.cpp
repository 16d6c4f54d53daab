#include "quiz/QuizClock.h"

#include <QElapsedTimer>

namespace {

QuizClock* g_replacement = nullptr;

// Hands each reading on to the replacement while one is set, so whoever holds
// the program's clock sees a replacement put in place after it took hold.
class ProgramClock final : public QuizClock {
public:
    QDateTime now() const override { return g_replacement ? g_replacement->now() : QuizClock::now(); }
    qint64 steadyMilliseconds() const override
    {
        return g_replacement ? g_replacement->steadyMilliseconds() : QuizClock::steadyMilliseconds();
    }
};

} // namespace

QDateTime QuizClock::now() const
{
    return QDateTime::currentDateTime();
}

qint64 QuizClock::steadyMilliseconds() const
{
    // QElapsedTimer reads the monotonic clock where the system has one.
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

QuizClock& quizClock()
{
    static ProgramClock clock;
    return clock;
}

void setQuizClock(QuizClock* clock)
{
    // The program's own clock in its own place would only ask itself.
    g_replacement = clock == &quizClock() ? nullptr : clock;
}
