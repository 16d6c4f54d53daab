#include "app/BankCommands.h"
#include "app/ui/ProgramWindows.h"
#include "app/ui/TApplication.h"
#include "quiz/ui/RunningAction.h"

#include <cstdio>

namespace {

// The command-line tools run before any application object is built, so
// they need no display.
std::optional<int> runCommandLineTool(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    std::optional<BankToolResult> result;
    try {
        result = runBankCommand(arguments);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "trivolo: %s\n", error.what());
        return 2;
    }
    if (!result)
        return std::nullopt;
    for (const QString& line : result->output)
        std::fprintf(result->exitStatus == 2 ? stderr : stdout, "%s\n", line.toLocal8Bit().constData());
    return result->exitStatus;
}

} // namespace

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = runCommandLineTool(argc, argv))
        return *status;

    TApplication application(argc, argv);
    // Closing the main window quits only once a running reveal or Next action
    // has finished (see quitWhenIdle).
    application.setQuitOnLastWindowClosed(false);
    setQuitAction([] { QCoreApplication::quit(); });

    // All three windows live until the program ends.
    ProgramWindows windows;
    windows.mainForm.show();
    return application.exec();
}
