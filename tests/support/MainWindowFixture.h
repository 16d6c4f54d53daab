#pragma once

#include "app/ui/MessageBoxes.h"
#include "support/RecordingCuePlayer.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/ui/ProgramWindows.h"
#include "settings/ui/TSettings_Form.h"
#include "settings/ui/TSpinEdit.h"

// The program's three windows, created hidden in the program's order, in a
// folder of the test's own that is both the program's folder (settings,
// readme, catalogue) and the current directory (bank, log, cue files).
// Message boxes are recorded instead of shown; cues go to a recorder.
class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the main window as the program's start does and waits until it
    // is on screen.
    void showMainWindow();

    // Writes a file into the test's folder.
    QString writeFile(const QString& name, const QByteArray& contents) const;
    QString pathOf(const QString& name) const;

    // The boxes shown so far.
    std::vector<ShownMessageBox> boxes;
    // What to do while a box is "shown" (default: nothing; the box closes).
    std::function<void(const ShownMessageBox&)> onBox;
    // The answer to every question asked (default: No, the questions' default).
    bool answerYes = false;

    std::shared_ptr<RecordingCuePlayer::Log> cues;
    std::unique_ptr<QTemporaryDir> folder;
    QString previousDirectory;

    std::unique_ptr<ProgramWindows> windows;
    TMainForm1* mainForm = nullptr;
    TAboutBox* aboutBox = nullptr;
    TSettings_Form* settingsForm = nullptr;
};
