#pragma once

#include "about/ui/TAboutBox.h"
#include "app/ui/TMainForm1.h"
#include "settings/ui/TSettings_Form.h"

// The program's three windows, created hidden in the program's order (the
// main window first, so it is the application's main window, then the About
// box, then the settings dialog) and reachable through MainForm1, AboutBox
// and Settings_Form for as long as this object lives. The program holds one
// for its whole run; tests and benchmarks hold one each.
class ProgramWindows {
public:
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    TMainForm1 mainForm;
    TAboutBox aboutBox;
    TSettings_Form settingsForm;
};
