#include "app/ui/ProgramWindows.h"
#include "app/ui/TApplication.h"
#include "quiz/ui/RunningAction.h"

int main(int argc, char* argv[])
{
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
