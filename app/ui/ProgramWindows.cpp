#include "app/ui/ProgramWindows.h"

// Set for as long as a ProgramWindows lives, and only by it.
TMainForm1* MainForm1 = nullptr;
TAboutBox* AboutBox = nullptr;
TSettings_Form* Settings_Form = nullptr;

// Members are built in the order they are declared, so each global is set
// here after all three exist; FormShow, the first use, comes later.
ProgramWindows::ProgramWindows()
{
    MainForm1 = &mainForm;
    AboutBox = &aboutBox;
    Settings_Form = &settingsForm;
}

ProgramWindows::~ProgramWindows()
{
    Settings_Form = nullptr;
    AboutBox = nullptr;
    MainForm1 = nullptr;
}
