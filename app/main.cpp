#include "about/TAboutBox.h"
#include "app/TApplication.h"
#include "app/TMainForm1.h"
#include "quiz/RunningAction.h"
#include "settings/TSettings_Form.h"

int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    // Closing the main window quits only once a running reveal or Next action
    // has finished (see quitWhenIdle).
    application.setQuitOnLastWindowClosed(false);
    setQuitAction([] { QCoreApplication::quit(); });

    // Created hidden in this order; the first is the main window, and all
    // three live until the program ends.
    TMainForm1 mainForm;
    MainForm1 = &mainForm;
    TAboutBox aboutBox;
    AboutBox = &aboutBox;
    TSettings_Form settingsForm;
    Settings_Form = &settingsForm;

    mainForm.show();
    const int result = application.exec();

    Settings_Form = nullptr;
    AboutBox = nullptr;
    MainForm1 = nullptr;
    return result;
}
