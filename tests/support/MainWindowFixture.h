#pragma once

#include "ProgramWindows.h"
#include "dialogs/TSettings_Form.h"
#include "support/RecordingCuePlayer.h"
#include "widgets/MessageBoxes.h"
#include "widgets/TSpinEdit.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

// One of the dialogs of a ProgramWindows, used like a pointer to it: the
// dialog is built at its first use, as the program builds it when it is first
// opened.
template <typename Dialog> class DialogOf {
public:
    using Build = Dialog& (ProgramWindows::*)();
    DialogOf(std::unique_ptr<ProgramWindows>& windows, Build build)
        : m_windows(windows)
        , m_build(build)
    {
    }
    Dialog* get() const { return m_windows ? &((*m_windows).*m_build)() : nullptr; }
    Dialog* operator->() const { return get(); }
    Dialog& operator*() const { return *get(); }
    operator Dialog*() const { return get(); }

private:
    std::unique_ptr<ProgramWindows>& m_windows;
    Build m_build;
};

// The program's three windows, made as the program makes them (the main
// window hidden, each dialog at its first use), in a folder of the test's own
// that is both the program's folder (settings, readme, catalogue) and the
// current directory (bank, log, cue files).
// Message boxes are recorded instead of shown; cues go to a recorder.
class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the main window as the program's start does and waits until it
    // is on screen.
    void showMainWindow();

    // Makes the program's windows anew, as a new run of the program does,
    // handed admin as the program's start hands them what it read (else the
    // main window reads the running program's at its first show).
    void makeWindows(std::optional<AdminConfig> admin = std::nullopt);

    // The settings file loaded into the main window and its settings, as its
    // first show does, and stored from them, as its close does.
    void loadSettings();
    void saveSettings();

    // The main window's controls.
    const MainWindowControls& controls() const;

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
    // The main window's settings, which a test sets as the dialog would.
    QuizSettings* settings = nullptr;
    DialogOf<TAboutBox> aboutBox { windows, &ProgramWindows::aboutBox };
    DialogOf<TSettings_Form> settingsForm { windows, &ProgramWindows::settingsForm };
};
