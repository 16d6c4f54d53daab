/*
 * Builds and runs the window in which a question bank is edited: a table of questions, a form for
 * the selected one and a list of the bank's problems. The bank itself lives in m_document. A field
 * the user edits calls one of its setters, its changed signal comes back to documentChanged, and
 * from there the form is refreshed and a new check is scheduled. Table, form and problem list all
 * go by the row that currentQuestion reads from the table's selection. openBank has to run before
 * the window shows a bank, since it loads the document and hands the default time and weighting to
 * the model.
 */
#include "dialogs/BankEditorWindow.h"

#include "bank/BankQuestionTableModel.h"
#include "quiz/QuestionBank.h"
#include "quiz/QuizRules.h"
#include "services/TApplication.h"
#include "settings/QuizSettings.h"
#include "util/ShortText.h"
#include "util/TrivoloError.h"
#include "util/WholeFileWriter.h"
#include "widgets/MessageBoxes.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The pause after the last keystroke before the bank is checked again.
constexpr int kCheckPauseMs = 150;
// Milliseconds, so a named bank with unsaved changes is copied to its autosave file every 20
// seconds.
constexpr int kAutosaveIntervalMs = 20000;

// Holds the function that answers the unsaved-changes question in place of the message box. It is
// one static for all editor windows, and while it is empty maySaveChanges shows the real box.
std::function<BankEditorWindow::UnsavedAnswer(const QString&)>& unsavedQuestion()
{
    static std::function<BankEditorWindow::UnsavedAnswer(const QString&)> answer;
    return answer;
}

// The save dialog's filters: the descriptions translated, the patterns kept.
QString bankFilters()
{
    // The patterns go in through arg after translation, so a translated description can't change
    // which files a filter matches. The descriptions reach translate as a variable, which is why
    // QT_TRANSLATE_NOOP marks them below for the translation tools.
    const auto filter = [](const char* description, const char* patterns) {
        return QCoreApplication::translate("BankEditorWindow", description).arg(QLatin1String(patterns));
    };
    // The double semicolon is the separator QFileDialog expects between filters.
    return QStringList { filter(QT_TRANSLATE_NOOP("BankEditorWindow", "Question banks (%1)"), "*.txt *.gift *.aiken"),
        filter(QT_TRANSLATE_NOOP("BankEditorWindow", "Trivolo banks (%1)"), "*.txt"),
        filter(QT_TRANSLATE_NOOP("BankEditorWindow", "GIFT banks (%1)"), "*.gift"),
        filter(QT_TRANSLATE_NOOP("BankEditorWindow", "Aiken banks (%1)"), "*.aiken"),
        filter(QT_TRANSLATE_NOOP("BankEditorWindow", "All files (%1)"), "*") }
        .join(QStringLiteral(";;"));
}

// Gives the translated word shown before a problem's text. Warning leaves the switch and shares
// the final return, so the function returns a text on every path.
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
        break;
    }
    //: The kind of a problem of the bank, as in "Line 3: warning: ..."
    return QCoreApplication::translate("BankEditorWindow", "warning");
}

// QLineEdit::setText moves the cursor to the end even when the text is the same. Each keystroke
// can come back here through documentChanged and showQuestion, so without the comparison typing in
// the middle of a line would throw the cursor to its end.
void setTextKeepingCursor(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}

} // namespace

// Passing an empty function brings the message box back.
void BankEditorWindow::setUnsavedQuestionForTesting(std::function<UnsavedAnswer(const QString&)> answer)
{
    unsavedQuestion() = std::move(answer);
}

// The order matters: the form and the actions must exist before the event filters are installed
// and the document's signals are connected, because those handlers use the fields and undoAction
// without testing for null.
BankEditorWindow::BankEditorWindow(const QuizSettings& settings, QWidget* parent)
    : QMainWindow(parent)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("Bank_Editor_Window"));
    setAccessibleName(tr("Question Bank Editor"));
    m_model = new BankQuestionTableModel(m_document, this);

    auto* splitter = new QSplitter(this);
    m_table = new QTableView(splitter);
    m_table->setObjectName(QStringLiteral("Question_Table"));
    m_table->setAccessibleName(tr("Questions"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    m_table->setWordWrap(false);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QHeaderView* header = m_table->horizontalHeader();
    // These columns hold short values and take the width of their contents. The question text gets
    // whatever is left, and the right answer starts at 110 pixels and can be resized by the user.
    for (const int column : { BankQuestionTableModel::Number, BankQuestionTableModel::Answers,
             BankQuestionTableModel::TimeLimit, BankQuestionTableModel::Weighting, BankQuestionTableModel::Problem })
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(BankQuestionTableModel::Question, QHeaderView::Stretch);
    header->setSectionResizeMode(BankQuestionTableModel::RightAnswer, QHeaderView::Interactive);
    header->resizeSection(BankQuestionTableModel::RightAnswer, 110);
    // Tab leaves the table for the next widget instead of stepping through its cells.
    m_table->setTabKeyNavigation(false);
    // Rows are dragged to reorder the questions. The drop itself is left to the model; the view
    // only allows it and proposes a move rather than a copy.
    m_table->setDragEnabled(true);
    m_table->setAcceptDrops(true);
    m_table->setDropIndicatorShown(true);
    m_table->setDragDropMode(QAbstractItemView::DragDrop);
    m_table->setDefaultDropAction(Qt::MoveAction);

    auto* formArea = new QWidget(splitter);
    createForm(formArea);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({ 640, 420 });
    setCentralWidget(splitter);
    createActions();

    m_checkTimer = new QTimer(this);
    // Single shot, so one check follows a burst of edits; scheduleCheck starts it over at each
    // change.
    m_checkTimer->setSingleShot(true);
    m_checkTimer->setInterval(kCheckPauseMs);
    connectHandler(m_checkTimer, &QTimer::timeout, this, &BankEditorWindow::checkNow);
    m_autosaveTimer = new QTimer(this);
    m_autosaveTimer->setInterval(kAutosaveIntervalMs);
    connectHandler(m_autosaveTimer, &QTimer::timeout, this, &BankEditorWindow::autosaveNow);
    // Runs for the window's whole life. autosaveNow returns at once when there is nothing to keep,
    // so the timer needn't follow the modified state.
    m_autosaveTimer->start();

    connect(&m_document, &BankDocument::changed, this,
        [this](int first, int last, bool structure) { runGuarded([&] { documentChanged(first, last, structure); }); });
    connect(&m_document, &BankDocument::modifiedChanged, this, [this] { updateTitle(); });
    // Both actions take their state and wording from the document here, so the menu text names the
    // edit that would be undone or redone.
    connect(&m_document, &BankDocument::undoStateChanged, this, [this] {
        undoAction->setEnabled(m_document.canUndo());
        redoAction->setEnabled(m_document.canRedo());
        undoAction->setText(tr("&Undo %1").arg(m_document.undoText()));
        redoAction->setText(tr("&Redo %1").arg(m_document.redoText()));
    });
    // The selection model is created by setModel, so this connection has to come after it; a later
    // setModel would bring a new selection model without this connection.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this] { runGuarded([this] { showQuestion(); }); });
    // The fields' own undo would undo only their text: Ctrl+Z and
    // Ctrl+Shift+Z undo and redo the bank's edits wherever the focus is.
    for (QWidget* field :
        std::initializer_list<QWidget*> { m_questionEdit, m_timeEdit, m_weightingEdit, m_feedbackEdit, m_findEdit })
        field->installEventFilter(this);
    for (QLineEdit* edit : m_answerEdits)
        edit->installEventFilter(this);
    resize(1100, 640);
}

// Qt sends ShortcutOverride to the focused widget before it runs a shortcut, and a text field
// accepts it for its own undo keys. Returning true keeps the event from the field, and leaving it
// ignored lets the window's action run. All other events go on as usual.
bool BankEditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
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
    hide();
    m_table->setModel(nullptr);
}

// Creates the fields and connects each to its setter in the document. The line edits use
// textEdited, which fires only for the user's typing, so showQuestion can fill them freely. The
// spin boxes have only valueChanged, which also fires on setValue, hence their test of m_showing.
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
    connect(m_questionEdit, &QLineEdit::textEdited, this,
        [this](const QString& text) { m_document.setQuestionText(currentQuestion(), text); });

    // The form has five answer fields, with the right answer in the first. The index i is captured
    // by value, so each field keeps writing to its own answer: the field labelled 3 sets answer 2,
    // counted from zero.
    for (int i = 0; i < 5; ++i) {
        auto* edit = new QLineEdit(formArea);
        edit->setObjectName(QStringLiteral("Answer_%1_Edit").arg(i + 1));
        edit->setAccessibleName(tr("Answer %1").arg(i + 1));
        form->addRow(i == 0 ? tr("Answer &1 (right):") : tr("Answer &%1:").arg(i + 1), edit);
        connect(edit, &QLineEdit::textEdited, this,
            [this, i](const QString& text) { m_document.setAnswer(currentQuestion(), i, text); });
        m_answerEdits[static_cast<std::size_t>(i)] = edit;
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
    // The activated signal comes only from a choice by the user, so the setCurrentIndex(0) here
    // and in showQuestion doesn't call this handler again.
    connect(m_rightAnswer, &QComboBox::activated, this, [this](int answer) {
        // The right answer is stored first, as the bank wants it.
        m_document.setRightAnswer(currentQuestion(), answer);
        // The chosen answer has just become answer 1. If the user picks Answer 3, the box goes
        // back to Answer 1, which now holds that text.
        m_rightAnswer->setCurrentIndex(0);
    });

    m_timeEdit = new QSpinBox(formArea);
    m_timeEdit->setObjectName(QStringLiteral("Time_Limit_SpinBox"));
    m_timeEdit->setAccessibleName(tr("Time limit"));
    // -1 stands for a question with no time of its own and is stored as no value. Being the
    // minimum, it is shown as the special text that showQuestion sets, such as the bank's time or
    // the default.
    m_timeEdit->setRange(-1, 255);
    m_timeEdit->setSuffix(tr(" s"));
    form->addRow(tr("&Time limit:"), m_timeEdit);
    connect(m_timeEdit, &QSpinBox::valueChanged, this, [this](int value) {
        if (!m_showing)
            m_document.setTime(currentQuestion(), value < 0 ? std::nullopt : std::optional<int>(value));
    });

    m_weightingEdit = new QSpinBox(formArea);
    m_weightingEdit->setObjectName(QStringLiteral("Weighting_SpinBox"));
    m_weightingEdit->setAccessibleName(tr("Weighting"));
    // As for the time, -1 means no weighting of its own, while 0 is a real value and is stored.
    m_weightingEdit->setRange(-1, 255);
    form->addRow(tr("&Weighting:"), m_weightingEdit);
    connect(m_weightingEdit, &QSpinBox::valueChanged, this, [this](int value) {
        if (!m_showing)
            m_document.setWeighting(currentQuestion(), value < 0 ? std::nullopt : std::optional<int>(value));
    });

    m_feedbackEdit = new QLineEdit(formArea);
    m_feedbackEdit->setObjectName(QStringLiteral("Feedback_Edit"));
    m_feedbackEdit->setAccessibleName(tr("Feedback"));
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
    // Moving through the list only selects the question, so the focus stays in the list and the
    // arrow keys go on working. The item is null when checkNow clears the list.
    connect(m_problems, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            selectQuestion(m_document.placeOfLine(item->data(Qt::UserRole).toInt()).question);
    });
    // Activating an item goes further than selecting it and puts the focus in the field that the
    // problem's line belongs to.
    connect(m_problems, &QListWidget::itemActivated, this,
        [this](QListWidgetItem* item) { runGuarded([&] { problemActivated(item); }); });
}

void BankEditorWindow::createActions()
{
    auto* toolbar = addToolBar(tr("Bank"));
    toolbar->setObjectName(QStringLiteral("Bank_ToolBar"));
    toolbar->setMovable(false);
    // Creates one action, stores it in the member passed by reference and adds it to the toolbar.
    // The handler is copied into the connection, since the reference passed in ends with the call.
    auto make = [&](QAction*& action, const QString& name, const QString& text, const QKeySequence& keys,
                    const std::function<void()>& handler) {
        action = new QAction(text, this);
        action->setObjectName(QString(name).remove(u' ') + QStringLiteral("_Action"));
        // The accessible name is the action's plain name.
        action->setIconText(name);
        action->setToolTip(name);
        if (!keys.isEmpty())
            action->setShortcut(keys);
        // The shortcut works wherever the focus is in this window, but not from other windows.
        action->setShortcutContext(Qt::WindowShortcut);
        toolbar->addAction(action);
        if (QWidget* button = toolbar->widgetForAction(action))
            button->setAccessibleName(name);
        connect(action, &QAction::triggered, this, [handler] { runGuarded(handler); });
    };
    make(saveAction, tr("Save"), tr("&Save"), QKeySequence::Save, [this] { save(); });
    // QKeySequence::Save follows the platform's own bindings; this sets Ctrl+S outright in its
    // place.
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    make(saveAsAction, tr("Save As"), tr("Save &As..."), QKeySequence(), [this] { saveAs(); });
    toolbar->addSeparator();
    make(undoAction, tr("Undo"), tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { undoLast(); });
    make(redoAction, tr("Redo"), tr("&Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { redoLast(); });
    // A bank starts with nothing to undo; from then on undoStateChanged switches both actions.
    undoAction->setEnabled(false);
    redoAction->setEnabled(false);
    toolbar->addSeparator();
    make(addQuestionAction, tr("Add Question"), tr("&Add Question"), QKeySequence(Qt::CTRL | Qt::Key_N),
        [this] { addQuestion(); });
    make(duplicateAction, tr("Duplicate Question"), tr("D&uplicate Question"), QKeySequence(Qt::CTRL | Qt::Key_D),
        [this] { duplicateCurrent(); });
    make(deleteAction, tr("Delete Question"), tr("&Delete Question"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
        [this] { deleteCurrent(); });
    make(moveUpAction, tr("Move Up"), tr("Move &Up"), QKeySequence(Qt::ALT | Qt::Key_Up), [this] { moveCurrentUp(); });
    make(moveDownAction, tr("Move Down"), tr("Move Do&wn"), QKeySequence(Qt::ALT | Qt::Key_Down),
        [this] { moveCurrentDown(); });
    toolbar->addSeparator();
    make(tryAction, tr("Try Question"), tr("&Try Question"), QKeySequence(Qt::CTRL | Qt::Key_T),
        [this] { tryQuestion(); });
    make(findAction, tr("Find"), tr("&Find"), QKeySequence(Qt::CTRL | Qt::Key_F), [this] { startFind(); });
    m_findEdit = new QLineEdit(toolbar);
    m_findEdit->setObjectName(QStringLiteral("Find_Edit"));
    m_findEdit->setAccessibleName(tr("Find text"));
    m_findEdit->setPlaceholderText(tr("Find (Ctrl+F)"));
    m_findEdit->setMaximumWidth(220);
    toolbar->addWidget(m_findEdit);
    connectHandler(m_findEdit, &QLineEdit::returnPressed, this, &BankEditorWindow::findNext);
}

// Loads the bank, offers an autosave left from an earlier session, then sets up everything that
// depends on the file. When loading throws it shows the error and returns false before any of that
// is done.
bool BankEditorWindow::openBank(const QString& fileName)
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
    // A bank without a name has no place for an autosave, so nothing is looked up for it.
    const QString autosave = fileName.isEmpty() ? QString() : autosaveFileName(fileName);
    if (!autosave.isEmpty() && QFileInfo::exists(autosave)) {
        QFile file(autosave);
        const QByteArray saved = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // The question comes only when the autosave differs from the bank as loaded. An equal one,
        // or one the user declines, is deleted, so it isn't offered again. A restored one stays on
        // disk until the bank is saved or its changes are discarded.
        if (saved != m_document.bytes()
            && Ask_Question_Box(
                tr("Changes to %1 from %2 were not saved. Restore them?")
                    .arg(QFileInfo(fileName).fileName(), QFileInfo(autosave).lastModified().toString(Qt::ISODate)))) {
            m_document.restoreBytes(saved);
        } else {
            QFile::remove(autosave);
        }
    }
    // Consent to rewriting a bank holds for one opened bank, so it is asked for afresh here.
    m_rewriteAccepted = false;
    m_model->setDefaults(m_settings.defaultTimeAllowed(), m_settings.defaultWeighting());
    m_feedbackEdit->setEnabled(m_document.format() == BankFormat::Gift);
    updateTitle();
    // Checks at once rather than after the pause, so the problems are listed when the window first
    // shows the bank.
    checkNow();
    selectQuestion(0);
    return true;
}

bool BankEditorWindow::isEditing(const QString& fileName) const
{
    if (m_document.fileName().isEmpty() || fileName.isEmpty())
        return false;
    const QFileInfo a(m_document.fileName());
    const QFileInfo b(fileName);
    // QFileInfo equality compares the paths, and the canonical paths find the same file reached
    // through a symbolic link. The test that the file exists is needed because canonicalFilePath
    // is empty for a missing file, and two empty paths would count as equal.
    return a == b || (a.exists() && a.canonicalFilePath() == b.canonicalFilePath());
}

// The autosave lies beside the bank as a hidden file: quiz.gift gives .quiz.gift.autosave in the
// same folder.
QString BankEditorWindow::autosaveFileName(const QString& fileName)
{
    const QFileInfo info(fileName);
    return info.dir().filePath(u'.' + info.fileName() + QStringLiteral(".autosave"));
}

// The table row is the question's index in the document, counted from zero; -1 means nothing is
// selected, and callers have to allow for it.
int BankEditorWindow::currentQuestion() const
{
    const QModelIndex current = m_table->selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void BankEditorWindow::selectQuestion(int index)
{
    // An index outside the bank, such as -1 or any index in an empty bank, leaves the selection
    // alone and only refreshes the form.
    if (index < 0 || index >= m_document.questionCount()) {
        showQuestion();
        return;
    }
    m_table->selectionModel()->setCurrentIndex(m_model->index(index, BankQuestionTableModel::Question),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // currentRowChanged fires only when the row number changes. After a deletion or a move the
    // same row can hold another question, so the form is filled here in any case.
    showQuestion();
}

// Fills the form from the selected question, or empties and disables it when there is none.
// m_showing is true meanwhile, so the spin boxes' valueChanged handlers don't write the shown
// values back as edits.
void BankEditorWindow::showQuestion()
{
    const int index = currentQuestion();
    const bool any = index >= 0;
    m_showing = true;
    // With nothing selected this empty question is shown instead, so the same lines that fill the
    // fields also clear them.
    const BankQuestion none;
    const BankQuestion& question = any ? m_document.question(index) : none;
    setTextKeepingCursor(m_questionEdit, question.text);
    // value(i) gives an empty string past the end of the list, so a question with two answers
    // leaves fields three to five blank.
    for (int i = 0; i < 5; ++i)
        setTextKeepingCursor(m_answerEdits[static_cast<std::size_t>(i)], question.answers.value(i));
    bool ok = false;
    // The time is kept as the text of its line. Text that is no whole number shows as -1, and the
    // spin box limits a larger number to its range, so 300 appears as 255; the document keeps its
    // own text until the user changes the value.
    const int time = question.time ? question.time->text.trimmed().toInt(&ok) : -1;
    m_timeEdit->setValue(ok ? time : -1);
    const int weighting = question.weighting ? question.weighting->text.trimmed().toInt(&ok) : -1;
    m_weightingEdit->setValue(question.weighting && ok ? weighting : -1);
    // The special text names the value that applies when the question has none: the bank's own
    // time if it sets one, else the default from the settings. The weighting below follows the
    // same order.
    m_timeEdit->setSpecialValueText(m_document.bankTime() ? tr("Bank's (%1 s)").arg(*m_document.bankTime())
                                                          : tr("Default (%1 s)").arg(m_settings.defaultTimeAllowed()));
    m_weightingEdit->setSpecialValueText(m_document.bankWeighting()
            ? tr("Bank's (%1)").arg(*m_document.bankWeighting())
            : tr("Default (%1)").arg(m_settings.defaultWeighting()));
    setTextKeepingCursor(m_feedbackEdit, question.generalFeedback);
    m_rightAnswer->setCurrentIndex(0);
    for (QWidget* field :
        std::initializer_list<QWidget*> { m_questionEdit, m_rightAnswer, m_timeEdit, m_weightingEdit })
        field->setEnabled(any);
    for (QLineEdit* edit : m_answerEdits)
        edit->setEnabled(any);
    // The generalFeedback shown here can be edited only in a GIFT bank, so the field is disabled
    // for the other formats.
    m_feedbackEdit->setEnabled(any && m_document.format() == BankFormat::Gift);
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
    // The number turns bold red only when the length is past the limit: 255 characters still fit,
    // 256 are marked.
    auto show = [](QLabel* label, const QString& text, qsizetype length) {
        label->setText(text.arg(length));
        label->setStyleSheet(
            length > kShortTextLimit ? QStringLiteral("color: #a00000; font-weight: bold") : QString());
    };
    const int limit = static_cast<int>(kShortTextLimit);
    // The 3 is the length of the prefix Q:: that begins the question line. %n is filled with the
    // limit by tr, which leaves %1 for the length.
    show(m_questionCounter, tr("Question line: %1 of %n character(s)", nullptr, limit), 3 + question.text.size());
    // The quiz adds a separator at the end of the answer line before it cuts it.
    show(m_answerCounter, tr("Answer line: %1 of %n character(s)", nullptr, limit),
        3 + question.answers.join(QStringLiteral("::")).size() + 2);
}

// Receives each change of the document. When questions were added, removed or moved (structure),
// it selects the first changed place; for a plain edit it refreshes the form only if the shown
// question lies between first and last.
void BankEditorWindow::documentChanged(int first, int last, bool structure)
{
    if (structure) {
        // Keeps the selection inside the bank: if the last of four questions is removed, first is
        // 3 and the selection goes to 2. The inner max keeps the upper bound at 0 for an empty
        // bank, since std::clamp needs it no lower than the lower one.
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
    // Qt replaces the [*] with its mark for unsaved changes while setWindowModified is true, and
    // shows nothing there otherwise.
    setWindowTitle(tr("%1[*] - Question Bank Editor").arg(name));
    setWindowModified(m_document.isModified());
}

void BankEditorWindow::scheduleCheck()
{
    // Starting a running timer begins its interval again, so the check waits until 150 ms have
    // passed without a change.
    m_checkTimer->start();
}

// Checks the whole bank and passes the problems to the table's model and to the list. The selected
// row of the list is restored by number, so it can land on another problem if the list has
// changed.
void BankEditorWindow::checkNow()
{
    // Drops a check still waiting, which would only repeat this one.
    m_checkTimer->stop();
    const BankCheckReport report = m_document.check();
    m_model->setIssues(report.issues);
    const int row = m_problems->currentRow();
    m_problems->clear();
    for (const BankIssue& issue : report.issues) {
        // The kind and the text go in with a single arg call, so a %1 or %2 inside a question
        // quoted in the text isn't taken for a placeholder. A line of 0 or less means that the
        // problem belongs to no line.
        const QString text = issue.line > 0
            ? tr("Line %1: %2: %3").arg(issue.line).arg(kindName(issue.kind), issue.text)
            : tr("%1: %2").arg(kindName(issue.kind), issue.text);
        auto* item = new QListWidgetItem(text, m_problems);
        // Keeps the line number for the list's handlers. The message shown for a bank without
        // problems gets no such data, which is how problemActivated recognises it.
        item->setData(Qt::UserRole, issue.line);
    }
    if (report.issues.empty())
        new QListWidgetItem(tr("No problems: Start Quiz can use the bank."), m_problems);
    if (row >= 0 && row < m_problems->count()) {
        // Without the blocker, restoring the row would fire currentItemChanged and move the table
        // to the problem's question while the user is typing in another.
        const QSignalBlocker blocker(m_problems);
        m_problems->setCurrentRow(row);
    }
}

void BankEditorWindow::problemActivated(QListWidgetItem* item)
{
    if (!item || !item->data(Qt::UserRole).isValid())
        return;
    const BankDocument::Place place = m_document.placeOfLine(item->data(Qt::UserRole).toInt());
    selectQuestion(place.question);
    focusField(place.field);
}

// Puts the focus where the problem can be corrected. For the question, time and weighting the
// content is selected too, so typing replaces it.
void BankEditorWindow::focusField(BankDocument::Field field)
{
    switch (field) {
    case BankDocument::Field::Question:
        m_questionEdit->setFocus(Qt::OtherFocusReason);
        m_questionEdit->selectAll();
        break;
    case BankDocument::Field::Answers:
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
    }
}

// Returns true only when the bank has been written. A refused question, a cancelled file dialog or
// a write error gives false, and maySaveChanges then keeps the window open.
bool BankEditorWindow::save()
{
    if (m_document.fileName().isEmpty())
        return saveAs();
    // GIFT and Aiken banks are written anew as a whole, so what the document can't write back is
    // listed first. Trivolo banks skip this question.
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
        // After a yes the question isn't repeated at each save; openBank clears the flag.
        m_rewriteAccepted = true;
    }
    bool asUtf8 = false;
    // The change of encoding affects the whole file, so it needs the user's consent; a no leaves
    // the file as it is on disk.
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
    // Only after a successful save, so the autosave survives when the save throws.
    removeAutosave();
    updateTitle();
    return true;
}

bool BankEditorWindow::saveAs()
{
    // The dialog opens in the bank's own folder, or for a new bank in the folder of the bank named
    // in the settings.
    const QString start = m_document.fileName().isEmpty() ? QFileInfo(m_settings.questionBankFile()).absolutePath()
                                                          : QFileInfo(m_document.fileName()).absolutePath();
    QString filter;
    const QString fileName
        = QFileDialog::getSaveFileName(this, tr("Save Question Bank As"), start, bankFilters(), &filter);
    if (fileName.isEmpty())
        return false;
    // The extension of the chosen name decides the format, and a name with an unknown one is
    // written as a Trivolo bank.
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
    const bool asUtf8 = m_document.needsUtf8();
    try {
        removeAutosave();
        m_document.saveAs(fileName, format, asUtf8);
    } catch (const TrivoloError& error) {
        Show_Error_Box(tr("The question bank %1 was not saved: %2").arg(fileName, error.message()));
        return false;
    }
    // The format may have changed with the save, and with it whether feedback can be edited and
    // which problems the check finds.
    m_feedbackEdit->setEnabled(m_document.format() == BankFormat::Gift);
    updateTitle();
    checkNow();
    return true;
}

// Tells whether the current bank may be left: true when it has no changes, when they were saved or
// when the user gave them up.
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
        // Every other way out of the box, such as Escape, counts as Cancel.
        answer = button == QMessageBox::Save ? UnsavedAnswer::Save
            : button == QMessageBox::Discard ? UnsavedAnswer::Discard
                                             : UnsavedAnswer::Cancel;
    }
    switch (answer) {
    case UnsavedAnswer::Save:
        return save();
    case UnsavedAnswer::Discard:
        // The autosave has to go before openBank runs, or openBank would find it and offer to
        // restore the very changes just discarded.
        removeAutosave();
        // Opened again as the file holds it, so the window shows no changes.
        if (!m_document.fileName().isEmpty())
            openBank(m_document.fileName());
        else
            openBank(QString());
        return true;
    case UnsavedAnswer::Cancel:
        break;
    }
    return false;
}

void BankEditorWindow::closeEvent(QCloseEvent* event)
{
    // Starts as false, so the window closes only if maySaveChanges has run to its end and agreed.
    bool allowed = false;
    runGuarded([&] { allowed = maySaveChanges(); });
    if (allowed)
        event->accept();
    else
        event->ignore();
}

// Writes the unsaved bank beside the real file and leaves that file and the modified state alone.
// It uses UTF-8 when an edit needs it, since no question can be asked from a timer, and otherwise
// the bank's own encoding.
void BankEditorWindow::autosaveNow()
{
    if (m_document.fileName().isEmpty() || !m_document.isModified())
        return;
    try {
        writeWholeFile(autosaveFileName(m_document.fileName()),
            m_document.bytes(m_document.needsUtf8() ? BankDocument::Encoding::Utf8 : m_document.encoding()),
            StreamTargets::Refuse);
    } catch (const TrivoloError&) {
        // A folder closed to the user keeps no autosave; saving tells why.
    }
}

// Goes by the document's present file name, so it finds the autosave only while the document still
// has the name it was written under.
void BankEditorWindow::removeAutosave()
{
    if (!m_document.fileName().isEmpty())
        QFile::remove(autosaveFileName(m_document.fileName()));
}

void BankEditorWindow::addQuestion()
{
    BankQuestion question;
    question.text = tr("New question?");
    question.answers = QStringList { tr("Right answer"), tr("Wrong answer") };
    // One empty feedback for each of the two answers, so that both lists have the same length.
    question.feedback = QStringList(2, QString());
    // The new question follows the selected one. With none selected this is -1 + 1 = 0, the start
    // of the bank.
    const int at = currentQuestion() + 1;
    m_document.insertQuestion(at, question);
    selectQuestion(at);
    // The placeholder text is focused and selected, so the user can type the question over it at
    // once.
    m_questionEdit->setFocus(Qt::ShortcutFocusReason);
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
    // No row is selected here; documentChanged does that when the document reports the changed
    // structure.
    m_document.removeQuestion(currentQuestion());
}

void BankEditorWindow::moveCurrentUp()
{
    const int index = currentQuestion();
    // Covers both no selection (-1) and the first question (0), which has nowhere to go.
    if (index <= 0)
        return;
    m_document.moveQuestion(index, true);
    // The selection follows the moved question, so pressing the shortcut repeatedly carries the
    // same one further.
    selectQuestion(index - 1);
}

void BankEditorWindow::moveCurrentDown()
{
    const int index = currentQuestion();
    // The last question can't move down: with four questions, index 3 gives 3 + 1 >= 4.
    if (index < 0 || index + 1 >= m_document.questionCount())
        return;
    m_document.moveQuestion(index, false);
    selectQuestion(index + 1);
}

// Keeps the same row selected where it still exists. If the undo leaves three questions and row 3
// was selected, row 2 is taken; an emptied bank gives -1, and selectQuestion then just clears the
// form.
void BankEditorWindow::undoLast()
{
    const int index = currentQuestion();
    m_document.undo();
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

// Searches question and answer texts without regard to case, starting after the selected question
// and going round the end of the bank.
void BankEditorWindow::findNext()
{
    const QString wanted = m_findEdit->text();
    const int count = m_document.questionCount();
    if (wanted.isEmpty() || count == 0)
        return;
    const int from = currentQuestion();
    for (int step = 1; step <= count; ++step) {
        // With five questions and number 3 selected, counted from zero, the order is 4, 0, 1, 2,
        // 3, so the selected one is tried last. With no selection from is -1 and the search begins
        // at 0.
        const int index = (from + step) % count;
        const BankQuestion& question = m_document.question(index);
        // The answers are joined by line breaks, so a match can't run from the end of one answer
        // into the start of the next.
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
    const BankQuestion& question = m_document.question(index);
    // The lines as the quiz reads them: cut to 255 characters, the answer
    // line normalised and split, the right answer put at a random place.
    const QString questionLine = toShortText(QStringLiteral("Q::") + question.text);
    // Takes the same steps as for a real answer line, so answers lost to the 255-character cut are
    // missing here too and the author sees it before the quiz does.
    const QString answerLine
        = normaliseAnswerLine(toShortText(QStringLiteral("A::") + question.answers.join(QStringLiteral("::"))));
    const QStringList answers = splitAnswers(answersOf(answerLine));
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Try Question %1").arg(index + 1));
    auto* layout = new QVBoxLayout(&dialog);
    auto* text = new QLabel(questionTextOf(questionLine), &dialog);
    text->setWordWrap(true);
    text->setAccessibleName(tr("Question as shown"));
    QFont big = text->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    text->setFont(big);
    layout->addWidget(text);
    // Also keeps the random draw below from being asked for a number out of zero answers.
    if (answers.isEmpty()) {
        layout->addWidget(new QLabel(tr("The quiz finds no answer to offer."), &dialog));
    } else {
        // bounded(n) gives 0 to n - 1, so right counts from 1: three answers give 1, 2 or 3. The
        // loop below therefore compares it with i + 1.
        const int right = 1 + static_cast<int>(QRandomGenerator::global()->bounded(static_cast<int>(answers.size())));
        const QStringList placed = placeAnswers(answers, right);
        for (qsizetype i = 0; i < placed.size(); ++i) {
            auto* choice = new QRadioButton(placed.at(i), &dialog);
            if (i + 1 == right)
                choice->setToolTip(tr("The right answer"));
            layout->addWidget(choice);
        }
        layout->addWidget(new QLabel(tr("The right answer is choice %1 this time.").arg(right), &dialog));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.exec();
}
