#pragma once

#include "bank/BankDocument.h"
#include "editor/QuestionTrialWindow.h"
#include "quiz/QuizRandom.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>

class BankQuestionTableModel;
class QAction;
class QFileSystemWatcher;
class QComboBox;
class QFormLayout;
class PictureLoader;
class QPushButton;
class TOpenDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QSpinBox;
class QTableView;
class QTimer;
class QuizSettings;

// The question bank editor: a window of its own beside the main window, the
// questions in a table, a form for the selected one, and the checker's
// problems listed live. Every edit goes through the bank document (see
// BankDocument), which keeps its undo stack and saves the file.
class BankEditorWindow : public QMainWindow {
    Q_OBJECT

public:
    // What the question about unsaved changes answers.
    enum class UnsavedAnswer { Save, Discard, Cancel };
    // Test seam: while set, the question about unsaved changes is answered by
    // it instead of being shown. Pass {} to clear.
    static void setUnsavedQuestionForTesting(std::function<UnsavedAnswer(const QString& text)> answer);
    // What the question about an autosave left by an earlier run answers:
    // take its changes back, leave it to be offered again next time, or throw
    // it away.
    enum class AutosaveAnswer { Restore, KeepForLater, Discard };
    static void setAutosaveQuestionForTesting(std::function<AutosaveAnswer(const QString& text)> answer);
    // What the question before a save over a file changed on disk since it
    // was read answers.
    enum class ChangedOnDiskAnswer { Reload, Overwrite, SaveAs, Cancel };
    static void setChangedOnDiskQuestionForTesting(std::function<ChangedOnDiskAnswer(const QString& text)> answer);

    explicit BankEditorWindow(const QuizSettings& settings, QWidget* parent = nullptr);
    ~BankEditorWindow() override;

    // Opens the bank fileName (a new bank from an example when empty or when
    // no such file exists yet),
    // offering back an autosave left by a run that ended without saving
    // (Restore, the default, Keep for later or Discard), and watches the file
    // for changes made by others. False, after telling the user why, when
    // the file cannot be read.
    bool openBank(const QString& fileName);
    // The file open in the editor; empty for a new bank not saved yet.
    QString fileName() const { return m_document.fileName(); }
    bool isEditing(const QString& fileName) const;

    // Asks to save, discard or cancel when there are unsaved changes; true
    // when the editor may go on (saved or discarded), false on Cancel or a
    // failed save.
    bool maySaveChanges();

    BankDocument& document() { return m_document; }
    QTableView* questionTable() const { return m_table; }
    QListWidget* problemList() const { return m_problems; }
    // The question selected (-1 for none).
    int currentQuestion() const;
    void selectQuestion(int index);

    // Try Question's window (none before the first try) and the source of
    // its draws, the editor's own so that a try never changes the quiz's.
    QuestionTrialWindow* trialWindow() const { return m_trialWindow; }
    QuizRandom& trialRandom() { return m_trialRandom; }
    // The picture's preview, and whether the picture named last has been
    // read (or found wanting) by the loader.
    QLabel* picturePreview() const { return m_picturePreview; }
    PictureLoader* pictureLoader() const { return m_pictureLoader; }
    bool isPreviewLoaded() const;

    // Checks the bank now, as the pause after typing would (tests).
    void checkNow();
    // Writes the autosave now, as its timer would (tests).
    void autosaveNow();
    // The desktop session is ending (its session manager asks the program to
    // commit its data). With unsaved changes the autosave is written first,
    // so nothing is lost whatever follows; then, when the session lets the
    // program talk to the user, the question about the changes is asked.
    // False when the user cancels (or a save fails): the logout is to be
    // cancelled. A session manager cannot be made outside a session, so the
    // handler (BankEditing) reads it and calls this, which the tests call.
    bool commitDataAtLogout(bool interactionAllowed);
    // The autosave of the bank fileName in slot (see BankAutosave), in the
    // user's own data folder; for a new bank not saved yet (empty), the one
    // of new banks.
    static QString autosaveFileName(const QString& fileName, int slot = 0);
    // Looks at the file on disk now, as a change the watch reports does
    // after a short pause (tests).
    void checkFileOnDisk();
    // The bar above the table that says the file changed on disk while
    // there are unsaved changes; hidden otherwise.
    QLabel* changedOnDiskBar() const { return m_diskBar; }

    // The actions, also reachable by their accessible names.
    QAction* addQuestionAction = nullptr;
    QAction* deleteAction = nullptr;
    QAction* duplicateAction = nullptr;
    QAction* moveUpAction = nullptr;
    QAction* moveDownAction = nullptr;
    QAction* saveAction = nullptr;
    QAction* saveAsAction = nullptr;
    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;
    QAction* findAction = nullptr;
    QAction* tryAction = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createActions();
    void createForm(QWidget* formArea);
    void showQuestion();
    void documentChanged(int first, int last, bool structure);
    void updateTitle();
    void updateCounters();
    void scheduleCheck();
    void problemActivated(QListWidgetItem* item);
    void focusField(BankDocument::Field field);
    bool save();
    bool saveAs();
    void addQuestion();
    void duplicateCurrent();
    void deleteCurrent();
    void moveCurrentUp();
    void moveCurrentDown();
    void undoLast();
    void redoLast();
    void startFind();
    void findNext();
    void tryQuestion();
    void removeAutosave();
    // Opens fileName into the document (a new bank when there is none),
    // telling the user why when it cannot be read; then shows it.
    bool loadFile(const QString& fileName);
    void showLoaded();
    AutosaveAnswer askAboutAutosave(const QString& text);
    ChangedOnDiskAnswer askAboutChangeOnDisk(const QString& text);
    // The file exists and is not what the editor last read or wrote.
    bool changedOnDisk() const;
    void reloadFromDisk();
    void watchFile();
    void showDiskNotice(const QString& text);
    void createPictureFields(QWidget* formArea, QFormLayout* form);
    void showPicture(const std::optional<QuestionPicture>& picture, bool any);
    void browsePicture();
    // The bank's folder, which pictures are named from; empty for a new
    // bank not saved yet.
    QString pictureFolder() const;

    const QuizSettings& m_settings;
    BankDocument m_document;
    BankQuestionTableModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    QListWidget* m_problems = nullptr;
    QLineEdit* m_questionEdit = nullptr;
    std::array<QLineEdit*, 5> m_answerEdits {};
    std::array<QLineEdit*, 5> m_answerFeedbackEdits {};
    QComboBox* m_rightAnswer = nullptr;
    QSpinBox* m_timeEdit = nullptr;
    QSpinBox* m_weightingEdit = nullptr;
    QLineEdit* m_feedbackEdit = nullptr;
    QLineEdit* m_pictureEdit = nullptr;
    QPushButton* m_browseButton = nullptr;
    QLineEdit* m_pictureAltEdit = nullptr;
    QLabel* m_picturePreview = nullptr;
    PictureLoader* m_pictureLoader = nullptr;
    TOpenDialog* m_pictureDialog = nullptr;
    // The picture the preview shows or waits for, and its folder.
    QString m_previewFile;
    QString m_previewFolder;
    bool m_previewPending = false;
    QLabel* m_questionCounter = nullptr;
    QLabel* m_answerCounter = nullptr;
    QLineEdit* m_findEdit = nullptr;
    QTimer* m_checkTimer = nullptr;
    QTimer* m_autosaveTimer = nullptr;
    QFileSystemWatcher* m_watcher = nullptr;
    // The pause after the watch's report: a program writing the file may
    // take more than one step.
    QTimer* m_diskCheckTimer = nullptr;
    QLabel* m_diskBar = nullptr;
    // The slot of the bank's autosaves this run writes: one kept for later
    // by the user is left alone.
    int m_autosaveSlot = 0;
    QPointer<QuestionTrialWindow> m_trialWindow;
    QuizRandom m_trialRandom;
    bool m_showing = false;
    // The user has agreed that saving this GIFT or Aiken bank rewrites it
    // without what its format's writer leaves out.
    bool m_rewriteAccepted = false;
};
