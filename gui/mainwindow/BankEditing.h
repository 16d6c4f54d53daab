#pragma once

#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QString>

class BankEditorWindow;
class QAction;
class QSessionManager;
class QuizSettings;

// The main window's side of the question bank editor: File > "Edit Question
// Bank..." and the command line open it through open(), the one entry point,
// which does nothing while the menu item is disabled (so a restriction that
// disables the item closes every way in). The editor is a window of its own;
// the main window stays usable. Starting a quiz on the bank being edited, or
// closing the main window, first asks to save the editor's changes; so does
// the end of the desktop session, where its session manager allows it, and
// where it does not the changes go to the editor's autosave.
class BankEditing : public QObject {
    Q_OBJECT

public:
    // settings are the main window's (parent), which outlive this part;
    // editAction is File > "Edit Question Bank...".
    BankEditing(QObject* parent, const QuizSettings& settings, QAction& editAction);
    ~BankEditing() override;

    // Opens the editor on fileName (the bank in the settings when empty and
    // useSettings, a new bank from an example when empty otherwise). False
    // when the entry point is disabled (which a box with refusal() says,
    // naming the administrator's file), when the user keeps unsaved changes
    // of another bank, or when the file cannot be read.
    bool open(const QString& fileName, bool useSettings = false);
    // What open() says when the administrator turned editing off: the bank
    // (when there is one) and the reason.
    static QString refusal(const QString& fileName, const QString& reason);
    // The editor, once opened.
    BankEditorWindow* editor() const;

    // Before a quiz starts on bankFile: false when the editor holds unsaved
    // changes to it and the user cancels.
    bool maySaveBefore(const QString& bankFile);
    // Before the main window closes: false when the user cancels.
    bool maySaveBeforeClosing();

private:
#if QT_CONFIG(sessionmanager)
    // The desktop session is ending: see BankEditorWindow::commitDataAtLogout.
    void commitData(QSessionManager& manager);
#endif

    const QuizSettings& m_settings;
    QAction& m_editAction;
    QPointer<BankEditorWindow> m_editor;
};
