#include "quiz/CountdownMilestones.h"

#include <QCoreApplication>
#include <algorithm>

QString countdownMilestone(int secondsAllowed, int secondsLeft)
{
    if (secondsAllowed <= 0 || secondsLeft < 0 || secondsLeft >= secondsAllowed)
        return {};
    if (secondsLeft == 0)
        //: Spoken by the screen reader when a question's time has run out
        return QCoreApplication::translate("CountdownMilestones", "Time is up");
    // Half time is the first second at which at least half the time is gone.
    const bool halfTime = secondsLeft == secondsAllowed / 2;
    if (halfTime)
        //: Spoken by the screen reader when half of a question's time is gone
        return QCoreApplication::translate("CountdownMilestones", "Half time: %n second(s) left", nullptr, secondsLeft);
    if (secondsLeft == 10 || secondsLeft == 5)
        return secondsLeftText(secondsLeft);
    return {};
}

QString secondsLeftText(int secondsLeft)
{
    // A count below none reads as none: the text takes no negative count.
    const int count = std::max(secondsLeft, 0);
    //: Spoken by the screen reader as a question's time runs out
    return QCoreApplication::translate("CountdownMilestones", "%n second(s) left", nullptr, count);
}
