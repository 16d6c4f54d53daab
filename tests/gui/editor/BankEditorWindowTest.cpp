/*
 * Drives the question bank editor through the real main window, mostly by simulated key presses,
 * and checks what reaches the document, the windows and the files. The fixture moves the autosave
 * folder into the test's own directory and answers the editor's questions from fields that a test
 * can change between steps. A typical test writes a bank, opens the editor by its menu item, edits
 * by keys or through the document, then compares the bank file byte for byte. Several go on to
 * play the saved bank, so that the editor and the quiz are held to the same result. Simulated keys
 * go to whatever widget has the focus, so the editor has to be the active window before any are
 * sent.
 */
#include "editor/BankEditorWindow.h"

#include "editor/QuestionTrialWindow.h"
#include "mainwindow/BankEditing.h"
#include "mainwindow/QuestionPictureArea.h"
#include "mainwindow/TMainForm1.h"
#include "services/PictureLoader.h"
#include "support/QuizWindowFixture.h"
#include "support/ScopedEnvironment.h"
#include "widgets/AnswerChoice.h"
#include "widgets/ExportFileDialog.h"
#include "widgets/PictureView.h"
#include "widgets/TMemo.h"
#include "widgets/TOpenDialog.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Shared ground for the tests: hooks that stand in for the editor's questions, and helpers for
// keys, files and modal boxes. The recorded texts and the prepared answers live in the fixture, so
// each test starts with empty lists and the default answers.
class BankEditorWindowTest : public QuizWindowFixture {
protected:
    void SetUp() override
    {
        QuizWindowFixture::SetUp();
        // The autosaves go to the user's data folder: the test's own.
        environment.set("XDG_DATA_HOME", QFile::encodeName(pathOf(QStringLiteral("data-home"))));
        // The editor's own questions are recorded and answered, never shown.
        BankEditorWindow::setAutosaveQuestionForTesting([this](const QString& text) {
            // The answer is read when the question is asked, not when the hook is set, so a test
            // can change autosaveAnswer between two calls of openBank.
            autosaveAsked.append(text);
            return autosaveAnswer;
        });
        BankEditorWindow::setChangedOnDiskQuestionForTesting([this](const QString& text) {
            diskAsked.append(text);
            return diskAnswer;
        });
    }
    void TearDown() override
    {
        // The hooks are static and outlive the test, while the functions in them capture the
        // fixture or locals of the test body, which are already gone here. They are cleared before
        // the base class tears down, so that nothing done there can call into them.
        BankEditorWindow::setUnsavedQuestionForTesting({});
        BankEditorWindow::setAutosaveQuestionForTesting({});
        BankEditorWindow::setChangedOnDiskQuestionForTesting({});
        // A file name that was prepared but never used would otherwise answer the dialog of a
        // later test. The test of a bank changed on disk prepares one in every round, and only its
        // Save As round needs it.
        ExportFileDialog::setNextFileName(std::nullopt);
        QuizWindowFixture::TearDown();
    }

    // File > Edit Question Bank..., then the editor as the active window.
    BankEditorWindow* openEditor()
    {
        controls().Edit_Question_Bank_Option->trigger();
        BankEditorWindow* editor = mainForm->bankEditing()->editor();
        EXPECT_NE(editor, nullptr);
        // EXPECT_NE does not leave the function, and ASSERT_NE cannot be used in one that returns
        // a value. Hence the plain check here and an ASSERT_NE on the result in the tests.
        if (!editor)
            return nullptr;
        EXPECT_TRUE(editor->isVisible());
        editor->activateWindow();
        // Until a window of the application is active there may be no focus widget, and the key
        // helpers would have nothing to send to.
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
        return editor;
    }
    // Types one character at a time into the focused widget, as a user would, so the field's own
    // handling of keys and its undo steps take part. Something must have the focus.
    void keys(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Shortcuts take the same way: QTest offers a key press to the shortcuts before the widget
        // gets it, so Ctrl+S sent to a text field can reach the window's action.
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    }
    // Tells the focused field by its accessible name, so that a check of the tab order also checks
    // the name given to assistive tools. It is empty when nothing has the focus.
    QString focusedName() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->accessibleName() : QString();
    }
    QByteArray bankBytes() const { return fileBytes(pathOf(QStringLiteral("quizqst.txt"))); }
    static QByteArray fileBytes(const QString& path)
    {
        // A file that is missing or cannot be opened reads as empty, just like an empty one. Where
        // the difference matters, the tests compare with text that is not empty or ask for the
        // file's existence separately.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The first autosave name for the bank, the one used when no earlier autosave is being kept.
    // With 1 as a second argument the same function names the one beside it.
    QString bankAutosave() const { return BankEditorWindow::autosaveFileName(pathOf(QStringLiteral("quizqst.txt"))); }
    // Another program saves the bank as many editors do: a new file renamed
    // over the old one.
    void replaceBank(const QByteArray& contents)
    {
        // QFile::rename does not replace an existing file, so the old bank is removed first. For a
        // moment there is no file of that name, and a watch on it sees the file go and another
        // come. A failed ASSERT here only leaves this helper, not the test that called it.
        writeFile(QStringLiteral("quizqst.txt.new"), contents);
        QFile::remove(pathOf(QStringLiteral("quizqst.txt")));
        ASSERT_TRUE(QFile::rename(pathOf(QStringLiteral("quizqst.txt.new")), pathOf(QStringLiteral("quizqst.txt"))));
    }
    // Presses key on the next modal box once it is up. A box the key leaves
    // open is closed after a while, so the test fails instead of hanging.
    static void pressOnNextBox(Qt::Key key)
    {
        // Has to be called before the step that opens the box: that step blocks in the box's own
        // event loop, and it is there that this timer goes on firing.
        auto* poll = new QTimer(qApp);
        auto waited = std::make_shared<QElapsedTimer>();
        waited->start();
        QObject::connect(poll, &QTimer::timeout, poll, [poll, key, waited] {
            // Guarded, because the key may close and delete the box while the later timer still
            // refers to it.
            QPointer<QWidget> box = QApplication::activeModalWidget();
            // No box yet: look again at the next tick, for up to 5 seconds. After that the polling
            // ends without a key press, so a box that never comes leaves no timer behind.
            if (!box && waited->elapsed() < 5000)
                return;
            // Stopped before the key is sent. If the key starts another event loop, a further tick
            // would press it a second time on whatever box is up by then.
            poll->stop();
            poll->deleteLater();
            if (!box)
                return;
            QTest::keyClick(box, key);
            QTimer::singleShot(5000, qApp, [box] {
                if (box)
                    box->close();
            });
        });
        poll->start(20);
    }

    ScopedEnvironment environment;
    // The texts in the order they were asked, so that tests can check both how often a question
    // came up and how it was worded.
    QStringList autosaveAsked;
    // Restore by default: a test that only leaves an autosave behind and opens the bank again gets
    // its changes back.
    BankEditorWindow::AutosaveAnswer autosaveAnswer = BankEditorWindow::AutosaveAnswer::Restore;
    QStringList diskAsked;
    // Cancel by default, the answer that leaves both the file on disk and the edits as they are.
    BankEditorWindow::ChangedOnDiskAnswer diskAnswer = BankEditorWindow::ChangedOnDiskAnswer::Cancel;
};

// Follows one question the whole way: typed without the mouse, written to the file, then drawn,
// shown and scored by the quiz.
TEST_F(BankEditorWindowTest, AQuestionWrittenByKeysIsSavedAndThenPlayed)
{
    writeBank("# my bank\r\nQ::Old?\r\nA::a::b\r\n");
    BankEditorWindow* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->currentQuestion(), 0);
    EXPECT_EQ(editor->windowTitle(), "quizqst.txt[*] - Question Bank Editor");

    // The new question goes after the current one, from index 0 to 1, becomes the current one and
    // has its text field focused, so typing can start at once.
    key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(editor->currentQuestion(), 1);
    EXPECT_EQ(focusedName(), "Question");
    keys(QStringLiteral("Capital of France?"));
    key(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "Answer 1");
    keys(QStringLiteral("Rome"));
    key(Qt::Key_Tab);
    keys(QStringLiteral("Paris"));
    key(Qt::Key_Tab);
    keys(QStringLiteral("Berlin"));
    // Three tabs from answer 3 pass two more stops before the field for the right answer. The
    // feedback fields take no tab here, as they are hidden for a bank in this format.
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "Right answer");
    // Answer 2 is the right one: it goes first.
    key(Qt::Key_Down);
    // The document keeps the right answer first, whatever the order of typing. Rome, Paris, Berlin
    // with the choice moved down from 1 to 2 becomes Paris, Rome, Berlin.
    EXPECT_EQ(editor->document().question(1).answers, QStringList({ "Paris", "Rome", "Berlin" }));
    key(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "Time limit");
    keys(QStringLiteral("30"));
    key(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "Weighting");
    keys(QStringLiteral("3"));
    EXPECT_TRUE(editor->isWindowModified());

    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(editor->isWindowModified());
    // The comment line and the old question come through unchanged, and the new lines take on the
    // CRLF endings of the file. The weighting 3 is written as S::3 and the limit 30 as T::30, both
    // ahead of the answers.
    EXPECT_EQ(bankBytes(),
        "# my bank\r\nQ::Old?\r\nA::a::b\r\nQ::Capital of France?\r\nS::3\r\nT::30\r\nA::Paris::Rome::Berlin\r\n");

    // The main window plays it: the second question, the right answer on
    // choice 2.
    settings->setNumberToAsk(1);
    // The first draw, 1, picks the second question, counting from 0. The second puts the right
    // answer at index 1, and the others fill the rest in order: Rome, Paris, Berlin.
    scriptDraws({ 1, 1 });
    startQuiz();
    next();
    EXPECT_EQ(questionShown(), "Capital of France?");
    EXPECT_EQ(shownChoices(), QStringList({ "Rome", "Paris", "Berlin" }));
    EXPECT_TRUE(controls().Question_Timer->isActive());
    choose("Paris");
    next();
    // The score is the weighting typed above, not one point for a right answer.
    EXPECT_EQ(mainForm->quizSession().quizState().Score, 3);
}

TEST_F(BankEditorWindowTest, ABankThatDoesNotExistYetStartsFromTheExample)
{
    // Only the setting names the file; nothing is written under that name before the editor opens.
    settings->setQuestionBankFile(QStringLiteral("new.txt"));
    BankEditorWindow* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->document().questionCount(), 2);
    EXPECT_EQ(editor->problemList()->item(0)->text(), "No problems: Start Quiz can use the bank.");
    // Opening alone must not create the file. It appears with the first save.
    EXPECT_FALSE(QFile::exists(pathOf(QStringLiteral("new.txt"))));
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(pathOf(QStringLiteral("new.txt"))));
    // A bank that is not there yet is no error, so no message box may have come up.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(BankEditorWindowTest, AProblemFixedInTheFormLeavesTheList)
{
    writeBank("Q::One?\nT::abc\nA::a::b\nQ::Two?\nA::x::y\n");
    BankEditorWindow* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    QListWidget* problems = editor->problemList();
    ASSERT_EQ(problems->count(), 1);
    EXPECT_EQ(problems->item(0)->text(), "Line 2: error: 'abc' is not a valid integer value");
    // Moves off the faulty question, so that Enter in the list has to change the question as well
    // as the field.
    editor->selectQuestion(1);

    problems->setFocus();
    key(Qt::Key_Home);
    key(Qt::Key_Return);
    EXPECT_EQ(editor->currentQuestion(), 0);
    EXPECT_EQ(focusedName(), "Time limit");
    keys(QStringLiteral("20"));
    // Runs the check right away, so the test does not depend on when the editor would next check
    // by itself.
    editor->checkNow();
    ASSERT_EQ(problems->count(), 1);
    EXPECT_EQ(problems->item(0)->text(), "No problems: Start Quiz can use the bank.");

    // Undone, the problem is back.
    key(Qt::Key_Z, Qt::ControlModifier);
    // One undo has to take back both digits of 20. Were each digit a step of its own, the limit
    // would now be 2, a valid number, and the error would not return.
    editor->checkNow();
    EXPECT_EQ(problems->item(0)->text(), "Line 2: error: 'abc' is not a valid integer value");
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    editor->checkNow();
    EXPECT_EQ(problems->item(0)->text(), "No problems: Start Quiz can use the bank.");
}

TEST_F(BankEditorWindowTest, AQuizOnTheBankBeingEditedAsksToSaveFirst)
{
    writeBank("Q::One?\nA::a::b\n");
    BankEditorWindow* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    editor->document().setQuestionText(0, QStringLiteral("Uno?"));
    QStringList asked;
    BankEditorWindow::UnsavedAnswer answer = BankEditorWindow::UnsavedAnswer::Cancel;
    // Captures the answer by reference, so changing the variable further down changes the reply
    // without setting the hook again.
    BankEditorWindow::setUnsavedQuestionForTesting([&](const QString& text) {
        asked.append(text);
        return answer;
    });
    startQuiz();
    EXPECT_EQ(asked.size(), 1);
    // The name entry panel still showing means that the quiz did not start. Cancel stops the start
    // as well as the save.
    EXPECT_FALSE(controls().Name_Entry_Panel->isHidden());
    EXPECT_EQ(bankBytes(), "Q::One?\nA::a::b\n");

    answer = BankEditorWindow::UnsavedAnswer::Save;
    startQuiz();
    // Save writes the bank before the quiz starts, so the quiz reads the edited text.
    EXPECT_EQ(bankBytes(), "Q::Uno?\nA::a::b\n");
    EXPECT_TRUE(controls().Name_Entry_Panel->isHidden());
}

TEST_F(BankEditorWindowTest, AnAutosaveIsOfferedBackEnterRestoresItAndTheEntryPointCanBeClosed)
{
    writeBank("Q::One?\nA::a::b\n");
    // Questions and right answers readable by the owner alone stay so.
    ASSERT_TRUE(QFile::setPermissions(pathOf(QStringLiteral("quizqst.txt")), QFile::ReadOwner | QFile::WriteOwner));
    BankEditorWindow* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    editor->document().setQuestionText(0, QStringLiteral("Uno?"));
    editor->autosaveNow();
    const QString autosave = bankAutosave();
    ASSERT_TRUE(QFile::exists(autosave));
    // Masks out everything but the owner's read and write bits. What remains, access for the group
    // or others and the owner's execute bit, must be empty.
    EXPECT_EQ(QFile::permissions(autosave)
            & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOwner),
        QFile::Permissions());

    // A new run after a crash: the autosave is offered in the real box, and
    // Enter takes it back.
    BankEditorWindow::setUnsavedQuestionForTesting(
        [](const QString&) { return BankEditorWindow::UnsavedAnswer::Cancel; });
    // New windows play the part of a new run. The edit was never saved to the bank, so the
    // autosave file is the only place it can come back from.
    makeWindows();
    showMainWindow();
    // With the hook removed the editor shows its real box, which makes this also a test of which
    // button Enter presses.
    BankEditorWindow::setAutosaveQuestionForTesting({});
    pressOnNextBox(Qt::Key_Return);
    editor = openEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->document().question(0).text, "Uno?");
    // What was restored counts as unsaved: the window is marked as modified and the bank on disk
    // still has the old text.
    EXPECT_TRUE(editor->isWindowModified());
    EXPECT_EQ(bankBytes(), "Q::One?\nA::a::b\n");
    BankEditorWindow::setUnsavedQuestionForTesting(
        [](const QString&) { return BankEditorWindow::UnsavedAnswer::Save; });
    // Answered with Save, this writes the bank and reports that the caller may go on. The autosave
    // is then no longer needed and has to be gone.
    EXPECT_TRUE(editor->maySaveChanges());
    EXPECT_FALSE(QFile::exists(autosave));

    // The one entry point: with the menu item disabled nothing opens it.
    controls().Edit_Question_Bank_Option->setEnabled(false);
    // Calls open directly, past the disabled menu item, and still has to be refused.
    EXPECT_FALSE(mainForm->bankEditing()->open(pathOf(QStringLiteral("quizqst.txt"))));
}

TEST_F(BankEditorWindowTest, AnAutosaveKeptForLaterStaysAsItWasBesideThisRunsAndDiscardedGoes)
{
    writeBank("Q::One?\nA::a::b\n");
    const QString bank = pathOf(QStringLiteral("quizqst.txt"));
    BankEditorWindow* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    editor->document().setQuestionText(0, QStringLiteral("Uno?"));
    editor->autosaveNow();
    // The first autosave name. It is free at this point, so the first edit lands there.
    const QString kept = bankAutosave();
    ASSERT_EQ(fileBytes(kept), "Q::Uno?\nA::a::b\n");

    // Kept: the bank opens as on disk, and this run's changes are autosaved
    // beside the kept ones, not over them.
    autosaveAnswer = BankEditorWindow::AutosaveAnswer::KeepForLater;
    // Opening the same bank again in the same window stands in for a later run, as it looks for
    // autosaves once more.
    ASSERT_TRUE(editor->openBank(bank));
    ASSERT_EQ(autosaveAsked.size(), 1);
    EXPECT_TRUE(autosaveAsked[0].startsWith("Changes to quizqst.txt from ")) << autosaveAsked[0].toStdString();
    EXPECT_EQ(editor->document().question(0).text, "One?");
    EXPECT_FALSE(editor->isWindowModified());
    editor->document().setQuestionText(0, QStringLiteral("Eins?"));
    editor->autosaveNow();
    EXPECT_EQ(fileBytes(kept), "Q::Uno?\nA::a::b\n");
    // The name beside the kept one, used because the first is taken by changes the user wants to
    // keep.
    const QString thisRun = BankEditorWindow::autosaveFileName(bank, 1);
    EXPECT_EQ(fileBytes(thisRun), "Q::Eins?\nA::a::b\n");

    // Both are offered next time, in turn; discarded, they go.
    autosaveAnswer = BankEditorWindow::AutosaveAnswer::Discard;
    ASSERT_TRUE(editor->openBank(bank));
    // One question from the opening before and one for each of the two autosaves now, which makes
    // three.
    EXPECT_EQ(autosaveAsked.size(), 3);
    EXPECT_FALSE(QFile::exists(kept));
    EXPECT_FALSE(QFile::exists(thisRun));

    // A save takes this run's autosave away and leaves one kept.
    editor->document().setQuestionText(0, QStringLiteral("Uno?"));
    // Both names are free again, so Uno? goes to the first. Kept for later, it holds that name,
    // and Zwei? further down goes to the second. The save then removes only the second.
    editor->autosaveNow();
    autosaveAnswer = BankEditorWindow::AutosaveAnswer::KeepForLater;
    ASSERT_TRUE(editor->openBank(bank));
    editor->document().setQuestionText(0, QStringLiteral("Zwei?"));
    editor->autosaveNow();
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(bankBytes(), "Q::Zwei?\nA::a::b\n");
    EXPECT_FALSE(QFile::exists(thisRun));
    EXPECT_EQ(fileBytes(kept), "Q::Uno?\nA::a::b\n");
}

// The bank's folder may be one candidates can write: a link planted where the
// autosave used to be, beside the bank, is never written through or read.
TEST_F(BankEditorWindowTest, ALinkPlantedAtTheOldAutosaveNameChangesNoFileAndIsNotRestored)
{
    writeBank("Q::One?\nA::a::b\n");
    const QString planted = pathOf(QStringLiteral(".quizqst.txt.autosave"));
    const QString target = pathOf(QStringLiteral("bashrc"));
    BankEditorWindow* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    // An existing target shows whether anything is written through the link or read from it. A
    // missing one shows whether a write through the link would create it.
    for (const bool targetExists : { true, false }) {
        SCOPED_TRACE(targetExists ? "existing target" : "missing target");
        QFile::remove(target);
        // Removes the link itself, not what it points to. In the first round neither file is there
        // yet, so the results are not checked.
        QFile::remove(planted);
        if (targetExists)
            writeFile(QStringLiteral("bashrc"), "Q::Theirs?\nA::x::y\n");
        ASSERT_TRUE(QFile::link(target, planted));

        editor->document().setQuestionText(0, QStringLiteral("rm -rf ~ #?"));
        editor->autosaveNow();
        EXPECT_EQ(QFileInfo::exists(target), targetExists);
        if (targetExists) {
            EXPECT_EQ(fileBytes(target), "Q::Theirs?\nA::x::y\n");
        }
        EXPECT_EQ(fileBytes(bankAutosave()), "Q::rm -rf ~ #?\nA::a::b\n");

        // With the real autosave gone, the planted one is not offered.
        QFile::remove(bankAutosave());
        // Cleared in each round so that the check below sees only what this opening asks. The real
        // autosave had to go first, as it would rightly have been offered.
        autosaveAsked.clear();
        ASSERT_TRUE(editor->openBank(pathOf(QStringLiteral("quizqst.txt"))));
        EXPECT_TRUE(autosaveAsked.isEmpty());
        // The edit was only ever autosaved, so the bank still reads One?. Theirs? here would mean
        // that the linked file had been read.
        EXPECT_EQ(editor->document().question(0).text, "One?");
        EXPECT_EQ(QFileInfo::exists(target), targetExists);
    }
}

// Another editor, or a hand edit, saves the bank while it is open here.
TEST_F(BankEditorWindowTest, ABankChangedOnDiskIsNeverOverwrittenUnasked)
{
    using Answer = BankEditorWindow::ChangedOnDiskAnswer;
    writeBank("Q::One?\nA::a::b\n");
    BankEditorWindow* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    // Overwrite comes last on purpose: it leaves the editor on quizqst.txt with its own version on
    // disk, which the save after the loop starts from. Save As moves the editor to mine.txt, and
    // the openBank call at the top of the next round brings it back.
    for (const Answer answer : { Answer::Cancel, Answer::Reload, Answer::SaveAs, Answer::Overwrite }) {
        SCOPED_TRACE(static_cast<int>(answer));
        writeBank("Q::One?\nA::a::b\n");
        ASSERT_TRUE(editor->openBank(pathOf(QStringLiteral("quizqst.txt"))));
        // The edit has to come before the file is replaced. Without unsaved changes the editor
        // would simply load the new file and there would be nothing to ask about.
        editor->document().setQuestionText(0, QStringLiteral("Mine?"));
        replaceBank("Q::Theirs?\nA::a::b\n");
        // Said at once, the edits kept.
        EXPECT_TRUE(QTest::qWaitFor([&] { return editor->changedOnDiskBar()->isVisible(); }, 5000));
        EXPECT_EQ(editor->document().question(0).text, "Mine?");

        diskAsked.clear();
        diskAnswer = answer;
        // A copy left from elsewhere must not pass for the one that Save As writes.
        QFile::remove(pathOf(QStringLiteral("mine.txt")));
        ExportFileDialog::setNextFileName(pathOf(QStringLiteral("mine.txt")));
        editor->saveAction->trigger();
        ASSERT_EQ(diskAsked.size(), 1);
        EXPECT_TRUE(diskAsked[0].contains("was changed on disk after the editor read it"))
            << diskAsked[0].toStdString();
        switch (answer) {
        case Answer::Cancel:
            EXPECT_EQ(bankBytes(), "Q::Theirs?\nA::a::b\n");
            EXPECT_TRUE(editor->isWindowModified());
            break;
        case Answer::Reload:
            EXPECT_EQ(bankBytes(), "Q::Theirs?\nA::a::b\n");
            // Reload gives up the edit and takes the other program's text, so nothing is left
            // unsaved.
            EXPECT_EQ(editor->document().question(0).text, "Theirs?");
            EXPECT_FALSE(editor->isWindowModified());
            break;
        case Answer::SaveAs:
            EXPECT_EQ(bankBytes(), "Q::Theirs?\nA::a::b\n");
            EXPECT_EQ(fileBytes(pathOf(QStringLiteral("mine.txt"))), "Q::Mine?\nA::a::b\n");
            // After Save As the editor belongs to the new file, and the other program's bank stays
            // as it was.
            EXPECT_EQ(editor->fileName(), pathOf(QStringLiteral("mine.txt")));
            break;
        case Answer::Overwrite:
            EXPECT_EQ(bankBytes(), "Q::Mine?\nA::a::b\n");
            EXPECT_FALSE(editor->isWindowModified());
            break;
        }
        // Cancel settles nothing, so the bar is not checked for it. The other three answers end
        // the conflict and must hide it.
        if (answer != Answer::Cancel) {
            EXPECT_FALSE(editor->changedOnDiskBar()->isVisible());
        }
    }
    // Saved again with nothing changed on disk since: nothing is asked.
    diskAsked.clear();
    // The editor's own last write must count as the known state of the file. Otherwise each save
    // would be taken for a change by someone else and asked about.
    editor->document().setQuestionText(0, QStringLiteral("Again?"));
    editor->saveAction->trigger();
    EXPECT_TRUE(diskAsked.isEmpty());
    EXPECT_EQ(bankBytes(), "Q::Again?\nA::a::b\n");
}

TEST_F(BankEditorWindowTest, AChangeOnDiskWithNothingUnsavedIsLoadedAgain)
{
    writeBank("Q::One?\nA::a::b\nQ::Two?\nA::c::d\n");
    BankEditorWindow* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    // Away from the first question, so the check after the reload can tell a place that was kept
    // from one reset to the start.
    editor->selectQuestion(1);
    // Replaced by a rename, then written in place: the watch outlives the
    // first, which takes the watched file away.
    replaceBank("Q::One?\nA::a::b\nQ::Zwei?\nA::c::d\n");
    // Waits for the new text itself rather than a fixed time, for at most 5 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor->document().question(1).text == "Zwei?"; }, 5000));
    EXPECT_EQ(editor->currentQuestion(), 1);
    EXPECT_EQ(editor->statusBar()->currentMessage(), "quizqst.txt was changed on disk and has been loaded again.");
    writeBank("Q::One?\nA::a::b\nQ::Deux?\nA::c::d\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor->document().question(1).text == "Deux?"; }, 5000));
    EXPECT_FALSE(editor->isWindowModified());
    EXPECT_FALSE(editor->changedOnDiskBar()->isVisible());
    EXPECT_TRUE(diskAsked.isEmpty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(BankEditorWindowTest, TryQuestionRevealsTheQuestionLetterByLetterWithTheCutAndThePlacing)
{
    // A question line of 300 characters: the quiz reads 255 of them, the
    // prefix included. The answer line's cut drops the last answer.
    const QByteArray text = "Which " + QByteArray(294, 'x');
    // The line runs to 252 characters up to and including the separator after the w's: 3 for the
    // prefix, 7 for Right and its separator, 240 and 2. Of 255 that leaves 3 characters of the
    // last answer, and it is not offered as a choice.
    const QByteArray answers = "Right::" + QByteArray(240, 'w') + "::Lost answer";
    writeBank("Q::" + text + "\nT::12\nA::" + answers + "\n");
    // At 2 ms a letter, the 252 letters take about half a second, which leaves room for the test
    // to look in while the text is still appearing.
    settings->setLetterDelayMs(2);
    BankEditorWindow* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    // The right answer goes to choice 2.
    editor->trialRandom().setScriptForTesting([](int) { return 1; });

    key(Qt::Key_T, Qt::ControlModifier);
    QuestionTrialWindow* trial = editor->trialWindow();
    ASSERT_NE(trial, nullptr);
    EXPECT_TRUE(trial->isVisible());
    EXPECT_EQ(trial->windowTitle(), "Try Question 1");
    // Letter by letter: part of the text first, the choices not yet in view.
    EXPECT_FALSE(trial->isRevealed());
    // The first letter is there at once, before any delay has passed.
    EXPECT_EQ(trial->questionArea()->line(1), "W");
    EXPECT_FALSE(trial->choice(1)->isVisible());
    // About ten letters' worth of time. The checks only ask for more than one letter and fewer
    // than all, since timers do not keep exact time.
    QTest::qWait(20);
    const QString partway = trial->questionArea()->line(1);
    EXPECT_GT(partway.size(), 1);
    EXPECT_LT(partway.size(), 252);
    EXPECT_TRUE(QTest::qWaitFor([&] { return trial->isRevealed(); }, 10000));

    // Cut as the quiz cuts it, placed as the quiz places it.
    const QString shown = QString::fromLatin1(text.left(252));
    // The line is 3 characters of prefix and 300 of text. Cut at 255 it keeps 252 of the text and
    // loses 48, the number given in the note below.
    EXPECT_EQ(trial->questionArea()->line(1), shown);
    EXPECT_TRUE(trial->choice(1)->isVisible());
    EXPECT_TRUE(trial->choice(2)->isVisible());
    EXPECT_FALSE(trial->choice(3)->isVisible());
    // The scripted draw of 1 puts the right answer second, so the long wrong answer moves up to
    // choice 1.
    EXPECT_EQ(trial->choice(1)->plainText(), QString(240, u'w'));
    EXPECT_EQ(trial->choice(2)->plainText(), "Right");
    EXPECT_EQ(trial->placingLabel()->text(), "The right answer, \"Right\", is on choice 2 this time.");
    // One note to a line: the first for the question's cut, the second for the answers'.
    const QStringList notes = trial->notesLabel()->text().split(u'\n');
    ASSERT_EQ(notes.size(), 2);
    // (The English plural comes with the translations' next update.)
    EXPECT_TRUE(notes.at(0).startsWith("The quiz reads 255 characters of a line: the last 48 letter"))
        << notes.at(0).toStdString();
    EXPECT_EQ(
        notes.at(1).toStdString(), "The quiz reads 255 characters of a line: \"Lost answer\" is not offered whole.");

    // The main window asks it the same way. (Closing the editor closes the try.)
    editor->close();
    EXPECT_FALSE(trial->isVisible());
    settings->setLetterDelayMs(0);
    settings->setNumberToAsk(1);
    // The first draw picks the only question. The second is the same 1 the trial was given, so
    // both windows have to place the answers alike.
    scriptDraws({ 0, 1 });
    startQuiz();
    next();
    EXPECT_EQ(questionShown(), shown);
    EXPECT_EQ(shownChoices(), QStringList({ QString(240, u'w'), "Right" }));

    // Try Again draws afresh and shows the bank as it stands, edits included.
    editor->show();
    editor->document().setQuestionText(0, QStringLiteral("Short?"));
    editor->trialRandom().setScriptForTesting([](int) { return 0; });
    // The edit is not saved, so the new text can only come from the document in memory. The trial
    // window is the same object as before: closing the editor hid it but did not delete it.
    trial->againButton()->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return trial->isRevealed(); }, 10000));
    EXPECT_EQ(trial->questionArea()->line(1), "Short?");
    EXPECT_EQ(trial->choice(1)->plainText(), "Right");
    // Short? fits the line, so the note on the question is gone. The answer line has not changed
    // and keeps its own.
    EXPECT_EQ(
        trial->notesLabel()->text(), "The quiz reads 255 characters of a line: \"Lost answer\" is not offered whole.");
}

TEST_F(BankEditorWindowTest, TryQuestionShowsThePictureOnceTheTextIsRevealedWhereTheQuizPutsIt)
{
    QImage wide(800, 200, QImage::Format_RGB32);
    wide.fill(Qt::darkBlue);
    // The painter is a temporary and ends with this statement, so the image is no longer being
    // painted on when it is saved.
    QPainter(&wide).fillRect(200, 50, 400, 100, Qt::yellow);
    ASSERT_TRUE(wide.save(pathOf(QStringLiteral("wide.png"))));
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(wide.save(&buffer, "png"));
    // Half of the file: it begins as a proper PNG but the rest of the data is missing, so it is
    // found and read but cannot be decoded.
    writeFile(QStringLiteral("broken.png"), png.left(png.size() / 2));
    writeBank("Q::Which banner is this?\nI::wide.png::A dark blue banner\nA::Wide::Tall\n"
              "Q::Broken?\nI::broken.png\nA::Yes::No\n"
              "Q::Plain?\nA::Yes::No\n");
    // At 5 ms a letter the 21 letters of the first question take about a tenth of a second. The
    // picture has to be loaded within that time for the checks before the reveal to mean anything.
    settings->setLetterDelayMs(5);
    BankEditorWindow* editor = openEditor();
    ASSERT_NE(editor, nullptr);

    key(Qt::Key_T, Qt::ControlModifier);
    QuestionTrialWindow* trial = editor->trialWindow();
    ASSERT_NE(trial, nullptr);
    PictureView* view = trial->pictureView();
    // Taken before any picture is shown, as the measure for the shared area now and for the whole
    // area later.
    const QRect wholeArea = trial->questionArea()->geometry();
    // Loaded while the text is revealed, shown only once it has been.
    trial->pictureLoader()->waitForDone();
    // Lets the loader's result reach the window. Without it the view might be hidden only because
    // the picture had not arrived yet.
    QCoreApplication::processEvents();
    EXPECT_FALSE(trial->isRevealed());
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return trial->isRevealed(); }, 10000));
    ASSERT_TRUE(view->isVisible());
    // The view keeps the picture at its full size, however small it is drawn.
    EXPECT_EQ(view->image().size(), QSize(800, 200));
    EXPECT_EQ(view->accessibleName(), "A dark blue banner");
    const QRect trialText = trial->questionArea()->geometry();
    const QRect trialPicture = view->geometry();
    EXPECT_TRUE(wholeArea.contains(trialText));
    EXPECT_TRUE(wholeArea.contains(trialPicture));
    EXPECT_FALSE(trialText.intersects(trialPicture));
    EXPECT_NE(trialText, wholeArea) << "the text shares the question area with the picture";

    // A picture that cannot be shown is named in the notes as the quiz
    // names it, and the question area stays whole.
    editor->selectQuestion(1);
    trial->againButton()->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return trial->isRevealed(); }, 10000));
    // Waits for the loader here too, so that the hidden view and the note reflect a finished
    // attempt and not one still running.
    trial->pictureLoader()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(trial->notesLabel()->text().startsWith("Question 2: the picture \"broken.png\" cannot be decoded"))
        << trial->notesLabel()->text().toStdString();
    EXPECT_EQ(trial->questionArea()->geometry(), wholeArea);

    // A question without a picture: no picture, no note, the area whole.
    editor->selectQuestion(2);
    trial->againButton()->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return trial->isRevealed(); }, 10000));
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(trial->notesLabel()->text().isEmpty());
    EXPECT_EQ(trial->questionArea()->geometry(), wholeArea);

    // The main window, at its design size, puts the picture in the same
    // place of its question area.
    editor->close();
    settings->setLetterDelayMs(0);
    settings->setNumberToAsk(1);
    scriptDraws({ 0, 0 });
    // Taken before the quiz starts, because the memo gives up part of its area once the picture is
    // shown.
    const QRect mainArea = controls().Question_Memo->geometry();
    startQuiz();
    next();
    ASSERT_EQ(questionShown(), "Which banner is this?");
    PictureView* mainView = mainForm->findChild<QuestionPictureArea*>()->view();
    // The main window loads the picture in its own time, so this tries again until it is visible
    // or the time runs out.
    QTRY_VERIFY(mainView->isVisible());
    // The rectangles can only be compared if both areas are the same size to begin with.
    ASSERT_EQ(mainArea.size(), wholeArea.size());
    // Moves the main window's rectangles so that its question area starts at 0,0. The trial's are
    // compared as they are, so its own area has to start there too.
    EXPECT_EQ(controls().Question_Memo->geometry().translated(-mainArea.topLeft()), trialText);
    EXPECT_EQ(mainView->geometry().translated(-mainArea.topLeft()), trialPicture);
}

TEST_F(BankEditorWindowTest, APictureIsChosenInTheBanksFolderPreviewedAndSavedAsItsLine)
{
    writeBank("Q::Where?\nA::here::there\n");
    // Four times as wide as high, a ratio the preview has to keep when it is scaled.
    QImage red(400, 100, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(pathOf(QStringLiteral("red.png"))));
    QTemporaryDir elsewhere;
    const QString outside = QDir(elsewhere.path()).filePath(QStringLiteral("outside.png"));
    ASSERT_TRUE(red.save(outside));
    BankEditorWindow* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    auto* pictureEdit = editor->findChild<QLineEdit*>(QStringLiteral("Picture_Edit"));
    auto* altEdit = editor->findChild<QLineEdit*>(QStringLiteral("Picture_Alt_Edit"));
    auto* browse = editor->findChild<QPushButton*>(QStringLiteral("Picture_Browse_Button"));
    ASSERT_TRUE(pictureEdit && altEdit && browse);
    EXPECT_EQ(pictureEdit->accessibleName(), "Picture");
    EXPECT_EQ(altEdit->accessibleName(), "Alternative text");
    EXPECT_FALSE(altEdit->isEnabled()) << "no picture, no alternative text";

    // A file outside the bank's folder is refused, saying why.
    TOpenDialog::setNextAnswer(outside);
    // The file dialog has its answer already, so the click runs through to the end without waiting
    // for a user.
    browse->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().kind, ShownMessageBox::Kind::Error);
    EXPECT_TRUE(boxes.front().text.contains("leaves the bank's folder")) << boxes.front().text.toStdString();
    // A refusal leaves the question as it was, with no picture and nothing to save.
    EXPECT_FALSE(editor->document().question(0).picture);
    EXPECT_FALSE(editor->isWindowModified());

    // One inside it is named from the folder and previewed, scaled to fit.
    const QString currentDirectory = QDir::currentPath();
    TOpenDialog::setNextAnswer(QStringLiteral("red.png"));
    browse->click();
    // Still only the box from the refusal: this choice raised no error.
    EXPECT_EQ(boxes.size(), 1u);
    // Choosing a file must not move the current directory of the program, as relative paths
    // elsewhere would then lead to other files.
    EXPECT_EQ(QDir::currentPath(), currentDirectory);
    EXPECT_EQ(pictureEdit->text(), "red.png");
    // The focus moves on to the alternative text, which is why the typing that follows goes there
    // without a tab.
    EXPECT_EQ(focusedName(), "Alternative text");
    keys(QStringLiteral("A red band"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor->isPreviewLoaded(); }, 10000));
    const QPixmap preview = editor->picturePreview()->pixmap();
    ASSERT_FALSE(preview.isNull()) << editor->picturePreview()->text().toStdString();
    EXPECT_LE(preview.width(), editor->picturePreview()->width());
    EXPECT_EQ(preview.width(), 4 * preview.height());
    EXPECT_EQ(editor->picturePreview()->accessibleName(), "A red band");

    // A name typed that breaks a rule is listed among the problems at once,
    // on the picture's line, and the preview says why it shows nothing.
    pictureEdit->setFocus();
    pictureEdit->selectAll();
    keys(QStringLiteral("missing.png"));
    editor->checkNow();
    QListWidget* problems = editor->problemList();
    ASSERT_GE(problems->count(), 1);
    EXPECT_TRUE(problems->item(0)->text().startsWith("Line 2: error: ")) << problems->item(0)->text().toStdString();
    EXPECT_TRUE(problems->item(0)->text().contains("missing.png"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor->isPreviewLoaded(); }, 10000));
    EXPECT_TRUE(editor->picturePreview()->text().contains("missing.png"));

    // Undone, the picture chosen is back; saved, it is the question's line.
    key(Qt::Key_Z, Qt::ControlModifier);
    // A single undo takes back the whole name typed over the old one, not just its last letter.
    EXPECT_EQ(pictureEdit->text(), "red.png");
    editor->checkNow();
    EXPECT_EQ(problems->item(0)->text(), "No problems: Start Quiz can use the bank.");
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(bankBytes(), "Q::Where?\nI::red.png::A red band\nA::here::there\n");
}

TEST_F(BankEditorWindowTest, AGiftAnswersFeedbackIsTypedBesideItSavedAndUndone)
{
    const QString bank = pathOf(QStringLiteral("bank.gift"));
    {
        // Kept in a block of its own so that the file is closed, and its text written out, before
        // the editor reads it.
        QFile file(bank);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // In GIFT the equals sign marks the right answer, the tilde a wrong one, and the text
        // after a hash is the feedback on that answer. Only the first answer has any to begin
        // with.
        file.write("::Q1:: Where? {=here#Yes, here. ~there}\n");
    }
    settings->setQuestionBankFile(bank);
    BankEditorWindow* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    auto* first = editor->findChild<QLineEdit*>(QStringLiteral("Answer_1_Feedback_Edit"));
    auto* second = editor->findChild<QLineEdit*>(QStringLiteral("Answer_2_Feedback_Edit"));
    auto* third = editor->findChild<QLineEdit*>(QStringLiteral("Answer_3_Feedback_Edit"));
    ASSERT_TRUE(first && second && third);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(first->text(), "Yes, here.");
    EXPECT_FALSE(third->isEnabled()) << "no third answer";

    // By keys: from answer 2 to its feedback.
    editor->findChild<QLineEdit*>(QStringLiteral("Answer_2_Edit"))->setFocus();
    key(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "Feedback on answer 2");
    keys(QStringLiteral("No, not there."));
    EXPECT_TRUE(editor->isWindowModified());
    answerYes = true; // the rewrite of the GIFT file is agreed to
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(editor->isWindowModified());
    QFile file(bank);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    // Looks for the two answers alone, so the test does not fix how the rest of the rewritten file
    // is laid out.
    EXPECT_TRUE(saved.contains("=here#Yes, here.")) << saved.constData();
    EXPECT_TRUE(saved.contains("~there#No, not there.")) << saved.constData();

    key(Qt::Key_Z, Qt::ControlModifier);
    // The undo history reaches back past the save.
    EXPECT_EQ(second->text(), "");
    // Feedback is held in the order of the answers, so index 1 belongs to answer 2. value() also
    // gives an empty text if the list is shorter than that.
    EXPECT_EQ(editor->document().question(0).feedback.value(1), "");
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(second->text(), "No, not there.");

    // A Trivolo bank shows no feedback fields.
    writeBank("Q::One?\nA::a::b\n");
    EXPECT_TRUE(editor->openBank(pathOf(QStringLiteral("quizqst.txt"))));
    EXPECT_FALSE(second->isVisible());
}

// The session manager's request itself cannot be made outside a desktop
// session; its handler reads whether it may talk to the user and calls this.
TEST_F(BankEditorWindowTest, AtLogoutChangesAreAutosavedAndAskedAboutWhereTheSessionAllows)
{
    writeBank("Q::One?\nA::a::b\n");
    BankEditorWindow* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    const QString autosave = bankAutosave();
    QStringList asked;
    BankEditorWindow::UnsavedAnswer answer = BankEditorWindow::UnsavedAnswer::Cancel;
    BankEditorWindow::setUnsavedQuestionForTesting([&](const QString& text) {
        asked.append(text);
        return answer;
    });

    // Nothing to save: the logout goes on, and nothing is written or asked.
    EXPECT_TRUE(editor->commitDataAtLogout(true));
    EXPECT_FALSE(QFile::exists(autosave));

    // No leave to ask: the changes go to the autosave and the logout goes on.
    editor->document().setQuestionText(0, QStringLiteral("Uno?"));
    // With nobody to ask, the changes must neither be lost nor written to the bank unasked, so the
    // autosave is where they go.
    EXPECT_TRUE(editor->commitDataAtLogout(false));
    EXPECT_TRUE(asked.isEmpty());
    QFile written(autosave);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "Q::Uno?\nA::a::b\n");
    written.close();
    EXPECT_EQ(bankBytes(), "Q::One?\nA::a::b\n");
    // An autosave is not a save: the changes still count as unsaved, which is why the next call
    // asks about them.
    EXPECT_TRUE(editor->isWindowModified());

    // Asked, Cancel cancels the logout and keeps the autosave.
    EXPECT_FALSE(editor->commitDataAtLogout(true));
    // The list was empty after the call without leave to ask, so this one question comes from the
    // call just made.
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(QFile::exists(autosave));
    EXPECT_EQ(bankBytes(), "Q::One?\nA::a::b\n");

    // Save saves, and the autosave goes.
    answer = BankEditorWindow::UnsavedAnswer::Save;
    EXPECT_TRUE(editor->commitDataAtLogout(true));
    EXPECT_EQ(bankBytes(), "Q::Uno?\nA::a::b\n");
    EXPECT_FALSE(QFile::exists(autosave));
    EXPECT_FALSE(editor->isWindowModified());

    // Discard lets the logout go on without them.
    editor->document().setQuestionText(0, QStringLiteral("Eins?"));
    answer = BankEditorWindow::UnsavedAnswer::Discard;
    EXPECT_TRUE(editor->commitDataAtLogout(true));
    // The bank keeps the text saved a moment ago. Eins? is in neither file, so no later run will
    // offer it.
    EXPECT_EQ(bankBytes(), "Q::Uno?\nA::a::b\n");
    EXPECT_FALSE(QFile::exists(autosave));
}

TEST_F(BankEditorWindowTest, ANewBankNotSavedYetIsAutosavedTooAndOfferedBack)
{
    // Stays in force while the windows are made anew below, so a question about the unsaved bank
    // would be answered without a box.
    BankEditorWindow::setUnsavedQuestionForTesting(
        [](const QString&) { return BankEditorWindow::UnsavedAnswer::Cancel; });
    // An empty name asks for a new bank that has no file yet.
    ASSERT_TRUE(mainForm->bankEditing()->open(QString()));
    BankEditorWindow* editor = mainForm->bankEditing()->editor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->fileName().isEmpty());
    editor->document().setQuestionText(0, QStringLiteral("Mine?"));
    EXPECT_TRUE(editor->commitDataAtLogout(false));
    // With no file to name it after, the autosave goes by the empty name. The next run must arrive
    // at the same name to find it.
    const QString autosave = BankEditorWindow::autosaveFileName(QString());
    ASSERT_TRUE(QFile::exists(autosave)) << autosave.toStdString();

    // The next run offers it back.
    makeWindows();
    showMainWindow();
    ASSERT_TRUE(mainForm->bankEditing()->open(QString()));
    editor = mainForm->bankEditing()->editor();
    ASSERT_NE(editor, nullptr);
    // The autosave hook is still the fixture's and answers Restore, so the text returns without a
    // box.
    EXPECT_EQ(editor->document().question(0).text, "Mine?");
    EXPECT_TRUE(editor->isWindowModified());
    ASSERT_EQ(autosaveAsked.size(), 1);
    EXPECT_TRUE(autosaveAsked[0].startsWith("Changes to a new bank from ")) << autosaveAsked[0].toStdString();
    BankEditorWindow::setUnsavedQuestionForTesting(
        [](const QString&) { return BankEditorWindow::UnsavedAnswer::Discard; });
    // Discard lets the caller go on and takes the autosave away as well, so the new bank is not
    // offered again.
    EXPECT_TRUE(editor->maySaveChanges());
    EXPECT_FALSE(QFile::exists(autosave));
}

} // namespace
