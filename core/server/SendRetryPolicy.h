#pragma once

#include <QtGlobal>
#include <optional>

// When to try again to send the quizzes that wait for the results server, so
// that a server back after an outage gets them while the room is idle: soon
// after the first failed try, then less and less often while the server
// stays away (kFirstDelayMilliseconds, doubled at each failed try up to
// kLongestDelayMilliseconds), and no more tries once nothing waits. Times are
// a monotonic clock's milliseconds, given by the caller; the main window's
// timer only asks (ResultsServerLink).
class SendRetryPolicy {
public:
    static constexpr qint64 kFirstDelayMilliseconds = 15 * 1000;
    static constexpr qint64 kLongestDelayMilliseconds = 10 * 60 * 1000;

    // firstDelay: the first delay, for a test that cannot wait for it.
    explicit SendRetryPolicy(qint64 firstDelay = kFirstDelayMilliseconds)
        : m_firstDelay(firstDelay)
    {
    }

    // A try has ended at now with waiting quizzes still waiting.
    void tried(qint64 now, int waiting);

    // When the next try is due; no value while nothing waits.
    std::optional<qint64> nextTryAt() const { return m_nextTryAt; }
    bool due(qint64 now) const { return m_nextTryAt && now >= *m_nextTryAt; }
    // The delay before the next try; 0 while nothing waits.
    qint64 delay() const { return m_delay; }

private:
    qint64 m_firstDelay;
    qint64 m_delay = 0;
    std::optional<qint64> m_nextTryAt;
};
