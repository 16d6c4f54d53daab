/*
 * Runs the timer and its bar as a pair: both start for a positive limit and both stop together.
 */
#include "mainwindow/Countdown.h"

#include "mainwindow/MainWindowControls.h"
#include "widgets/TGauge.h"

#include <QTimer>

void Stop_Countdown(const MainWindowControls& controls)
{
    controls.Question_Timer->stop();
    controls.Question_Timer_Gauge->hide();
}

void Start_Countdown(const MainWindowControls& controls, int seconds)
{
    // Leaves a countdown that is already running as it is; only Stop_Countdown ends it.
    if (seconds <= 0)
        return;
    TGauge* gauge = controls.Question_Timer_Gauge;
    gauge->setForeColor(countdownColor(CountdownColour::Lime));
    controls.Question_Timer->start();
    gauge->show();
    gauge->setProgress(seconds);
}

QColor countdownColor(CountdownColour colour)
{
    switch (colour) {
    case CountdownColour::Lime:
        return QColor(0, 255, 0);
    case CountdownColour::Yellow:
        return QColor(255, 255, 0);
    case CountdownColour::Red:
        return QColor(255, 0, 0);
    }
    // Reached only by a value outside the enumerators, which gets lime.
    return QColor(0, 255, 0);
}
