#pragma once

#include "about/ui/TAboutBox.h"
#include "app/ui/TMainForm1.h"
#include "settings/ui/TSettings_Form.h"

// The program's three windows, created hidden in the program's order (the
// main window first, so it is the application's main window, then the About
// box, then the settings dialog) and reachable through MainForm1, AboutBox
// and Settings_Form for as long as this object lives. The program holds one
// for its whole run; tests and benchmarks hold one each.
//
// Those three names stay reachable from everywhere for a reason: the
// program's routines that take no window (Load_Settings and Save_Settings,
// Play_Sound, Rescale_Layout, Load_Question_Bank, Show_Question_Text, the
// countdown's Start_Countdown and Stop_Countdown, Show_Score,
// Log_Quiz_Result, Reset_Answer_Choices) reach the windows by them, and the
// settings dialog's controls are the one copy of the settings, read at each
// use. They are defined here, the windows' owner, and set only here. The
// quiz's own state is no global: the main window's quiz session holds it.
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
