#include "mainwindow/QuestionReveal.h"

#include "quiz/LetterReveal.h"
#include "settings/QuizSettings.h"
#include "widgets/TMemo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <chrono>

void Show_Question_Text(TMemo* memo, const QuizSettings& settings, const QString& text)
{
    if (settings.letterDelayMs() == 0) {
        memo->addLine(text);
        return;
    }
    // A screen reader reads the whole question at once, not letter by letter.
    memo->setTextAhead({ QStringLiteral(" "), text });
    const auto revealed = qScopeGuard([memo] { memo->setTextAhead({}); });
    LetterReveal reveal(text);
    while (!reveal.done()) {
        memo->setLines({ QStringLiteral(" "), reveal.step() });
        Delay_Millisec(settings.letterDelayMs());
    }
}

void Delay_Millisec(int delayMs)
{
    using namespace std::chrono;
    QElapsedTimer clock;
    clock.start();
    QCoreApplication::processEvents();
    const nanoseconds wanted = delayMs * 1ms;

    QEventLoop loop;
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    bool woken = false;
    QObject::connect(&wake, &QTimer::timeout, &loop, [&] {
        woken = true;
        loop.quit();
    });

    for (;;) {
        const nanoseconds left = wanted - nanoseconds(clock.nsecsElapsed());
        if (left <= 0ns)
            return;
        // Rounded up: the timer counts whole milliseconds and must not wake early.
        const milliseconds step = ceil<milliseconds>(left);
        woken = false;
        wake.start(step);
        loop.exec();
        if (!woken) {
            // The loop was told to leave before its time (the application is
            // quitting); a new loop would leave at once as well, so wait out
            // the rest in short sleeps, still handling what arrives.
            wake.stop();
            while (nanoseconds(clock.nsecsElapsed()) < wanted) {
                QThread::msleep(1);
                QCoreApplication::processEvents();
            }
            return;
        }
    }
}
