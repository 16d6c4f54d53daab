/*
 * Runs the answer countdown by switching a timer and its gauge together, and maps countdown
 * colours to RGB values. The limit is the gauge's own maximum, so that must be set before the
 * start.
 */
#include "quiz/ui/Countdown.h"

#include "app/ui/TGauge.h"
#include "app/ui/TMainForm1.h"

#include <QTimer>

void Stop_Countdown()
{
    MainForm1->Question_Timer->stop();
    MainForm1->Question_Timer_Gauge->hide();
}

void Start_Countdown()
{
    TGauge* gauge = MainForm1->Question_Timer_Gauge;
    if (gauge->maxValue() <= 0)
        return;
    gauge->setForeColor(countdownColor(CountdownColour::Lime));
    MainForm1->Question_Timer->start();
    gauge->show();
    gauge->setProgress(gauge->maxValue());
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
    // A value that matches no case falls back to lime.
    return QColor(0, 255, 0);
}
