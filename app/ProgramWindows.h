#pragma once

#include "dialogs/TAboutBox.h"
#include "dialogs/TSettings_Form.h"
#include "mainwindow/TMainForm1.h"
#include "settings/AdminConfig.h"

#include <memory>
#include <optional>

// The program's three windows: the main window, created hidden first, so it
// is the application's main window; the About box and the settings dialog,
// each built, hidden, when first asked for (opening it from the menu is the
// first time in a run), which has no visible effect and spares the start
// their cost. They are reachable through MainForm1, AboutBox and
// Settings_Form from the moment they exist for as long as this object lives.
// The program holds one for its whole run; tests and benchmarks hold one each.
//
// Those three names stay reachable from everywhere for a reason: the
// program's routines that take no window (Load_Settings and Save_Settings,
// Take_Layout_Snapshot and Rescale_Layout, Show_Question_Text,
// Reset_Answer_Choices) reach the main window by its name; every part of the
// main window is handed the window instead. They are defined beside their
// classes in the window layer, which uses them, and set only here, by the
// windows' owner. The settings themselves are the main window's settings
// object; the quiz's own state is the main window's quiz session.
class ProgramWindows {
public:
    // admin is the administrator's configuration the program read at its
    // start, which the windows share; without one (tests, benchmarks) the
    // main window reads the running program's at its first show.
    explicit ProgramWindows(std::optional<AdminConfig> admin = std::nullopt);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // The dialogs, built at the first call.
    TAboutBox& aboutBox();
    TSettings_Form& settingsForm();
    bool aboutBoxBuilt() const { return m_aboutBox != nullptr; }
    bool settingsFormBuilt() const { return m_settingsForm != nullptr; }

    TMainForm1 mainForm;

private:
    std::unique_ptr<TAboutBox> m_aboutBox;
    std::unique_ptr<TSettings_Form> m_settingsForm;
};
