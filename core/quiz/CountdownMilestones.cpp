#include "quiz/CountdownMilestones.h"

QString countdownMilestone(int secondsAllowed, int secondsLeft)
{
    if (secondsAllowed <= 0 || secondsLeft < 0 || secondsLeft >= secondsAllowed)
        return {};
    if (secondsLeft == 0)
        return QStringLiteral("Time is up");
    // Half time is the first second at which at least half the time is gone.
    const bool halfTime = secondsLeft == secondsAllowed / 2;
    if (halfTime)
        return QStringLiteral("Half time: ") + secondsLeftText(secondsLeft);
    if (secondsLeft == 10 || secondsLeft == 5)
        return secondsLeftText(secondsLeft);
    return {};
}

QString secondsLeftText(int secondsLeft)
{
    return secondsLeft == 1 ? QStringLiteral("1 second left") : QStringLiteral("%1 seconds left").arg(secondsLeft);
}
