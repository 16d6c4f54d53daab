#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <functional>

// The best of repetitions runs of run, in milliseconds; before, when given,
// runs ahead of each timed run and is not counted. The benchmarks report the
// best run, which the machine's other work disturbs least.
inline double bestMs(int repetitions, const std::function<void()>& run, const std::function<void()>& before = {})
{
    double best = 1e300;
    for (int i = 0; i < repetitions; ++i) {
        if (before)
            before();
        QElapsedTimer clock;
        clock.start();
        run();
        best = std::min(best, clock.nsecsElapsed() / 1e6);
    }
    return best;
}
