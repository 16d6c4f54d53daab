/*
 * Scales the seconds left to a whole percentage and maps that to a colour: 7 of 15 gives 46, so
 * yellow.
 */
#include "quiz/CountdownRules.h"

int countdownPercent(int secondsLeft, int secondsAllowed)
{
    if (secondsAllowed <= 0)
        return 0;
    return secondsLeft * 100 / secondsAllowed;
}

CountdownColour countdownColour(int percentLeft)
{
    if (percentLeft >= 50)
        return CountdownColour::Lime;
    if (percentLeft >= 25)
        return CountdownColour::Yellow;
    return CountdownColour::Red;
}
