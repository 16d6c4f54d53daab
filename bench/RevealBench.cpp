// Reveals a long question letter by letter in the real main window under the
// offscreen platform and prints what the reveal costs: processor time as a
// share of wall time while it runs, and how far each pause overshoots the
// letter delay.
//
//   reveal_bench [letter delay ms, default 25] [pauses to time, default 400]

#include "ProgramWindows.h"
#include "dialogs/TSettings_Form.h"
#include "mainwindow/QuestionReveal.h"
#include "mainwindow/TMainForm1.h"
#include "services/TApplication.h"
#include "widgets/TMemo.h"
#include "widgets/TSpinEdit.h"

#include <QElapsedTimer>
#include <QSpinBox>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double processorSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    const int delay = argc > 1 ? std::max(1, atoi(argv[1])) : 25;
    const int pauses = argc > 2 ? std::max(1, atoi(argv[2])) : 400;

    ProgramWindows windows;
    TMainForm1& mainForm = windows.mainForm;
    mainForm.show();
    application.processEvents();
    mainForm.settings().setLetterDelayMs(delay);

    // The longest question a bank can hold.
    QString question;
    while (question.size() < 255)
        question += QStringLiteral("How many letters has this rather long question? ");
    question.truncate(255);

    // As in the program, the question area has shown text before (the welcome
    // text), so its font is loaded before the question that is measured.
    mainForm.controls().Question_Memo->setLines({ QStringLiteral(" ") });
    Show_Question_Text(mainForm.controls().Question_Memo, mainForm.settings(), question.left(40));

    mainForm.controls().Question_Memo->setLines({ QStringLiteral(" ") });
    QElapsedTimer wall;
    wall.start();
    const double cpuBefore = processorSeconds();
    Show_Question_Text(mainForm.controls().Question_Memo, mainForm.settings(), question);
    const double cpuSeconds = processorSeconds() - cpuBefore;
    const double wallSeconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;

    std::vector<double> overshootMs;
    overshootMs.reserve(static_cast<std::size_t>(pauses));
    for (int i = 0; i < pauses; ++i) {
        QElapsedTimer pause;
        pause.start();
        Delay_Millisec(delay);
        overshootMs.push_back(static_cast<double>(pause.nsecsElapsed()) / 1e6 - delay);
    }
    std::sort(overshootMs.begin(), overshootMs.end());

    std::printf("reveal of %lld letters at %d ms a letter: %.2f s wall, %.3f s processor = %.2f %% of wall time "
                "(target <= 2 %%)\n",
        static_cast<long long>(question.size()), delay, wallSeconds, cpuSeconds, 100.0 * cpuSeconds / wallSeconds);
    std::printf("overshoot of %d pauses beyond %d ms: median %.3f ms (target < 2 ms), worst %.3f ms, "
                "earliest %.3f ms\n",
        pauses, delay, overshootMs[overshootMs.size() / 2], overshootMs.back(), overshootMs.front());

    return mainForm.controls().Question_Memo->line(1) == question ? 0 : 1;
}
