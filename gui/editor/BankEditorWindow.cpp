/*
 * The window edits one question bank, with a table of questions beside a form for the current one,
 * both working on a single document object. Typing in the form goes straight into the document,
 * whose change signal comes back to refill the form and starts a short timer, after which the bank
 * is checked and the problem list rebuilt. The table's current row is the sole record of which
 * question is being edited, so the form and the actions ask for it anew each time. Opening loads
 * the file before leftover autosaves are offered, because they are compared with it; a repeating
 * timer then writes unsaved work to the chosen autosave slot until a save or a discard removes it.
 * A file watcher notices changes by other programs: an unmodified bank is loaded again, while a
 * modified one gets a notice and a question when it is saved.
 */
#include "editor/BankEditorWindow.h"

#include "bank/BankAutosave.h"
#include "bank/BankQuestionTableModel.h"
#include "bank/PictureFile.h"
#include "bank/QuestionTrial.h"
#include "editor/QuestionTrialWindow.h"
#include "lines/BankLine.h"
#include "services/PictureLoader.h"
#include "services/TApplication.h"
#include "settings/QuizSettings.h"
#include "util/ShortText.h"
#include "util/TrivoloError.h"
#include "widgets/ExportFileDialog.h"
#include "widgets/MessageBoxes.h"
#include "widgets/TOpenDialog.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The pause after the last keystroke before the bank is checked again.
constexpr int kCheckPauseMs = 150;
// While autosaves succeed, a crash costs about the last twenty seconds of edits.
constexpr int kAutosaveIntervalMs = 20000;
// One save by another program can raise several watcher signals in a row. Each restarts the timer,
// so the file is looked at once, 200 ms after the last of them.
constexpr int kDiskCheckPauseMs = 200;
// The picture preview beside the form.
constexpr int kPreviewWidth = 240;
// Pictures are fitted into this frame less 4 pixels each way, that is into 236 by 131.
constexpr int kPreviewHeight = 135;

// The answer a test gives in place of the message box; empty in normal use. It is returned by
// reference so that the setter and the code that asks share the one static object, across all
// windows of the process.
std::function<BankEditorWindow::UnsavedAnswer(const QString&)>& unsavedQuestion()
{
    static std::function<BankEditorWindow::UnsavedAnswer(const QString&)> answer;
    return answer;
}

std::function<BankEditorWindow::AutosaveAnswer(const QString&)>& autosaveQuestion()
{
    static std::function<BankEditorWindow::AutosaveAnswer(const QString&)> answer;
    return answer;
}

std::function<BankEditorWindow::ChangedOnDiskAnswer(const QString&)>& changedOnDiskQuestion()
{
    static std::function<BankEditorWindow::ChangedOnDiskAnswer(const QString&)> answer;
    return answer;
}

// A question with buttons of its own: the answer of the button pressed,
// escape's when the box was closed otherwise.
template <typename Answer>
Answer askWithButtons(QWidget* parent, const QString& title, const QString& text,
    const std::vector<std::pair<QString, Answer>>& buttons, Answer preferred, Answer escape)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    // The box reports which button was pressed, not which answer it stands for, so each button is
    // remembered with its answer.
    std::vector<std::pair<QAbstractButton*, Answer>> made;
    for (const auto& [caption, answer] : buttons) {
        QPushButton* button = box.addButton(caption, QMessageBox::ActionRole);
        made.emplace_back(button, answer);
        if (answer == preferred)
            box.setDefaultButton(button);
        // Among several buttons of the action role Qt finds no escape button by itself, and
        // without one the Escape key and the box's close button would do nothing.
        if (answer == escape)
            box.setEscapeButton(button);
    }
    // For buttons of one's own the return value of exec has no documented meaning, so the clicked
    // button is compared instead.
    box.exec();
    for (const auto& [button, answer] : made)
        if (box.clickedButton() == button)
            return answer;
    return escape;
}

// The first slot of the bank's autosaves that holds none; with every slot
// kept, the first one's gives way.
int freeAutosaveSlot(const QString& fileName)
{
    for (int slot = 0; slot < BankAutosave::kSlots; ++slot) {
        const QFileInfo autosave(BankAutosave(fileName, slot).fileName());
        // exists() follows a link, so it is false for a link whose target is gone. The second test
        // counts such a link as a slot in use.
        if (!autosave.exists() && !autosave.isSymLink())
            return slot;
    }
    return 0;
}

// The save dialog's filters: the descriptions translated, the patterns kept.
QString bankFilters()
{
    // The descriptions are only marked for translation where they are listed and looked up here at
    // run time. "Trivolo banks (%1)" with "*.txt" becomes "Trivolo banks (*.txt)".
    const auto filter = [](const char* description, const char* patterns) {
        return QCoreApplication::translate("BankEditorWindow", description).arg(QLatin1String(patterns));
    };
    // The double semicolon is Qt's separator between file dialog filters. The first entry covers
    // all three bank formats together.
    return QStringList { filter(QT_TRANSLATE_NOOP("BankEditorWindow", "Question banks (%1)"), "*.txt *.gift *.aiken"),
        filter(QT_TRANSLATE_NOOP("BankEditorWindow", "Trivolo banks (%1)"), "*.txt"),
        filter(QT_TRANSLATE_NOOP("BankEditorWindow", "GIFT banks (%1)"), "*.gift"),
        filter(QT_TRANSLATE_NOOP("BankEditorWindow", "Aiken banks (%1)"), "*.aiken"),
        filter(QT_TRANSLATE_NOOP("BankEditorWindow", "All files (%1)"), "*") }
        .join(QStringLiteral(";;"));
}

QString kindName(BankIssue::Kind kind)
{
    switch (kind) {
    case BankIssue::Kind::Error:
        //: The kind of a problem of the bank, as in "Line 3: error: ..."
        return QCoreApplication::translate("BankEditorWindow", "error");
    case BankIssue::Kind::Skipped:
        //: The kind of a problem of the bank, as in "Line 3: question skipped: ..."
        return QCoreApplication::translate("BankEditorWindow", "question skipped");
    case BankIssue::Kind::Warning:
        // Leaves for the return after the switch, which also gives a word for a value outside the
        // enumerators.
        break;
    }
    //: The kind of a problem of the bank, as in "Line 3: warning: ..."
    return QCoreApplication::translate("BankEditorWindow", "warning");
}

// QLineEdit::setText moves the cursor to the end and clears the field's selection. The form is
// refilled after each keystroke, so without the comparison a letter typed in the middle of a
// question would throw the cursor to its end.
void setTextKeepingCursor(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}

} // namespace

// The answer holds for every editor window until it is replaced; an empty function brings the
// message box back.
void BankEditorWindow::setUnsavedQuestionForTesting(std::function<UnsavedAnswer(const QString&)> answer)
{
    unsavedQuestion() = std::move(answer);
}

void BankEditorWindow::setAutosaveQuestionForTesting(std::function<AutosaveAnswer(const QString&)> answer)
{
    autosaveQuestion() = std::move(answer);
}

void BankEditorWindow::setChangedOnDiskQuestionForTesting(std::function<ChangedOnDiskAnswer(const QString&)> answer)
{
    changedOnDiskQuestion() = std::move(answer);
}

// The order of building matters: the form and the actions come first, because the connections and
// event filters at the end use the fields, the undo and redo actions and the table's selection
// model. No bank is loaded here; openBank does that.
BankEditorWindow::BankEditorWindow(const QuizSettings& settings, QWidget* parent)
    : QMainWindow(parent)
    , m_settings(settings)
{
    // Object names are fixed English strings, here and below, while accessible names go through tr
    // and change with the language.
    setObjectName(QStringLiteral("Bank_Editor_Window"));
    setAccessibleName(tr("Question Bank Editor"));
    m_model = new BankQuestionTableModel(m_document, this);

    auto* central = new QWidget(this);
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    m_diskBar = new QLabel(central);
    m_diskBar->setObjectName(QStringLiteral("Changed_On_Disk_Bar"));
    m_diskBar->setWordWrap(true);
    m_diskBar->setMargin(6);
    // Both colours are set, so the text stays dark on pale yellow even where the desktop theme
    // uses light text.
    m_diskBar->setStyleSheet(QStringLiteral("background: #fff3c4; color: #000000"));
    m_diskBar->hide();
    centralLayout->addWidget(m_diskBar);
    auto* splitter = new QSplitter(central);
    // The stretch factor gives the spare height to the splitter, so the notice above it takes only
    // the height of its text.
    centralLayout->addWidget(splitter, 1);
    m_table = new QTableView(splitter);
    m_table->setObjectName(QStringLiteral("Question_Table"));
    m_table->setAccessibleName(tr("Questions"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    m_table->setWordWrap(false);
    // The header is hidden but still governs the row heights.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QHeaderView* header = m_table->horizontalHeader();
    for (const int column : { BankQuestionTableModel::Number, BankQuestionTableModel::Answers,
             BankQuestionTableModel::TimeLimit, BankQuestionTableModel::Weighting, BankQuestionTableModel::Problem })
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // The question text takes whatever width the other columns leave. The right answer's column
    // starts at 110 pixels and can be dragged wider, so one long answer does not squeeze the
    // question.
    header->setSectionResizeMode(BankQuestionTableModel::Question, QHeaderView::Stretch);
    header->setSectionResizeMode(BankQuestionTableModel::RightAnswer, QHeaderView::Interactive);
    header->resizeSection(BankQuestionTableModel::RightAnswer, 110);
    // Tab leaves the table for the form instead of stepping from cell to cell.
    m_table->setTabKeyNavigation(false);
    m_table->setDragEnabled(true);
    m_table->setAcceptDrops(true);
    m_table->setDropIndicatorShown(true);
    m_table->setDragDropMode(QAbstractItemView::DragDrop);
    // Makes a plain drag a move where the model supports it; with no default set, Qt would choose
    // copying when that is supported as well.
    m_table->setDefaultDropAction(Qt::MoveAction);

    auto* formArea = new QWidget(splitter);
    createForm(formArea);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({ 640, 420 });
    setCentralWidget(central);
    // Needed before the signal connections and the event filters below, which use the undo and
    // redo actions and the find field made here.
    createActions();

    m_checkTimer = new QTimer(this);
    // A single shot that each start sets back to the full pause, so a run of keystrokes ends in
    // one check.
    m_checkTimer->setSingleShot(true);
    m_checkTimer->setInterval(kCheckPauseMs);
    connectHandler(m_checkTimer, &QTimer::timeout, this, &BankEditorWindow::checkNow);
    m_autosaveTimer = new QTimer(this);
    m_autosaveTimer->setInterval(kAutosaveIntervalMs);
    connectHandler(m_autosaveTimer, &QTimer::timeout, this, &BankEditorWindow::autosaveNow);
    // Runs from now on, even before a bank is opened; autosaveNow returns at once while nothing is
    // modified.
    m_autosaveTimer->start();
    // Another editor, or a hand edit, may change the bank while it is open.
    m_watcher = new QFileSystemWatcher(this);
    m_diskCheckTimer = new QTimer(this);
    m_diskCheckTimer->setSingleShot(true);
    m_diskCheckTimer->setInterval(kDiskCheckPauseMs);
    connectHandler(m_diskCheckTimer, &QTimer::timeout, this, &BankEditorWindow::checkFileOnDisk);
    // The overload without an argument is picked on purpose: the watcher's path is dropped, and
    // the handler looks at the document's own file whichever path changed.
    connect(m_watcher, &QFileSystemWatcher::fileChanged, m_diskCheckTimer, qOverload<>(&QTimer::start));
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_diskCheckTimer, qOverload<>(&QTimer::start));
    // Seeded once for the window, so repeated trials go on through one random sequence.
    m_trialRandom.seedFromTimeOfDay();

    connect(&m_document, &BankDocument::changed, this,
        [this](int first, int last, bool structure) { runGuarded([&] { documentChanged(first, last, structure); }); });
    connect(&m_document, &BankDocument::modifiedChanged, this, [this] { updateTitle(); });
    // The menu text names the edit that would be undone, while the toolbar buttons keep their
    // plain name because createActions set the icon text separately.
    connect(&m_document, &BankDocument::undoStateChanged, this, [this] {
        undoAction->setEnabled(m_document.canUndo());
        redoAction->setEnabled(m_document.canRedo());
        undoAction->setText(tr("&Undo %1").arg(m_document.undoText()));
        redoAction->setText(tr("&Redo %1").arg(m_document.redoText()));
    });
    // Covers a row chosen by mouse or keyboard. A change of content within the same row does not
    // come through here, so selectQuestion refills the form itself.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this] { runGuarded([this] { showQuestion(); }); });
    // The fields' own undo would undo only their text: Ctrl+Z and
    // Ctrl+Shift+Z undo and redo the bank's edits wherever the focus is.
    for (QWidget* field : std::initializer_list<QWidget*> {
             m_questionEdit, m_timeEdit, m_weightingEdit, m_feedbackEdit, m_findEdit, m_pictureEdit, m_pictureAltEdit })
        field->installEventFilter(this);
    for (QLineEdit* edit : m_answerEdits)
        edit->installEventFilter(this);
    for (QLineEdit* edit : m_answerFeedbackEdits)
        edit->installEventFilter(this);
    resize(1100, 640);
}

// Before Qt runs a shortcut it sends a ShortcutOverride event to the widget with the focus, and a
// text field accepts it for its own undo and redo keys. Ignoring the event and returning true
// keeps it from the field and leaves the key to the window's action.
bool BankEditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key and modifiers are joined into one value, so Ctrl+Z and Ctrl+Shift+Z compare as
        // different sequences.
        const QKeySequence pressed(key->keyCombination());
        if (pressed == undoAction->shortcut() || pressed == redoAction->shortcut() || key->matches(QKeySequence::Undo)
            || key->matches(QKeySequence::Redo)) {
            // Not taken by the field: the window's shortcut runs.
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

BankEditorWindow::~BankEditorWindow()
{
    // The document goes before the widgets: the table lets go of the model
    // over it, and the window is hidden while both still exist.
    m_checkTimer->stop();
    m_autosaveTimer->stop();
    m_diskCheckTimer->stop();
    hide();
    // The view does not own the model. The document is a member and is destroyed right after this
    // body, but the model is a child object that Qt deletes only later, so the table must not be
    // left attached to a model whose document is gone.
    m_table->setModel(nullptr);
}

// The text fields write to the document on textEdited, which fires for typing but not for setText,
// so filling the form is never taken for an edit. The spin boxes have only valueChanged, which
// fires for both; their handlers test m_showing instead.
void BankEditorWindow::createForm(QWidget* formArea)
{
    auto* column = new QVBoxLayout(formArea);
    auto* form = new QFormLayout;
    column->addLayout(form);

    m_questionEdit = new QLineEdit(formArea);
    m_questionEdit->setObjectName(QStringLiteral("Question_Edit"));
    m_questionEdit->setAccessibleName(tr("Question"));
    form->addRow(tr("&Question:"), m_questionEdit);
    m_questionCounter = new QLabel(formArea);
    m_questionCounter->setAccessibleName(tr("Question line length"));
    form->addRow(QString(), m_questionCounter);
    // The row is asked for when the signal arrives, not when the connection is made, so the edit
    // goes to the question then current.
    connect(m_questionEdit, &QLineEdit::textEdited, this,
        [this](const QString& text) { m_document.setQuestionText(currentQuestion(), text); });

    // The index counts from 0 and the names from 1: index 0 is Answer 1, the right one, and index
    // 4 is Answer 5.
    for (int i = 0; i < 5; ++i) {
        auto* edit = new QLineEdit(formArea);
        edit->setObjectName(QStringLiteral("Answer_%1_Edit").arg(i + 1));
        edit->setAccessibleName(tr("Answer %1").arg(i + 1));
        // A GIFT bank's feedback on the answer, beside it.
        auto* feedback = new QLineEdit(formArea);
        feedback->setObjectName(QStringLiteral("Answer_%1_Feedback_Edit").arg(i + 1));
        feedback->setAccessibleName(tr("Feedback on answer %1").arg(i + 1));
        feedback->setPlaceholderText(tr("Feedback"));
        // Stays hidden until showQuestion finds that the bank is a GIFT bank.
        feedback->hide();
        auto* row = new QHBoxLayout;
        row->addWidget(edit, 3);
        row->addWidget(feedback, 2);
        auto* label = new QLabel(i == 0 ? tr("Answer &1 (right):") : tr("Answer &%1:").arg(i + 1), formArea);
        // The row is a layout, for which QFormLayout sets no buddy, so the label's mnemonic is
        // tied to the answer field by hand.
        label->setBuddy(edit);
        form->addRow(label, row);
        connect(edit, &QLineEdit::textEdited, this,
            [this, i](const QString& text) { m_document.setAnswer(currentQuestion(), i, text); });
        connect(feedback, &QLineEdit::textEdited, this,
            [this, i](const QString& text) { m_document.setAnswerFeedback(currentQuestion(), i, text); });
        m_answerEdits[static_cast<std::size_t>(i)] = edit;
        m_answerFeedbackEdits[static_cast<std::size_t>(i)] = feedback;
    }
    m_answerCounter = new QLabel(formArea);
    m_answerCounter->setAccessibleName(tr("Answer line length"));
    form->addRow(QString(), m_answerCounter);

    m_rightAnswer = new QComboBox(formArea);
    m_rightAnswer->setObjectName(QStringLiteral("Right_Answer_ComboBox"));
    m_rightAnswer->setAccessibleName(tr("Right answer"));
    for (int i = 0; i < 5; ++i)
        m_rightAnswer->addItem(tr("Answer %1").arg(i + 1));
    form->addRow(tr("Ri&ght answer:"), m_rightAnswer);
    // The activated signal comes only from the user's choice, so setting the index back to 0 does
    // not call this again. Choosing "Answer 3" passes index 2 to the document, after which the box
    // returns to "Answer 1", where the right answer now stands.
    connect(m_rightAnswer, &QComboBox::activated, this, [this](int answer) {
        // The right answer is stored first, as the bank wants it.
        m_document.setRightAnswer(currentQuestion(), answer);
        m_rightAnswer->setCurrentIndex(0);
    });

    m_timeEdit = new QSpinBox(formArea);
    m_timeEdit->setObjectName(QStringLiteral("Time_Limit_SpinBox"));
    m_timeEdit->setAccessibleName(tr("Time limit"));
    // The minimum of -1 stands for a question without a time limit of its own and is displayed as
    // the special text set in showQuestion. 0 is a real value and is stored as such.
    m_timeEdit->setRange(-1, 255);
    m_timeEdit->setSuffix(tr(" s"));
    form->addRow(tr("&Time limit:"), m_timeEdit);
    // showQuestion also changes the value, and without the m_showing test merely looking at a
    // question would write to the document.
    connect(m_timeEdit, &QSpinBox::valueChanged, this, [this](int value) {
        if (!m_showing)
            m_document.setTime(currentQuestion(), value < 0 ? std::nullopt : std::optional<int>(value));
    });

    m_weightingEdit = new QSpinBox(formArea);
    m_weightingEdit->setObjectName(QStringLiteral("Weighting_SpinBox"));
    m_weightingEdit->setAccessibleName(tr("Weighting"));
    m_weightingEdit->setRange(-1, 255);
    form->addRow(tr("&Weighting:"), m_weightingEdit);
    // As with the time limit, -1 removes the question's own weighting and 0 to 255 are stored.
    connect(m_weightingEdit, &QSpinBox::valueChanged, this, [this](int value) {
        if (!m_showing)
            m_document.setWeighting(currentQuestion(), value < 0 ? std::nullopt : std::optional<int>(value));
    });

    createPictureFields(formArea, form);

    m_feedbackEdit = new QLineEdit(formArea);
    m_feedbackEdit->setObjectName(QStringLiteral("Feedback_Edit"));
    m_feedbackEdit->setAccessibleName(tr("Feedback"));
    m_feedbackEdit->setPlaceholderText(tr("Feedback on the question as a whole"));
    form->addRow(tr("&Feedback:"), m_feedbackEdit);
    connect(m_feedbackEdit, &QLineEdit::textEdited, this,
        [this](const QString& text) { m_document.setFeedback(currentQuestion(), text); });

    auto* problemsLabel = new QLabel(tr("&Problems:"), formArea);
    column->addWidget(problemsLabel);
    m_problems = new QListWidget(formArea);
    m_problems->setObjectName(QStringLiteral("Problem_List"));
    m_problems->setAccessibleName(tr("Problems"));
    problemsLabel->setBuddy(m_problems);
    m_problems->setWordWrap(true);
    m_problems->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(m_problems, 1);
    // Moving through the list shows the question but leaves the focus in the list; activating an
    // entry also moves the focus to the field at fault. The item is null when checkNow clears the
    // list.
    connect(m_problems, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            selectQuestion(m_document.placeOfLine(item->data(Qt::UserRole).toInt()).question);
    });
    connect(m_problems, &QListWidget::itemActivated, this,
        [this](QListWidgetItem* item) { runGuarded([&] { problemActivated(item); }); });
}

void BankEditorWindow::createActions()
{
    auto* toolbar = addToolBar(tr("Bank"));
    toolbar->setObjectName(QStringLiteral("Bank_ToolBar"));
    toolbar->setMovable(false);
    // englishName, without its spaces, is the action's object name whatever
    // the language; translated, its accessible name and tooltip.
    auto make = [&](QAction*& action, const char* englishName, const QString& text, const QKeySequence& keys,
                    const std::function<void()>& handler) {
        // The name is only marked for translation at the call and is translated here, so the
        // untranslated form remains for the object name.
        const QString name = tr(englishName);
        action = new QAction(text, this);
        // "Add Question" gives the object name "AddQuestion_Action".
        action->setObjectName(QString(QLatin1String(englishName)).remove(u' ') + QStringLiteral("_Action"));
        // The accessible name is the action's plain name.
        action->setIconText(name);
        action->setToolTip(name);
        if (!keys.isEmpty())
            action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        toolbar->addAction(action);
        if (QWidget* button = toolbar->widgetForAction(action))
            button->setAccessibleName(name);
        // The handler is captured by value: the parameter it comes from is gone by the time the
        // action is triggered.
        connect(action, &QAction::triggered, this, [handler] { runGuarded(handler); });
    };
    make(saveAction, QT_TR_NOOP("Save"), tr("&Save"), QKeySequence::Save, [this] { save(); });
    // Replaces the platform's standard save key with this one sequence.
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    make(saveAsAction, QT_TR_NOOP("Save As"), tr("Save &As..."), QKeySequence(), [this] { saveAs(); });
    toolbar->addSeparator();
    make(undoAction, QT_TR_NOOP("Undo"), tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { undoLast(); });
    make(redoAction, QT_TR_NOOP("Redo"), tr("&Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
        [this] { redoLast(); });
    // Both stay off until the document's undoStateChanged signal reports something to undo or
    // redo.
    undoAction->setEnabled(false);
    redoAction->setEnabled(false);
    toolbar->addSeparator();
    make(addQuestionAction, QT_TR_NOOP("Add Question"), tr("&Add Question"), QKeySequence(Qt::CTRL | Qt::Key_N),
        [this] { addQuestion(); });
    make(duplicateAction, QT_TR_NOOP("Duplicate Question"), tr("D&uplicate Question"),
        QKeySequence(Qt::CTRL | Qt::Key_D), [this] { duplicateCurrent(); });
    make(deleteAction, QT_TR_NOOP("Delete Question"), tr("&Delete Question"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
        [this] { deleteCurrent(); });
    make(moveUpAction, QT_TR_NOOP("Move Up"), tr("Move &Up"), QKeySequence(Qt::ALT | Qt::Key_Up),
        [this] { moveCurrentUp(); });
    make(moveDownAction, QT_TR_NOOP("Move Down"), tr("Move Do&wn"), QKeySequence(Qt::ALT | Qt::Key_Down),
        [this] { moveCurrentDown(); });
    toolbar->addSeparator();
    make(tryAction, QT_TR_NOOP("Try Question"), tr("&Try Question"), QKeySequence(Qt::CTRL | Qt::Key_T),
        [this] { tryQuestion(); });
    make(findAction, QT_TR_NOOP("Find"), tr("&Find"), QKeySequence(Qt::CTRL | Qt::Key_F), [this] { startFind(); });
    m_findEdit = new QLineEdit(toolbar);
    m_findEdit->setObjectName(QStringLiteral("Find_Edit"));
    m_findEdit->setAccessibleName(tr("Find text"));
    m_findEdit->setPlaceholderText(tr("Find (Ctrl+F)"));
    m_findEdit->setMaximumWidth(220);
    toolbar->addWidget(m_findEdit);
    // Return searches on from the current question, so pressing it again goes to the next match.
    connectHandler(m_findEdit, &QLineEdit::returnPressed, this, &BankEditorWindow::findNext);
}

// Returns false only when the file could not be loaded, in which case no autosave is read or
// removed. The form is filled last, so it shows the restored content if there is any.
bool BankEditorWindow::openBank(const QString& fileName)
{
    if (!loadFile(fileName))
        return false;
    // Each autosave is offered in turn until one is restored; this run
    // writes the restored one's slot, else a free one.
    std::optional<int> restored;
    // Stops at the first restored autosave and leaves the later slots untouched. If the one in
    // slot 0 is kept for later and the one in slot 1 restored, this window goes on writing to slot
    // 1 and slot 0 waits for the next opening.
    for (int i = 0; i < BankAutosave::kSlots && !restored; ++i) {
        const BankAutosave autosave(fileName, i);
        const std::optional<BankAutosave::Saved> saved = autosave.read();
        if (!saved)
            continue;
        const QString written = saved->written.toString(Qt::ISODate);
        const QString text = tr("Changes to %1 from %2 were not saved. Restore them?")
                                 .arg(fileName.isEmpty() ? tr("a new bank") : QFileInfo(fileName).fileName(), written);
        // An autosave with the same bytes as the loaded bank has nothing to offer. The initial
        // answer then stands and it is removed without a question.
        AutosaveAnswer answer = AutosaveAnswer::Discard;
        if (saved->bytes != m_document.bytes())
            answer = askAboutAutosave(text);
        switch (answer) {
        case AutosaveAnswer::Restore:
            m_document.restoreBytes(saved->bytes);
            restored = i;
            break;
        case AutosaveAnswer::KeepForLater:
            statusBar()->showMessage(
                tr("The unsaved changes from %1 are kept: opening the bank again offers them.").arg(written));
            break;
        case AutosaveAnswer::Discard:
            autosave.remove();
            break;
        }
    }
    // Chosen after the loop, when discarded autosaves have already given up their slots.
    m_autosaveSlot = restored.value_or(freeAutosaveSlot(fileName));
    showLoaded();
    return true;
}

// Tells the user about a failure itself, so callers only need to stop when it returns false. Only
// the document is changed; the window catches up in showLoaded.
bool BankEditorWindow::loadFile(const QString& fileName)
{
    try {
        // A bank that does not exist yet starts from the example, saved
        // under its name.
        if (fileName.isEmpty() || !QFileInfo::exists(fileName))
            m_document.newBank(fileName);
        else
            m_document.openFile(fileName);
    } catch (const TrivoloError& error) {
        Show_Error_Box(tr("The question bank %1 cannot be opened: %2").arg(fileName, error.message()));
        return false;
    }
    return true;
}

// Brings the window into line with a newly loaded document. Opening, reloading and discarding
// changes all end here, each after a successful loadFile.
void BankEditorWindow::showLoaded()
{
    // Consent to a lossy rewrite was given for the content loaded before, so save has to ask
    // again.
    m_rewriteAccepted = false;
    m_model->setDefaults(m_settings.defaultTimeAllowed(), m_settings.defaultWeighting());
    m_feedbackEdit->setEnabled(m_document.format() == BankFormat::Gift);
    m_diskBar->hide();
    watchFile();
    updateTitle();
    // Called directly rather than through the timer, so the problems are listed as soon as the
    // bank appears.
    checkNow();
    // In a bank without questions index 0 is out of range, and selectQuestion then shows the
    // empty, disabled form.
    selectQuestion(0);
}

BankEditorWindow::AutosaveAnswer BankEditorWindow::askAboutAutosave(const QString& text)
{
    // With an answer set, no box is opened, which would otherwise wait for a user.
    if (autosaveQuestion())
        return autosaveQuestion()(text);
    // Restore is the default, so that Enter keeps the work; Escape leaves the
    // autosave for later; only a deliberate Discard throws it away.
    return askWithButtons<AutosaveAnswer>(this, tr("Question Bank Editor"), text,
        { { tr("&Restore"), AutosaveAnswer::Restore }, { tr("&Keep for Later"), AutosaveAnswer::KeepForLater },
            { tr("&Discard"), AutosaveAnswer::Discard } },
        AutosaveAnswer::Restore, AutosaveAnswer::KeepForLater);
}

BankEditorWindow::ChangedOnDiskAnswer BankEditorWindow::askAboutChangeOnDisk(const QString& text)
{
    if (changedOnDiskQuestion())
        return changedOnDiskQuestion()(text);
    // Neither Enter nor Escape loses anyone's changes.
    return askWithButtons<ChangedOnDiskAnswer>(this, tr("Question Bank Editor"), text,
        { { tr("&Reload"), ChangedOnDiskAnswer::Reload }, { tr("&Overwrite"), ChangedOnDiskAnswer::Overwrite },
            { tr("Save &As..."), ChangedOnDiskAnswer::SaveAs }, { tr("Cancel"), ChangedOnDiskAnswer::Cancel } },
        ChangedOnDiskAnswer::SaveAs, ChangedOnDiskAnswer::Cancel);
}

// Tells save whether it has to ask first. This is narrower than the document's own test, which
// checkFileOnDisk also uses for a file that has disappeared.
bool BankEditorWindow::changedOnDisk() const
{
    // A file taken away is written again by a save: nobody's changes are in it.
    return !m_document.fileName().isEmpty() && QFileInfo::exists(m_document.fileName()) && m_document.changedOnDisk();
}

// Drops the old watches and sets them anew from the document's present name, so it has to run
// after each load and save. A bank without a name ends up with none.
void BankEditorWindow::watchFile()
{
    // Qt prints a warning when removePaths gets an empty list.
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    const QString fileName = m_document.fileName();
    if (fileName.isEmpty())
        return;
    // The folder too: an editor that saves by writing a new file and renaming
    // it over the old one ends the watch on the old file, and a file taken
    // away and made again is seen only there.
    const QString folder = QFileInfo(fileName).absolutePath();
    if (QFileInfo(folder).isDir())
        m_watcher->addPath(folder);
    // For a bank that is not on disk yet only the folder is watched; checkFileOnDisk adds the file
    // once it appears.
    if (QFileInfo::exists(fileName))
        m_watcher->addPath(fileName);
}

// Runs after any change in the folder, including changes to other files, so finding the bank
// unchanged is an ordinary outcome. A missing file or a modified bank leads at most to a notice;
// only an unmodified bank is loaded again.
void BankEditorWindow::checkFileOnDisk()
{
    const QString fileName = m_document.fileName();
    if (fileName.isEmpty())
        return;
    // The watcher drops a file that was removed or replaced by a rename. The path is added again
    // here, or later changes within the file would go unseen.
    if (QFileInfo::exists(fileName) && !m_watcher->files().contains(fileName))
        m_watcher->addPath(fileName);
    const QString shown = QFileInfo(fileName).fileName();
    if (!QFileInfo::exists(fileName)) {
        // A missing file is not enough for a notice: a new bank may have a name but no file yet,
        // so the document is asked as well.
        if (m_document.changedOnDisk())
            showDiskNotice(tr("%1 is no longer on disk (moved or deleted). Save writes it again.").arg(shown));
        return;
    }
    // An earlier notice may be out of date, for instance after the old file was put back, so the
    // bar is hidden again.
    if (!m_document.changedOnDisk()) {
        m_diskBar->hide();
        return;
    }
    // With nothing unsaved, loading again costs the user nothing and needs no question.
    if (!m_document.isModified()) {
        reloadFromDisk();
        statusBar()->showMessage(tr("%1 was changed on disk and has been loaded again.").arg(shown));
        return;
    }
    showDiskNotice(tr("%1 was changed on disk by another program. Your changes are kept; saving asks whether to "
                      "load the file again, overwrite it or save your changes under another name.")
                       .arg(shown));
}

// The bar stays until it is hidden again, whereas the status bar's copy gives way to the next
// message.
void BankEditorWindow::showDiskNotice(const QString& text)
{
    m_diskBar->setText(text);
    m_diskBar->setAccessibleName(text);
    m_diskBar->show();
    statusBar()->showMessage(text);
}

void BankEditorWindow::reloadFromDisk()
{
    // Taken before loading, because showLoaded goes to the first question.
    const int index = currentQuestion();
    // The autosave holds the edits being given up; left in place, it would be offered at the next
    // opening.
    removeAutosave();
    if (!loadFile(m_document.fileName()))
        return;
    showLoaded();
    // The same position is kept as far as possible. If index 7 was current and the file now holds
    // five questions, index 4 is selected.
    selectQuestion(std::min(index, m_document.questionCount() - 1));
}

bool BankEditorWindow::isEditing(const QString& fileName) const
{
    if (m_document.fileName().isEmpty() || fileName.isEmpty())
        return false;
    const QFileInfo a(m_document.fileName());
    const QFileInfo b(fileName);
    // Equal paths match even when neither file exists. The canonical paths also catch a link to
    // the same file, but they are empty for missing files, so without the exists test two
    // different missing files would count as one.
    return a == b || (a.exists() && a.canonicalFilePath() == b.canonicalFilePath());
}

QString BankEditorWindow::autosaveFileName(const QString& fileName, int slot)
{
    return BankAutosave(fileName, slot).fileName();
}

// A table row is also the question's index, because the table sits directly on the model with no
// sorting in between. The result is -1 when no row is current.
int BankEditorWindow::currentQuestion() const
{
    const QModelIndex current = m_table->selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void BankEditorWindow::selectQuestion(int index)
{
    // An index out of range leaves the selection alone and only refreshes the form. This is how an
    // emptied bank gets its cleared fields, and why callers may pass -1.
    if (index < 0 || index >= m_document.questionCount()) {
        showQuestion();
        return;
    }
    m_table->selectionModel()->setCurrentIndex(m_model->index(index, BankQuestionTableModel::Question),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Needed even after setting the index: if the row was current already, no signal is sent,
    // although its content may have changed.
    showQuestion();
}

// Fills the whole form from the document and writes nothing back. It runs after each edit of the
// current question as well as on a change of row, so it has to leave unchanged fields alone.
void BankEditorWindow::showQuestion()
{
    const int index = currentQuestion();
    const bool any = index >= 0;
    // Makes the spin boxes' handlers ignore the values set below. It has to be cleared on every
    // way out of this method, or later edits of the time limit and the weighting would be dropped.
    m_showing = true;
    // An empty question stands in when none is selected, so the same code clears the form.
    const BankQuestion none;
    const BankQuestion& question = any ? m_document.question(index) : none;
    setTextKeepingCursor(m_questionEdit, question.text);
    for (int i = 0; i < 5; ++i)
        setTextKeepingCursor(m_answerEdits[static_cast<std::size_t>(i)], question.answers.value(i));
    // The bank keeps the time as text: " 30 " is shown as 30, while "abc" fails to convert and is
    // shown as -1. A number above 255 is shown as 255 by the spin box, but the document keeps its
    // text because nothing is written back.
    bool ok = false;
    const int time = question.time ? question.time->text.trimmed().toInt(&ok) : -1;
    m_timeEdit->setValue(ok ? time : -1);
    // Without a weighting ok still holds the result for the time limit, so the next line tests for
    // both.
    const int weighting = question.weighting ? question.weighting->text.trimmed().toInt(&ok) : -1;
    m_weightingEdit->setValue(question.weighting && ok ? weighting : -1);
    // Displayed in place of -1. The bank's own limit goes before the default from the settings:
    // with a bank limit of 20 the field reads "Bank's (20 s)".
    m_timeEdit->setSpecialValueText(m_document.bankTime() ? tr("Bank's (%1 s)").arg(*m_document.bankTime())
                                                          : tr("Default (%1 s)").arg(m_settings.defaultTimeAllowed()));
    m_weightingEdit->setSpecialValueText(m_document.bankWeighting()
            ? tr("Bank's (%1)").arg(*m_document.bankWeighting())
            : tr("Default (%1)").arg(m_settings.defaultWeighting()));
    setTextKeepingCursor(m_feedbackEdit, question.generalFeedback);
    showPicture(any ? question.picture : std::nullopt, any);
    m_rightAnswer->setCurrentIndex(0);
    for (QWidget* field :
        std::initializer_list<QWidget*> { m_questionEdit, m_rightAnswer, m_timeEdit, m_weightingEdit })
        field->setEnabled(any);
    for (QLineEdit* edit : m_answerEdits)
        edit->setEnabled(any);
    m_feedbackEdit->setEnabled(any && m_document.format() == BankFormat::Gift);
    for (int i = 0; i < 5; ++i) {
        QLineEdit* feedback = m_answerFeedbackEdits[static_cast<std::size_t>(i)];
        setTextKeepingCursor(feedback, question.feedback.value(i));
        feedback->setVisible(m_document.format() == BankFormat::Gift);
        // Feedback belongs to an existing answer: in a question with three answers the first three
        // fields are enabled and the last two are not.
        feedback->setEnabled(any && i < question.answers.size());
    }
    m_showing = false;
    updateCounters();
}

void BankEditorWindow::updateCounters()
{
    const int index = currentQuestion();
    if (index < 0) {
        m_questionCounter->clear();
        m_answerCounter->clear();
        return;
    }
    const BankQuestion& question = m_document.question(index);
    // The text still holds %1 for the length. A line that does not fit turns red and bold, and the
    // empty style sheet takes that away once it fits again.
    auto show = [](QLabel* label, const QString& text, qsizetype length) {
        label->setText(text.arg(length));
        label->setStyleSheet(lineFits(length) ? QString() : QStringLiteral("color: #a00000; font-weight: bold"));
    };
    // Passed as the count to tr, which puts it in place of %n and picks the plural form by it.
    const int limit = static_cast<int>(kShortTextLimit);
    show(m_questionCounter, tr("Question line: %1 of %n character(s)", nullptr, limit),
        questionLineLength(question.text));
    // The quiz adds a separator at the end of the answer line before it cuts it.
    show(m_answerCounter, tr("Answer line: %1 of %n character(s)", nullptr, limit),
        answerLineLengthAsRead(question.answers));
}

// An edit inside questions refills the form only if the current one lies in the reported range. A
// change of structure moves the selection to the first question concerned, since row numbers from
// before it may no longer fit.
void BankEditorWindow::documentChanged(int first, int last, bool structure)
{
    if (structure) {
        // With first at 4 and four questions left, index 3 is kept. In an empty bank the upper
        // bound would be -1, below the lower one, which std::clamp does not allow; the inner max
        // makes it 0.
        const int keep = std::clamp(first, 0, std::max(0, m_document.questionCount() - 1));
        selectQuestion(keep);
    } else {
        const int index = currentQuestion();
        if (index >= first && index <= last)
            showQuestion();
    }
    scheduleCheck();
}

void BankEditorWindow::updateTitle()
{
    const QString name = m_document.fileName().isEmpty() ? tr("New bank") : QFileInfo(m_document.fileName()).fileName();
    // Qt replaces the [*] with its mark for unsaved changes, or with nothing, according to
    // setWindowModified.
    setWindowTitle(tr("%1[*] - Question Bank Editor").arg(name));
    setWindowModified(m_document.isModified());
}

void BankEditorWindow::scheduleCheck()
{
    // Starting a running timer begins the pause again, so someone typing a key every 100 ms gets
    // the check only after stopping.
    m_checkTimer->start();
}

void BankEditorWindow::checkNow()
{
    // A check already scheduled would only repeat this one.
    m_checkTimer->stop();
    const BankCheckReport report = m_document.check();
    m_model->setIssues(report.issues);
    // The list is rebuilt from nothing, so the chosen row is remembered by its number and set
    // again at the end if it still exists.
    const int row = m_problems->currentRow();
    m_problems->clear();
    for (const BankIssue& issue : report.issues) {
        // Kind and text go into one arg call, so a "%1" inside the problem's text is not taken for
        // a placeholder. Problems without a line number leave that part out.
        const QString text = issue.line > 0
            ? tr("Line %1: %2: %3").arg(issue.line).arg(kindName(issue.kind), issue.text)
            : tr("%1: %2").arg(kindName(issue.kind), issue.text);
        auto* item = new QListWidgetItem(text, m_problems);
        item->setData(Qt::UserRole, issue.line);
    }
    // This entry carries no line number, by which problemActivated knows that it leads nowhere.
    if (report.issues.empty())
        new QListWidgetItem(tr("No problems: Start Quiz can use the bank."), m_problems);
    if (row >= 0 && row < m_problems->count()) {
        // Setting the row would otherwise call the handler that selects the problem's question,
        // and a check after a pause in typing would take the user away from the question being
        // edited.
        const QSignalBlocker blocker(m_problems);
        m_problems->setCurrentRow(row);
    }
}

void BankEditorWindow::problemActivated(QListWidgetItem* item)
{
    if (!item || !item->data(Qt::UserRole).isValid())
        return;
    // The stored line number is turned into a question and a field, so one problem can lead to any
    // field of the form.
    const BankDocument::Place place = m_document.placeOfLine(item->data(Qt::UserRole).toInt());
    selectQuestion(place.question);
    focusField(place.field);
}

void BankEditorWindow::focusField(BankDocument::Field field)
{
    switch (field) {
    case BankDocument::Field::Question:
        m_questionEdit->setFocus(Qt::OtherFocusReason);
        m_questionEdit->selectAll();
        break;
    case BankDocument::Field::Answers:
        // The problem concerns the answer line as a whole, so the first answer gets the focus and
        // its text is not selected.
        m_answerEdits[0]->setFocus(Qt::OtherFocusReason);
        break;
    case BankDocument::Field::Time:
        m_timeEdit->setFocus(Qt::OtherFocusReason);
        m_timeEdit->selectAll();
        break;
    case BankDocument::Field::Weighting:
        m_weightingEdit->setFocus(Qt::OtherFocusReason);
        m_weightingEdit->selectAll();
        break;
    case BankDocument::Field::Feedback:
        m_feedbackEdit->setFocus(Qt::OtherFocusReason);
        break;
    case BankDocument::Field::Picture:
        m_pictureEdit->setFocus(Qt::OtherFocusReason);
        m_pictureEdit->selectAll();
        break;
    }
}

// Returns true only when the bank has been written, because maySaveChanges lets the window close
// on the strength of it. All questions come before the write, so a refusal leaves the file as it
// was.
bool BankEditorWindow::save()
{
    if (m_document.fileName().isEmpty())
        return saveAs();
    // Never over someone else's changes unasked.
    if (changedOnDisk()) {
        switch (askAboutChangeOnDisk(
            tr("The question bank %1 was changed on disk after the editor read it, by another program or another "
               "editor. Reload it (your changes are lost), overwrite it (the changes on disk are lost), or save "
               "your changes under another name?")
                .arg(m_document.fileName()))) {
        case ChangedOnDiskAnswer::Reload:
            // Loading again saves nothing, so the result is false and a window that was about to
            // close stays open with the new content.
            reloadFromDisk();
            return false;
        case ChangedOnDiskAnswer::SaveAs:
            return saveAs();
        case ChangedOnDiskAnswer::Cancel:
            return false;
        case ChangedOnDiskAnswer::Overwrite:
            break;
        }
    }
    // For GIFT and Aiken banks the user is told what the rewritten file would leave out. After
    // consent, or when there was nothing to report, the question is not put again until the next
    // load; a refusal leaves the flag unset, so the next save asks again.
    if (!m_rewriteAccepted && m_document.format() != BankFormat::Trivolo) {
        const std::vector<BankIssue> issues = m_document.saveIssues();
        if (!issues.empty()) {
            QStringList lines;
            for (const BankIssue& issue : issues)
                lines.append(issue.line > 0 ? tr("Line %1: %2").arg(issue.line).arg(issue.text) : issue.text);
            if (!Ask_Question_Box(tr("Saving writes %1 again as a %2 bank, which leaves out %n thing(s) of it:\n%3\n"
                                     "Save it anyway?",
                    nullptr, static_cast<int>(issues.size()))
                                      .arg(QFileInfo(m_document.fileName()).fileName(),
                                          bankFormatName(m_document.format()), lines.join(u'\n'))))
                return false;
        }
        m_rewriteAccepted = true;
    }
    // Stays false unless an edited character needs it and the user agrees. A refusal gives up the
    // save instead of writing the line without that character.
    bool asUtf8 = false;
    if (m_document.needsUtf8()) {
        if (!Ask_Question_Box(tr("An edited line holds a character that the bank's code page (Windows-1252) "
                                 "lacks. Save the bank as UTF-8?")))
            return false;
        asUtf8 = true;
    }
    try {
        m_document.save(asUtf8);
    } catch (const TrivoloError& error) {
        Show_Error_Box(tr("The question bank %1 was not saved: %2").arg(m_document.fileName(), error.message()));
        return false;
    }
    // Only after the write has succeeded; each way out above leaves the autosave in place.
    removeAutosave();
    m_diskBar->hide();
    // The first save of a new bank creates the file, which could not be watched before.
    watchFile();
    updateTitle();
    return true;
}

bool BankEditorWindow::saveAs()
{
    // The dialog starts in the bank's own folder, or for a bank without a name in the folder of
    // the bank named in the settings.
    const QString start = m_document.fileName().isEmpty() ? QFileInfo(m_settings.questionBankFile()).absolutePath()
                                                          : QFileInfo(m_document.fileName()).absolutePath();
    const QString fileName = ExportFileDialog::fileName(this, tr("Save Question Bank As"), start, bankFilters());
    if (fileName.isEmpty())
        return false;
    // The name's extension decides the format, not the filter chosen in the dialog; an extension
    // not recognised gives a Trivolo bank.
    const BankFormat format = bankFormatOfExtension(fileName).value_or(BankFormat::Trivolo);
    const std::vector<BankIssue> issues = m_document.saveAsIssues(format);
    if (!issues.empty()) {
        QStringList lines;
        for (const BankIssue& issue : issues)
            lines.append(issue.line > 0 ? tr("Line %1: %2").arg(issue.line).arg(issue.text) : issue.text);
        if (!Ask_Question_Box(tr("A %1 bank cannot hold all of this bank (%n problem(s)):\n%2\nSave it anyway?", "",
                static_cast<int>(issues.size()))
                                  .arg(bankFormatName(format), lines.join(u'\n'))))
            return false;
    }
    // Unlike save, this does not ask about the encoding.
    const bool asUtf8 = m_document.needsUtf8();
    // Kept because the autosave lies under the old name, which the document gives up by saving
    // under the new one.
    const QString oldName = m_document.fileName();
    try {
        m_document.saveAs(fileName, format, asUtf8);
    } catch (const TrivoloError& error) {
        // The autosave stays: the changes are still not saved anywhere.
        Show_Error_Box(tr("The question bank %1 was not saved: %2").arg(fileName, error.message()));
        return false;
    }
    // The old name and the old slot belong together, so this has to come before the slot is chosen
    // anew.
    BankAutosave(oldName, m_autosaveSlot).remove();
    // Autosaves kept for later belong to the bank under its old name.
    m_autosaveSlot = freeAutosaveSlot(fileName);
    m_feedbackEdit->setEnabled(m_document.format() == BankFormat::Gift);
    m_diskBar->hide();
    watchFile();
    updateTitle();
    // Another format can bring other problems, so the list is renewed at once.
    checkNow();
    return true;
}

// True means that the caller may go on, whether the changes were saved, given up or never there.
// Cancel and a save that did not happen both return false.
bool BankEditorWindow::maySaveChanges()
{
    if (!m_document.isModified())
        return true;
    const QString text = tr("The question bank %1 has unsaved changes. Save them?")
                             .arg(m_document.fileName().isEmpty() ? tr("(new)") : m_document.fileName());
    UnsavedAnswer answer = UnsavedAnswer::Cancel;
    if (unsavedQuestion()) {
        answer = unsavedQuestion()(text);
    } else {
        QMessageBox box(QMessageBox::Question, tr("Question Bank Editor"), text,
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
        box.setDefaultButton(QMessageBox::Save);
        const int button = box.exec();
        // Anything but Save and Discard, such as closing the box, counts as Cancel.
        answer = button == QMessageBox::Save ? UnsavedAnswer::Save
            : button == QMessageBox::Discard ? UnsavedAnswer::Discard
                                             : UnsavedAnswer::Cancel;
    }
    switch (answer) {
    case UnsavedAnswer::Save:
        return save();
    case UnsavedAnswer::Discard:
        removeAutosave();
        // Opened again as the file holds it, so the window shows no changes.
        if (loadFile(m_document.fileName()))
            showLoaded();
        // The user has given the changes up, so the caller may go on even if the file could not be
        // loaded again.
        return true;
    case UnsavedAnswer::Cancel:
        break;
    }
    return false;
}

void BankEditorWindow::closeEvent(QCloseEvent* event)
{
    // Refusal is the starting point: the window closes only if maySaveChanges has run and agreed.
    bool allowed = false;
    runGuarded([&] { allowed = maySaveChanges(); });
    // The trial window is closed only once the editor is sure to close, so a Cancel leaves it
    // open.
    if (allowed && m_trialWindow)
        m_trialWindow->close();
    if (allowed)
        event->accept();
    else
        event->ignore();
}

void BankEditorWindow::autosaveNow()
{
    if (!m_document.isModified())
        return;
    try {
        // Uses UTF-8 without asking when the bank's own encoding lacks a character, so the
        // autosave holds every edit whatever the user later decides about the file itself.
        BankAutosave(m_document.fileName(), m_autosaveSlot)
            .write(m_document.bytes(m_document.needsUtf8() ? BankDocument::Encoding::Utf8 : m_document.encoding()));
    } catch (const TrivoloError& error) {
        // Only the status bar is used, because a box could come back every twenty seconds while
        // the fault lasts.
        statusBar()->showMessage(tr("The changes were not autosaved: %1").arg(error.message()));
    }
}

// Finds the autosave by the document's present name, so it must run before that name changes;
// saveAs removes its own by the old name.
void BankEditorWindow::removeAutosave()
{
    BankAutosave(m_document.fileName(), m_autosaveSlot).remove();
}

// Returns false only when the user was asked and the changes were neither saved nor given up.
bool BankEditorWindow::commitDataAtLogout(bool interactionAllowed)
{
    if (!m_document.isModified())
        return true;
    // Written first, so that the changes outlive the session whatever
    // follows: a save refused, a Cancel the session ignores, no leave to ask.
    autosaveNow();
    if (!interactionAllowed)
        return true;
    return maySaveChanges();
}

void BankEditorWindow::addQuestion()
{
    BankQuestion question;
    question.text = tr("New question?");
    question.answers = QStringList { tr("Right answer"), tr("Wrong answer") };
    // One empty feedback for each of the two answers, so the two lists stay the same length.
    question.feedback = QStringList(2, QString());
    // Goes right after the current question. With none selected, -1 + 1 puts it at the start,
    // which also serves an empty bank.
    const int at = currentQuestion() + 1;
    m_document.insertQuestion(at, question);
    selectQuestion(at);
    m_questionEdit->setFocus(Qt::ShortcutFocusReason);
    // The placeholder text is selected, so typing replaces it.
    m_questionEdit->selectAll();
}

void BankEditorWindow::duplicateCurrent()
{
    const int index = currentQuestion();
    m_document.duplicateQuestion(index);
    selectQuestion(index + 1);
}

void BankEditorWindow::deleteCurrent()
{
    // No selection is set here: documentChanged picks the question to show once the document
    // reports the change.
    m_document.removeQuestion(currentQuestion());
}

void BankEditorWindow::moveCurrentUp()
{
    const int index = currentQuestion();
    // Covers both the first question, which cannot go higher, and no selection at all.
    if (index <= 0)
        return;
    m_document.moveQuestion(index, true);
    // The selection follows the moved question, so repeated presses carry the same one along.
    selectQuestion(index - 1);
}

void BankEditorWindow::moveCurrentDown()
{
    const int index = currentQuestion();
    if (index < 0 || index + 1 >= m_document.questionCount())
        return;
    m_document.moveQuestion(index, false);
    selectQuestion(index + 1);
}

void BankEditorWindow::undoLast()
{
    const int index = currentQuestion();
    m_document.undo();
    // Undoing may take questions away. If index 6 was current and six are left, index 5 is
    // selected.
    selectQuestion(std::min(index, m_document.questionCount() - 1));
}

void BankEditorWindow::redoLast()
{
    const int index = currentQuestion();
    m_document.redo();
    selectQuestion(std::min(index, m_document.questionCount() - 1));
}

void BankEditorWindow::startFind()
{
    m_findEdit->setFocus(Qt::ShortcutFocusReason);
    m_findEdit->selectAll();
}

// Looks through question and answer texts, ignoring case, and selects the first match after the
// current question. Feedback and picture texts are not searched.
void BankEditorWindow::findNext()
{
    const QString wanted = m_findEdit->text();
    const int count = m_document.questionCount();
    if (wanted.isEmpty() || count == 0)
        return;
    const int from = currentQuestion();
    // Goes once round the bank and ends with the current question itself. From index 3 of five the
    // order is 4, 0, 1, 2, 3; with no selection, -1 + 1 starts at index 0.
    for (int step = 1; step <= count; ++step) {
        const int index = (from + step) % count;
        const BankQuestion& question = m_document.question(index);
        // The line breaks between the answers keep a match from running from the end of one into
        // the next.
        if (question.text.contains(wanted, Qt::CaseInsensitive)
            || question.answers.join(u'\n').contains(wanted, Qt::CaseInsensitive)) {
            selectQuestion(index);
            return;
        }
    }
    Show_Information_Box(tr("\"%1\" was not found.").arg(wanted));
}

void BankEditorWindow::tryQuestion()
{
    const int index = currentQuestion();
    if (index < 0)
        return;
    // One trial window is made at first use and then used again, so its signal is connected only
    // once. Asking again comes back through this method and so takes the question current at that
    // moment, with any edits made since.
    if (!m_trialWindow) {
        m_trialWindow = new QuestionTrialWindow(m_settings, this);
        connect(m_trialWindow, &QuestionTrialWindow::againRequested, this,
            [this] { runGuarded([this] { tryQuestion(); }); });
    }
    // The question as the quiz would ask it from the bank as it stands now.
    m_trialWindow->start(trialOfQuestion(m_document, index, m_settings.defaultTimeAllowed(),
                             m_settings.defaultWeighting(), m_trialRandom),
        index + 1);
    m_trialWindow->show();
    // An open trial window may lie behind others, and showing it alone would not bring it forward.
    m_trialWindow->raise();
    m_trialWindow->activateWindow();
}

// The question's picture ----------------------------------------------------

void BankEditorWindow::createPictureFields(QWidget* formArea, QFormLayout* form)
{
    auto* row = new QHBoxLayout;
    m_pictureEdit = new QLineEdit(formArea);
    m_pictureEdit->setObjectName(QStringLiteral("Picture_Edit"));
    m_pictureEdit->setAccessibleName(tr("Picture"));
    m_pictureEdit->setAccessibleDescription(tr("A picture file in the bank's folder, named from that folder"));
    m_pictureEdit->setPlaceholderText(tr("No picture"));
    row->addWidget(m_pictureEdit, 1);
    m_browseButton = new QPushButton(tr("&Browse..."), formArea);
    m_browseButton->setObjectName(QStringLiteral("Picture_Browse_Button"));
    m_browseButton->setAccessibleName(tr("Browse for a picture"));
    row->addWidget(m_browseButton);
    auto* label = new QLabel(tr("Pi&cture:"), formArea);
    label->setBuddy(m_pictureEdit);
    form->addRow(label, row);
    connect(m_pictureEdit, &QLineEdit::textEdited, this,
        [this](const QString& text) { m_document.setPictureFile(currentQuestion(), text.trimmed()); });
    connectHandler(m_browseButton, &QPushButton::clicked, this, &BankEditorWindow::browsePicture);

    m_pictureAltEdit = new QLineEdit(formArea);
    m_pictureAltEdit->setObjectName(QStringLiteral("Picture_Alt_Edit"));
    m_pictureAltEdit->setAccessibleName(tr("Alternative text"));
    m_pictureAltEdit->setAccessibleDescription(tr("What a screen reader says for the picture"));
    form->addRow(tr("Alternati&ve text:"), m_pictureAltEdit);
    connect(m_pictureAltEdit, &QLineEdit::textEdited, this,
        [this](const QString& text) { m_document.setPictureAlt(currentQuestion(), text); });

    m_picturePreview = new QLabel(formArea);
    m_picturePreview->setObjectName(QStringLiteral("Picture_Preview"));
    m_picturePreview->setAccessibleName(tr("Picture preview"));
    // A fixed size keeps the form from shifting as pictures of different sizes are loaded.
    m_picturePreview->setFixedSize(kPreviewWidth, kPreviewHeight);
    m_picturePreview->setAlignment(Qt::AlignCenter);
    m_picturePreview->setWordWrap(true);
    m_picturePreview->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    form->addRow(QString(), m_picturePreview);

    // Decoded off the window's thread with the quiz's own limits, so a
    // large or broken file never stalls the typing.
    m_pictureLoader = new PictureLoader(this);
    connect(m_pictureLoader, &PictureLoader::loaded, this, [this](const QImage& image, const QString& problem) {
        // Cleared for a failure too, so that isPreviewLoaded means that the loader has answered,
        // not that a picture is shown.
        m_previewPending = false;
        if (!problem.isEmpty() || image.isNull()) {
            m_picturePreview->setPixmap(QPixmap());
            m_picturePreview->setText(tr("Not shown: %1").arg(pictureProblemText(m_previewFile, problem)));
            return;
        }
        QPixmap pixmap = QPixmap::fromImage(image);
        // Pictures are only made smaller, never larger. One of 1920 by 1080 is limited by its
        // height and comes out at about 232 by 131.
        if (pixmap.width() > kPreviewWidth - 4 || pixmap.height() > kPreviewHeight - 4)
            pixmap
                = pixmap.scaled(kPreviewWidth - 4, kPreviewHeight - 4, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_picturePreview->setPixmap(pixmap);
    });
}

QString BankEditorWindow::pictureFolder() const
{
    // Empty for a bank without a name, which has no folder yet; showPicture and browsePicture
    // switch off browsing on that.
    return m_document.fileName().isEmpty() ? QString() : QFileInfo(m_document.fileName()).absolutePath();
}

void BankEditorWindow::showPicture(const std::optional<QuestionPicture>& picture, bool any)
{
    // The bank reads both without the spaces around them, so a space being
    // typed at the end stays in the field.
    for (const auto& [edit, text] : { std::pair { m_pictureEdit, picture ? picture->file : QString() },
             std::pair { m_pictureAltEdit, picture ? picture->alt : QString() } })
        if (edit->text().trimmed() != text)
            edit->setText(text);
    // An Aiken bank has no place for a picture, so the fields are disabled there even with a
    // question selected.
    const bool holdsPictures = any && m_document.format() != BankFormat::Aiken;
    m_pictureEdit->setEnabled(holdsPictures);
    // Alternative text can be typed only once the question has a picture to describe.
    m_pictureAltEdit->setEnabled(holdsPictures && picture.has_value());
    const QString folder = pictureFolder();
    m_browseButton->setEnabled(holdsPictures && !folder.isEmpty());
    m_browseButton->setToolTip(
        folder.isEmpty() ? tr("Save the bank first: a picture is named from the bank's folder.") : QString());
    // A screen reader thus says for the preview what it would say for the picture, and the general
    // name is used only while there is no alternative text.
    m_picturePreview->setAccessibleName(picture && !picture->alt.isEmpty() ? picture->alt : tr("Picture preview"));

    const QString file = picture ? picture->file : QString();
    // This runs after each keystroke in the form, and without the test the picture would be loaded
    // again each time. The folder counts too: saving the bank elsewhere makes the same name refer
    // to another file.
    if (file == m_previewFile && folder == m_previewFolder)
        return;
    m_previewFile = file;
    m_previewFolder = folder;
    m_picturePreview->setPixmap(QPixmap());
    if (file.isEmpty()) {
        // Gives up a load still under way for the picture shown before, which is no longer wanted.
        m_pictureLoader->cancel();
        m_previewPending = false;
        m_picturePreview->setText(tr("No picture"));
        return;
    }
    m_picturePreview->setText(tr("Loading..."));
    m_previewPending = true;
    // For a bank without a folder the name is looked up from the current directory.
    m_pictureLoader->load(folder.isEmpty() ? QDir::currentPath() : folder, file);
}

bool BankEditorWindow::isPreviewLoaded() const
{
    return !m_previewPending;
}

void BankEditorWindow::browsePicture()
{
    // The index is taken before the dialog opens, so the picture goes to the question for which it
    // was asked.
    const int index = currentQuestion();
    const QString folder = pictureFolder();
    if (index < 0 || folder.isEmpty())
        return;
    if (!m_pictureDialog)
        m_pictureDialog = new TOpenDialog(this);
    const QString current = m_pictureEdit->text().trimmed();
    QString chosenName;
    // For a bank in /quiz the file /quiz/img/a.png becomes "img/a.png", while a file outside the
    // folder gets a name that begins with "..".
    auto acceptable = [&](const QString& chosen) {
        // Named from the bank's folder, by the rules the quiz loads it by.
        const QString relative = QDir(folder).relativeFilePath(chosen);
        QString problem = picturePathProblem(relative);
        // The file is read only if its name has passed, so a bad path is reported as such.
        if (problem.isEmpty())
            problem = readPictureFile(folder, relative, false).problem;
        if (!problem.isEmpty()) {
            Show_Error_Box(tr("%1. A question's picture is a PNG, JPEG, GIF or WebP file in the bank's folder %2 "
                              "or a folder inside it.")
                               .arg(pictureProblemText(relative, problem), QDir::toNativeSeparators(folder)));
            return false;
        }
        // The name relative to the bank's folder is kept here, because that is what the document
        // stores.
        chosenName = relative;
        return true;
    };
    // The dialog makes a confirmed file's folder the current directory, as
    // the settings' pickers want; a picture must not move what relative
    // names in the settings refer to.
    const QString currentDirectory = QDir::currentPath();
    const bool chosen = m_pictureDialog->Execute(acceptable,
        { tr("Pictures (*.png *.jpg *.jpeg *.gif *.webp)"), tr("All files (*)") },
        current.isEmpty() ? folder + u'/' : QDir(folder).filePath(current));
    // Done before the result is looked at, so it holds after a cancelled dialog as well.
    QDir::setCurrent(currentDirectory);
    if (!chosen)
        return;
    m_document.setPictureFile(index, chosenName);
    // The alternative text is the next thing to fill in for a newly chosen picture.
    m_pictureAltEdit->setFocus(Qt::OtherFocusReason);
}
