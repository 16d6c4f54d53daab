#include "about/ui/BuildInfo.h"
#include "app/CommandLine.h"
#include "app/FileLocations.h"
#include "app/ProgramIdentity.h"
#include "app/ui/ProgramWindows.h"
#include "app/ui/TApplication.h"
#include "quiz/ui/RunningAction.h"

#include <QIcon>
#include <cstdio>

int main(int argc, char* argv[])
{
    // The command line is read before the application object exists, so
    // --help, --version and the file commands need no display.
    CommandLine commandLine;
    const CommandLine::Outcome outcome = commandLine.parse(commandLineArguments(argc, argv));
    std::fputs(outcome.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(outcome.standardError.toLocal8Bit().constData(), stderr);
    if (!outcome.startProgram)
        return outcome.exitCode;

    QCoreApplication::setApplicationName(ProgramIdentity::applicationName);
    QCoreApplication::setApplicationVersion(ProgramIdentity::version);
    QGuiApplication::setDesktopFileName(ProgramIdentity::desktopId);
    TApplication application(argc, argv);
    application.setWindowIcon(QIcon::fromTheme(ProgramIdentity::desktopId, QIcon(BuildInfo::programPicture())));
    // Closing the main window quits only once a running reveal or Next action
    // has finished (see quitWhenIdle).
    application.setQuitOnLastWindowClosed(false);
    setQuitAction([] { QCoreApplication::quit(); });

    // Installed, the user's data folder is made on the first run, with a copy
    // of the sample bank.
    FileLocations::current().prepareUserDataFolder();

    // All three windows live until the program ends.
    ProgramWindows windows;
    windows.mainForm.show();
    return application.exec();
}
