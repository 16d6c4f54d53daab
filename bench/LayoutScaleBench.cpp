// Prints how long the main window takes to rescale its contents: one full
// rescale at a new client size, and a drag-resize of 200 steps, each step
// with the repaint it causes. Runs under the offscreen platform unless
// another is set, so the figures compare across machines without a display.

#include "ProgramWindows.h"
#include "dialogs/TSettings_Form.h"
#include "mainwindow/TMainForm1.h"
#include "services/TApplication.h"
#include "util/FileUtils.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFrame>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Counts the paint events the widgets receive.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

double milliseconds(qint64 nanoseconds)
{
    return double(nanoseconds) / 1e6;
}

double median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return milliseconds(values[values.size() / 2]);
}

void resizeClientTo(TMainForm1& form, const QSize& size)
{
    const QSize frame = form.size() - form.controls().clientArea->size();
    form.resize(size + frame);
}

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);

    // A folder of its own as the program's folder and the current directory,
    // so no settings file of a real installation is read or written.
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    setProgramPathForTesting(folder.filePath(QStringLiteral("trivolo")));

    ProgramWindows windows;
    TMainForm1& mainForm = windows.mainForm;
    mainForm.show();
    QCoreApplication::processEvents();
    resizeClientTo(mainForm, { 550, 418 });
    QCoreApplication::processEvents();

    PaintCounter counter;
    application.installEventFilter(&counter);

    // One full rescale: every control moves and every font changes size.
    // The window alternates between two sizes. A resize of the window sends
    // the client area's resize at once, and FormResize rescales in it, so
    // timing the resize call times the rescale; the repaint comes after.
    constexpr int kRescales = 200;
    std::vector<qint64> rescales;
    std::vector<qint64> repaints;
    const QSize sizes[] = { { 1100, 836 }, { 700, 530 } };
    QElapsedTimer timer;
    for (int k = 0; k < kRescales; ++k) {
        timer.start();
        resizeClientTo(mainForm, sizes[k % 2]);
        rescales.push_back(timer.nsecsElapsed());
        if (mainForm.controls().Bevel1->width() != (k % 2 == 0 ? 1074 : 683)) {
            std::fprintf(stderr, "the resize did not rescale at once\n");
            return 1;
        }
        QCoreApplication::processEvents();
    }
    // The same with the repaint that follows, as a user sees it.
    counter.paints = 0;
    for (int k = 0; k < kRescales; ++k) {
        timer.start();
        resizeClientTo(mainForm, sizes[k % 2]);
        QCoreApplication::processEvents();
        repaints.push_back(timer.nsecsElapsed());
    }
    const double paintsPerResize = double(counter.paints) / kRescales;

    // A drag from the design size to twice the size, one pixel step after
    // another as the pointer moves, each step repainted before the next.
    constexpr int kDragSteps = 200;
    resizeClientTo(mainForm, { 550, 418 });
    QCoreApplication::processEvents();
    counter.paints = 0;
    std::vector<qint64> steps;
    QElapsedTimer whole;
    whole.start();
    for (int step = 1; step <= kDragSteps; ++step) {
        timer.start();
        resizeClientTo(mainForm, { 550 + 550 * step / kDragSteps, 418 + 418 * step / kDragSteps });
        QCoreApplication::processEvents();
        steps.push_back(timer.nsecsElapsed());
    }
    const qint64 dragTotal = whole.nsecsElapsed();

    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("one full rescale, median of %d: %.3f ms\n", kRescales, median(rescales));
    std::printf("one resize with its rescale and repaint, median of %d: %.3f ms, %.1f paint events\n", kRescales,
        median(repaints), paintsPerResize);
    std::printf("drag-resize of %d steps (550x418 to 1100x836): %.1f ms in all, %.3f ms a step (median), "
                "%.3f ms slowest, %.1f paint events a step\n",
        kDragSteps, milliseconds(dragTotal), median(steps), milliseconds(*std::max_element(steps.begin(), steps.end())),
        double(counter.paints) / kDragSteps);

    application.removeEventFilter(&counter);
    setProgramPathForTesting({});
    return 0;
}
