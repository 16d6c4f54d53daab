/*
 * Exercises the settings dialog: its layout and tab order, the ranges of its number fields,
 * resetting the results log and picking files. Tests either show the dialog plainly and send it
 * keys, or open it modally from the menu with the checks queued beforehand. An edit in a field
 * reaches the settings object at once, and a change there comes back to the field. File picks are
 * answered in advance through TOpenDialog, messages are read from boxes, and answerYes decides how
 * a question is answered. The current directory and the picker's starting folder carry over from
 * one step of a test to the next, so the order of the steps matters.
 */
#include "support/MainWindowFixture.h"
#include "widgets/TOpenDialog.h"
#include "widgets/TSpinEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class SettingsFormTest : public MainWindowFixture {
protected:
    void TearDown() override
    {
        // The prepared answer is static and outlives the fixture, so it is cleared before another
        // test can pick it up.
        TOpenDialog::setNextAnswer(std::nullopt);
        MainWindowFixture::TearDown();
    }

    // Opens the dialog modally as File > Settings does and runs check while
    // it is open; the dialog is then closed with OK.
    void whileOpen(const std::function<void()>& check)
    {
        // Has to be queued before the trigger, which returns only when the dialog closes. The OK
        // click follows even if check has already closed the dialog, as the test of the Enter key
        // does.
        QTimer::singleShot(0, settingsForm, [this, check] {
            check();
            settingsForm->OKBtn->click();
        });
        controls().Settings_Option->trigger();
    }
};

TEST_F(SettingsFormTest, ControlsWithTheirCaptionsPlacesAndHints)
{
    struct Row {
        const char* name;
        QRect rect;
        const char* caption;
        const char* hint;
    };
    // Places are relative to the direct parent. Quiz_Q_and_A_File_Edit sits in GroupBox2, so its x
    // of 8 means 16 + 8 = 24 in the form, the same left edge that the log field has directly.
    const Row rows[] = {
        { "GroupBox2", { 16, 20, 417, 81 }, " Quiz Question and Answer File :  ", "" },
        { "Select_Quiz_Q_and_A_File_Button", { 8, 20, 81, 25 }, "Select Q+A",
            "Select the Quiz Question and Answer File." },
        { "View_Quiz_Q_and_A_File_Button", { 104, 20, 81, 25 }, "Edit Q+A",
            "View / Edit the Quiz Question and Answer File." },
        { "Quiz_Q_and_A_File_Edit", { 8, 53, 401, 20 }, "quizqst.txt", "Quiz Question and Answer File." },
        { "GroupBox1", { 16, 108, 417, 81 }, " Quiz Results Log File :  ", "" },
        { "Select_Log_File_Button", { 24, 128, 81, 25 }, "Select Log", "Select the Quiz Results Log File." },
        { "View_Log_File_Button", { 120, 128, 81, 25 }, "View Log", "View / Edit the Quiz Results Log File." },
        { "Reset_Log_File_Button", { 216, 128, 81, 25 }, "Reset Log", "Reset / Erase the Quiz Results Log File." },
        { "Quiz_Results_Log_File_Name_Edit", { 24, 160, 401, 20 }, "trivolo.log", "Quiz Results Log File." },
        { "Default_Time_Allowed_SpinEdit", { 264, 200, 49, 22 }, "5",
            "Default Time in Seconds for Question Answering." },
        { "Default_Question_Weighting_SpinEdit", { 264, 240, 49, 22 }, "1", "Default Question Weighting / Score." },
        { "Number_Questions_To_Ask_SpinEdit", { 264, 280, 49, 22 }, "5", "Number of Questions to Ask." },
        { "Play_Sounds_CheckBox", { 24, 320, 401, 17 }, "Play Sounds during Quiz", "" },
        { "Question_Letter_Delay_Millisec_SpinEdit", { 264, 356, 49, 22 }, "25",
            "Delay (in Milliseconds) between displaying each letter of a Question." },
        { "OKBtn", { 184, 396, 77, 27 }, "OK", "" },
    };
    for (const Row& row : rows) {
        auto* widget = settingsForm->findChild<QWidget*>(row.name);
        ASSERT_NE(widget, nullptr) << row.name;
        EXPECT_EQ(widget->geometry(), row.rect) << row.name;
        EXPECT_EQ(widget->toolTip(), row.hint) << row.name;
        QString caption;
        // Each kind of widget keeps its caption elsewhere. The check box counts as a button, and a
        // widget of none of these kinds leaves the caption empty, which fails its row.
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            caption = button->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            caption = edit->text();
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            caption = group->title();
        else if (auto* spin = qobject_cast<QSpinBox*>(widget))
            caption = spin->text();
        EXPECT_EQ(caption, row.caption) << row.name;
    }
    struct LabelRow {
        const char* name;
        QPoint at;
        const char* caption;
    };
    const LabelRow labels[] = { { "Label1", { 24, 204 }, "Default Answer Time Limit :" },
        { "Label2", { 320, 204 }, "(0 = No Time Limit)" }, { "Label3", { 24, 244 }, "Default Question Weighting :" },
        { "Label4", { 24, 284 }, "Number of Questions to Ask :" },
        { "Label5", { 24, 360 }, "Delay Between Question Letters Display :" },
        { "Label6", { 320, 360 }, "(in Milliseconds)" } };
    // For the labels only the top left corner is compared, not the size.
    for (const LabelRow& row : labels) {
        auto* label = settingsForm->findChild<QLabel*>(row.name);
        ASSERT_NE(label, nullptr) << row.name;
        EXPECT_EQ(label->pos(), row.at) << row.name;
        EXPECT_EQ(label->text(), row.caption) << row.name;
    }
    EXPECT_EQ(settingsForm->Label6->toolTip(), settingsForm->Question_Letter_Delay_Millisec_SpinEdit->toolTip());
    // The two file fields differ in parent: this one belongs to its group box, the log field to
    // the form itself, although it is drawn over GroupBox1.
    EXPECT_EQ(settingsForm->Quiz_Q_and_A_File_Edit->parentWidget(), settingsForm->GroupBox2);
    EXPECT_EQ(settingsForm->Quiz_Results_Log_File_Name_Edit->parentWidget(), settingsForm);
    EXPECT_EQ(settingsForm->windowTitle(), "Trivolo Settings :");
    EXPECT_EQ(settingsForm->size(), QSize(445, 426));
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(settingsForm->minimumSize(), settingsForm->maximumSize());
    EXPECT_TRUE(settingsForm->font().bold());
    EXPECT_EQ(settingsForm->font().pixelSize(), 11);
}

TEST_F(SettingsFormTest, IsBuiltWhenFirstOpenedAndWritesEveryChangeThroughAtOnce)
{
    showMainWindow();
    // Both globals are read before this test first uses settingsForm.
    EXPECT_EQ(Settings_Form, nullptr) << "the start builds no settings dialog";
    EXPECT_EQ(AboutBox, nullptr) << "nor an About box";
    // A value set before the dialog exists is what it shows when built.
    settings->setNumberToAsk(7);
    whileOpen([this] {
        EXPECT_EQ(Settings_Form, settingsForm.get());
        EXPECT_EQ(settingsForm->Number_Questions_To_Ask_SpinEdit->value(), 7);
        // Each field's change is in the settings at once, the dialog still open.
        settingsForm->Quiz_Results_Log_File_Name_Edit->setText("class 4b.log");
        settingsForm->Quiz_Q_and_A_File_Edit->setText("planets.txt");
        settingsForm->Default_Time_Allowed_SpinEdit->setValue(12);
        settingsForm->Default_Question_Weighting_SpinEdit->setValue(3);
        // One step up from the 7 set before the opening, hence the 8 expected below.
        settingsForm->Number_Questions_To_Ask_SpinEdit->stepUp();
        settingsForm->Play_Sounds_CheckBox->setChecked(false);
        // Goes in as text, unlike the other number fields, and still reaches the settings without
        // the field being left.
        settingsForm->Question_Letter_Delay_Millisec_SpinEdit->setText("40");
        EXPECT_EQ(settings->resultsLogFile(), "class 4b.log");
        EXPECT_EQ(settings->questionBankFile(), "planets.txt");
        EXPECT_EQ(settings->defaultTimeAllowed(), 12);
        EXPECT_EQ(settings->defaultWeighting(), 3);
        EXPECT_EQ(settings->numberToAsk(), 8);
        EXPECT_FALSE(settings->playSounds());
        EXPECT_EQ(settings->letterDelayMs(), 40);
    });
    // A change of the settings from elsewhere (a load) shows in the dialog.
    settings->setDefaultWeighting(250);
    // 250 is over the limit of 99. Field and settings both end at 99, so the two cannot drift
    // apart.
    EXPECT_EQ(settingsForm->Default_Question_Weighting_SpinEdit->value(), 99);
    EXPECT_EQ(settings->defaultWeighting(), 99);
}

// Follows the focus chain from OK through every field and back to OK.
TEST_F(SettingsFormTest, TabOrder)
{
    // OKBtn stands at both ends, so the last comparison also proves that the order closes into a
    // ring.
    QWidget* const expected[] = { settingsForm->OKBtn, settingsForm->Quiz_Results_Log_File_Name_Edit,
        settingsForm->Quiz_Q_and_A_File_Edit, settingsForm->View_Quiz_Q_and_A_File_Button,
        settingsForm->Select_Quiz_Q_and_A_File_Button, settingsForm->Reset_Log_File_Button,
        settingsForm->View_Log_File_Button, settingsForm->Select_Log_File_Button,
        settingsForm->Default_Time_Allowed_SpinEdit, settingsForm->Default_Question_Weighting_SpinEdit,
        settingsForm->Number_Questions_To_Ask_SpinEdit, settingsForm->Play_Sounds_CheckBox,
        settingsForm->Question_Letter_Delay_Millisec_SpinEdit, settingsForm->OKBtn };
    // Qt's focus chain also holds widgets that Tab does not stop at, such as labels and the line
    // edit inside a spin box, which hands its focus to the box. Those are skipped. The chain is
    // circular, so the search can run past its end.
    auto nextTabStop = [](QWidget* widget) {
        QWidget* next = widget->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus) || next->focusProxy())
            next = next->nextInFocusChain();
        return next;
    };
    // Starts at 1 because each entry is compared with the stop that follows the one before it.
    for (std::size_t i = 1; i < std::size(expected); ++i)
        EXPECT_EQ(nextTabStop(expected[i - 1]), expected[i]) << expected[i - 1]->objectName().toStdString();
}

TEST_F(SettingsFormTest, OpensWithOkFocusedAndOnlyClosesByOkEnterOrTheCloseBox)
{
    showMainWindow();
    bool okHadFocus = false;
    bool openAfterEscape = false;
    whileOpen([&] {
        // Recorded here and checked after the showing, when the focus no longer tells anything.
        okHadFocus = settingsForm->focusWidget() == settingsForm->OKBtn && settingsForm->OKBtn->isDefault();
        settingsForm->Number_Questions_To_Ask_SpinEdit->setValue(12);
        // Escape goes to the form itself and must leave it open; the OK click of whileOpen then
        // closes it.
        QTest::keyClick(settingsForm, Qt::Key_Escape);
        openAfterEscape = settingsForm->isVisible();
    });
    EXPECT_TRUE(okHadFocus);
    EXPECT_TRUE(openAfterEscape);
    EXPECT_FALSE(settingsForm->isVisible());

    // Enter from a field presses OK; the close box keeps changes too.
    whileOpen([&] {
        settingsForm->Quiz_Q_and_A_File_Edit->setFocus();
        QTest::keyClick(settingsForm->Quiz_Q_and_A_File_Edit, Qt::Key_Return);
        // The variable is used again, now for Return: it turns false because the key has already
        // closed the dialog.
        openAfterEscape = settingsForm->isVisible();
    });
    EXPECT_FALSE(openAfterEscape);
    // Does not go through whileOpen, whose OK click would hide whether the close box alone ends
    // the showing.
    QTimer::singleShot(0, settingsForm, [this] {
        settingsForm->Play_Sounds_CheckBox->setChecked(false);
        settingsForm->close();
    });
    controls().Settings_Option->trigger();
    EXPECT_FALSE(settingsForm->isVisible());
    // The 12 was entered in the first showing, before Escape, so it has outlasted Escape, OK,
    // Enter and the close box.
    EXPECT_EQ(settingsForm->numberToAsk(), 12);
    EXPECT_FALSE(settingsForm->playSounds());
}

TEST_F(SettingsFormTest, TheThreeArrowOnlyFieldsRefuseTypingAndPasting)
{
    // Shown without a modal loop, so keys can be sent from here directly.
    settingsForm->show();
    // Something that Ctrl+V would insert if pasting were possible.
    QApplication::clipboard()->setText("42");
    // The letter delay field is left out because it does accept typing.
    for (TSpinEdit* spin : { settingsForm->Default_Time_Allowed_SpinEdit,
             settingsForm->Default_Question_Weighting_SpinEdit, settingsForm->Number_Questions_To_Ask_SpinEdit }) {
        const int before = spin->value();
        spin->setFocus();
        QTest::keyClicks(spin, "7");
        QTest::keyClick(spin, Qt::Key_Backspace);
        QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(spin->value(), before) << spin->objectName().toStdString();
        // The text is compared as well, since a half-typed entry could show while the value is
        // still the old one.
        EXPECT_EQ(spin->text(), QString::number(before)) << spin->objectName().toStdString();
        QTest::keyClick(spin, Qt::Key_Up);
        // Shows that the field refuses only typing and is not disabled or read-only for the arrow
        // keys.
        EXPECT_EQ(spin->value(), before + 1) << spin->objectName().toStdString();
    }
}

TEST_F(SettingsFormTest, ArrowsAndKeysStopAtTheBounds)
{
    settingsForm->show();
    struct Row {
        TSpinEdit* spin;
        int low;
        int high;
    };
    const Row rows[] = { { settingsForm->Default_Time_Allowed_SpinEdit, 0, 99 },
        { settingsForm->Default_Question_Weighting_SpinEdit, 1, 99 },
        { settingsForm->Number_Questions_To_Ask_SpinEdit, 1, 999 },
        { settingsForm->Question_Letter_Delay_Millisec_SpinEdit, 0, 999 } };
    for (const Row& row : rows) {
        // One below the top, then two steps: for the time limit 98 goes to 99 and the second step
        // stays there.
        row.spin->setValue(row.high - 1);
        row.spin->setFocus();
        QTest::keyClick(row.spin, Qt::Key_Up);
        QTest::keyClick(row.spin, Qt::Key_Up);
        EXPECT_EQ(row.spin->value(), row.high) << row.spin->objectName().toStdString();
        // One above the bottom, then three steps by two routes: the weighting goes from 2 to 1 and
        // stays at 1.
        row.spin->setValue(row.low + 1);
        row.spin->stepDown();
        row.spin->stepDown();
        QTest::keyClick(row.spin, Qt::Key_Down);
        EXPECT_EQ(row.spin->value(), row.low) << row.spin->objectName().toStdString();
        // A plain Qt spin box moves by ten steps on Page Up.
        QTest::keyClick(row.spin, Qt::Key_PageUp);
        EXPECT_EQ(row.spin->value(), row.low + 1) << "Page Up steps by one too";
        row.spin->setValue(row.high + 1000); // from outside, as the settings store does
        // A value out of range is brought to the nearest bound, not ignored: 99 + 1000 ends at 99.
        EXPECT_EQ(row.spin->value(), row.high) << row.spin->objectName().toStdString();
    }
}

// Follows each entry through two stages: while it is typed, when the text stays as entered, and
// after the field is left, when the text is put in line with the value.
TEST_F(SettingsFormTest, TheLetterDelayTakesNumbersAndIsBroughtIntoRangeWhenLeft)
{
    settingsForm->show();
    // Qt delivers focus changes only in an active window, and the correction under test depends on
    // the field losing focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(settingsForm));
    TSpinEdit* delay = settingsForm->Question_Letter_Delay_Millisec_SpinEdit;
    struct Row {
        const char* typed;
        const char* shown;
        int value;
        const char* whenLeft;
    };
    // The value is in range from the start, only the text waits: "5000" counts as 999 while still
    // showing 5000. "12.5" is no whole number and counts as 0, not 12. "+40" is valid and keeps
    // its plus sign even after the field is left.
    const Row rows[] = {
        { "5000", "5000", 999, "999" },
        { "12.5", "12.5", 0, "0" },
        { "-3", "-3", 0, "0" },
        { "1a2", "12", 12, "12" }, // the letter is refused
        { "+40", "+40", 40, "40" },
    };
    for (const Row& row : rows) {
        delay->setFocus();
        // Selects the previous row's text so that typing replaces it.
        delay->selectAll();
        QTest::keyClicks(delay, row.typed);
        EXPECT_EQ(delay->text(), row.shown) << row.typed;
        EXPECT_EQ(settingsForm->letterDelayMs(), row.value) << row.typed;
        // Moving the focus away is what triggers the correction of the text.
        settingsForm->Play_Sounds_CheckBox->setFocus();
        EXPECT_EQ(delay->text(), row.whenLeft) << row.typed;
        // Tidying the text must not alter the value that was already in force.
        EXPECT_EQ(settingsForm->letterDelayMs(), row.value) << row.typed;
    }
}

TEST_F(SettingsFormTest, ResetLogAsksBeforeEmptyingALogWithResults)
{
    // Two results and a blank line; a No (the default) keeps every byte.
    const QByteArray log = "Smith,John,3/14/98,2:05:10 PM,2:09:47 PM,277.0,80%\r\n\r\n"
                           "Jones,Ann,3/14/98,3:05:10 PM,3:09:47 PM,277.0,100%\r\n";
    // The field gets the bare name, while the messages are expected to show the full path returned
    // here.
    const QString existing = writeFile("results.log", log);
    settingsForm->Quiz_Results_Log_File_Name_Edit->setText("results.log");
    settingsForm->Reset_Log_File_Button->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, ShownMessageBox::Question);
    // The blank line between the two results is not counted.
    EXPECT_EQ(boxes[0].text, "Empty the results log " + existing + "? Its 2 results will be lost.");
    QFile kept(existing);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // Compares the raw bytes, line endings included.
    EXPECT_EQ(kept.readAll(), log);
    kept.close();

    // Yes empties it and says so.
    boxes.clear();
    answerYes = true;
    settingsForm->Reset_Log_File_Button->click();
    EXPECT_EQ(QFileInfo(existing).size(), 0);
    // The question comes first and the confirmation second.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].kind, ShownMessageBox::Information);
    EXPECT_EQ(boxes[1].text, "The results log " + existing + " was emptied.");

    // One result is one; an empty or missing log has nothing to lose and is
    // made empty without a question.
    boxes.clear();
    answerYes = false;
    // One line, to check the singular wording.
    writeFile("results.log", "Smith,John,3/14/98,2:05:10 PM,2:09:47 PM,277.0,80%\r\n");
    settingsForm->Reset_Log_File_Button->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Empty the results log " + existing + "? Its 1 result will be lost.");
    boxes.clear();
    settingsForm->Quiz_Results_Log_File_Name_Edit->setText("new.log");
    // The file does not exist yet, so this click creates it; the single box is the notice, with no
    // question before it.
    settingsForm->Reset_Log_File_Button->click();
    EXPECT_TRUE(QFileInfo::exists(pathOf("new.log")));
    EXPECT_EQ(QFileInfo(pathOf("new.log")).size(), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "The results log " + pathOf("new.log") + " is empty.");

    // A name that cannot be created is reported and the dialog goes on.
    boxes.clear();
    // The folders in this path do not exist, so the file cannot be created.
    settingsForm->Quiz_Results_Log_File_Name_Edit->setText("missing/folder/x.log");
    settingsForm->Reset_Log_File_Button->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Invalid filename.");

    // An empty name does nothing.
    boxes.clear();
    settingsForm->Quiz_Results_Log_File_Name_Edit->clear();
    settingsForm->Reset_Log_File_Button->click();
    // No question, no notice and no error for an empty name.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SettingsFormTest, OneOpenFileDialogForBothFieldsThatMovesTheCurrentDirectory)
{
    // The folder has to exist, because a pick makes it the current directory.
    ASSERT_TRUE(QDir(folder->path()).mkpath("quizzes/week 1"));
    const QString week = pathOf("quizzes/week 1");
    TOpenDialog* dialog = settingsForm->OpenDialog1;
    EXPECT_EQ(dialog->initialDirectory(), QDir::currentPath());
    EXPECT_EQ(dialog->initialName(), "");

    // A confirmed name that does not exist yet is taken, with its full path.
    TOpenDialog::setNextAnswer("quizzes/week 1/bank.txt");
    settingsForm->Select_Quiz_Q_and_A_File_Button->click();
    // The relative answer is stored with its full path, so the field still names the same file
    // after the current directory moves.
    EXPECT_EQ(settingsForm->questionBankFile(), week + "/bank.txt");
    EXPECT_EQ(QDir::currentPath(), week);
    // The dialog remembers folder and name for its next opening, whichever of the two fields that
    // is for.
    EXPECT_EQ(dialog->initialDirectory(), week);
    EXPECT_EQ(dialog->initialName(), "bank.txt");

    // Cancelling leaves the field and the current directory.
    TOpenDialog::setNextAnswer(std::nullopt);
    // No answer stands for Cancel; the double-click opens the same dialog as the button.
    QTest::mouseDClick(settingsForm->Quiz_Results_Log_File_Name_Edit, Qt::LeftButton);
    EXPECT_EQ(settingsForm->resultsLogFile(), "trivolo.log");
    EXPECT_EQ(QDir::currentPath(), week);

    // Double-clicking the log field picks as "Select Log" does, starting
    // from the folder of the last choice.
    TOpenDialog::setNextAnswer("../results.log");
    QTest::mouseDClick(settingsForm->Quiz_Results_Log_File_Name_Edit, Qt::LeftButton);
    // The current directory is "quizzes/week 1" by now, so "../results.log" leads to
    // "quizzes/results.log".
    EXPECT_EQ(settingsForm->resultsLogFile(), pathOf("quizzes/results.log"));
    EXPECT_EQ(QDir::currentPath(), pathOf("quizzes"));

    // A path the field cannot hold whole is refused, not cut to another file.
    TOpenDialog::setNextAnswer(QString(300, u'n') + ".log");
    // The name alone has 304 characters, so it is too long in whatever folder it is placed.
    settingsForm->Select_Log_File_Button->click();
    EXPECT_EQ(settingsForm->resultsLogFile(), pathOf("quizzes/results.log"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, ShownMessageBox::Error);
    EXPECT_TRUE(boxes[0].text.startsWith("The path of the chosen file is longer than 255 characters."));
}

// The bank field names a folder that no pick has visited. A bare file name as the answer lands
// there, which shows that the picker started from the field's path.
TEST_F(SettingsFormTest, TheBankPickerStartsInTheBanksFolder)
{
    ASSERT_TRUE(QDir(folder->path()).mkpath("quizzes/week 2"));
    settingsForm->Quiz_Q_and_A_File_Edit->setText(pathOf("quizzes/week 2/bank.txt"));
    TOpenDialog::setNextAnswer("other.gift");
    settingsForm->Select_Quiz_Q_and_A_File_Button->click();
    EXPECT_EQ(settingsForm->questionBankFile(), pathOf("quizzes/week 2/other.gift"));
}

// Tries every way of picking a file with a path of 256 characters, one too many, and then one of
// exactly 255.
TEST_F(SettingsFormTest, ARefusedLongPickChangesNothing)
{
    // An earlier pick set where the dialog starts and the current directory.
    ASSERT_TRUE(QDir(folder->path()).mkpath("quizzes"));
    TOpenDialog* dialog = settingsForm->OpenDialog1;
    TOpenDialog::setNextAnswer(pathOf("quizzes/bank.txt"));
    settingsForm->Select_Quiz_Q_and_A_File_Button->click();
    // Must hold before the loop, since the checks there take this folder as the unchanged state.
    ASSERT_EQ(QDir::currentPath(), pathOf("quizzes"));
    // Kept so that the fields can be compared after each refused pick.
    const QString bankField = settingsForm->questionBankFile();
    const QString logField = settingsForm->resultsLogFile();

    // A folder that exists, deep enough for a file name to reach past 255.
    const QString deepName = QString(60, u'd') + "/" + QString(60, u'e') + "/" + QString(60, u'f');
    // Three names of 60 and two slashes add 182 characters to the test folder's path.
    ASSERT_TRUE(QDir(folder->path()).mkpath(deepName));
    const QString deep = pathOf(deepName);
    // Leaves room for a slash and a file name within 255; a longer test folder would make the
    // lengths below meaningless.
    ASSERT_LT(deep.size(), 250);
    // Pads the file name to reach an exact total: with a folder of 200 characters and a length of
    // 256 it is 55 long, as 200 + 1 + 55 = 256.
    const auto pathOfLength = [&](qsizetype length) { return deep + "/" + QString(length - deep.size() - 1, u'n'); };

    const struct {
        const char* way;
        std::function<void()> pick;
    } ways[] = {
        { "Select Log", [&] { settingsForm->Select_Log_File_Button->click(); } },
        { "log field double-click",
            [&] { QTest::mouseDClick(settingsForm->Quiz_Results_Log_File_Name_Edit, Qt::LeftButton); } },
        { "Select Q+A", [&] { settingsForm->Select_Quiz_Q_and_A_File_Button->click(); } },
        { "Q+A field double-click", [&] { QTest::mouseDClick(settingsForm->Quiz_Q_and_A_File_Edit, Qt::LeftButton); } },
    };
    for (const auto& way : ways) {
        // Adds the way of picking to the failure messages, which would otherwise look alike for
        // all four.
        SCOPED_TRACE(way.way);
        boxes.clear();
        // Set again in each round, so that every way gets its own answer to refuse.
        TOpenDialog::setNextAnswer(pathOfLength(256));
        way.pick();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, ShownMessageBox::Error);
        // The length has to be checked before anything is applied: directory, starting folder,
        // proposed name and both fields must all be as they were.
        EXPECT_EQ(QDir::currentPath(), pathOf("quizzes"));
        EXPECT_EQ(dialog->initialDirectory(), pathOf("quizzes"));
        EXPECT_EQ(dialog->initialName(), "bank.txt");
        EXPECT_EQ(settingsForm->questionBankFile(), bankField);
        EXPECT_EQ(settingsForm->resultsLogFile(), logField);
    }

    // 255 characters fit the field: that pick is taken, and takes effect.
    boxes.clear();
    TOpenDialog::setNextAnswer(pathOfLength(255));
    settingsForm->Select_Log_File_Button->click();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(settingsForm->resultsLogFile(), pathOfLength(255));
    // The deep folder becomes the current directory only now, so the refusals above really left it
    // untouched.
    EXPECT_EQ(QDir::currentPath(), deep);
    EXPECT_EQ(dialog->initialDirectory(), deep);
}

} // namespace
