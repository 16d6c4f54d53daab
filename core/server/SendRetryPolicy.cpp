/*
 * Turns each try's outcome into the next due time.
 */
#include "server/SendRetryPolicy.h"

#include <algorithm>

void SendRetryPolicy::tried(qint64 now, int waiting)
{
    if (waiting <= 0) {
        m_delay = 0;
        m_nextTryAt.reset();
        return;
    }
    // By default 15, 30, 60, 120, 240, 480, then 600 seconds.
    m_delay = m_delay == 0 ? m_firstDelay : std::min(m_delay * 2, kLongestDelayMilliseconds);
    m_nextTryAt = now + m_delay;
}
