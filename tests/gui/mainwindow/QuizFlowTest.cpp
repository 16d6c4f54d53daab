#include "dialogs/TSettings_Form.h"
#include "quiz/QuizRandom.h"
#include "support/QuizWindowFixture.h"
#include "widgets/TMemo.h"
#include "widgets/TSpinEdit.h"

#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

using QuizFlowTest = QuizWindowFixture;

// The question memo's text at rest. A refused start must leave exactly these lines, so they are
// compared as a whole.
const QStringList kWelcome
    = { " ", "Welcome to Trivolo v1.0 !", " ", "Please press the \"Start Quiz\" button to start." };

TEST_F(QuizFlowTest, AWholeQuizScoresRightUnansweredAndWrongAnswers)
{
    writeBank("Three questions\n"
              "Q::First?\nA::R1::W1::W2\nS::2\n"
              "Q::Second?\nA::R2::W3\n"
              "Q::Third?\nA::R3::W4::W5\n");
    // Questions in file order; the right answers on choices 3, 1 and 2.
    scriptDraws({ 0, 2, 0, 0, 0, 1 });
    startQuiz();
    EXPECT_EQ(controls().Question_Memo->lines(),
        QStringList({ " ", "You will now be asked 3 questions at random", "out of a set of 3 questions. ",
            "Please press the \"Go to the First Question\" button to start the Quiz.  Good Luck !" }));
    EXPECT_TRUE(controls().Name_Entry_Panel->isHidden());
    EXPECT_FALSE(controls().Start_Quiz_Button->isEnabled());
    EXPECT_TRUE(controls().Next_Question_Button->isEnabled());
    EXPECT_EQ(controls().Next_Question_Button->text(), "Go to the First Question");
    EXPECT_EQ(progressText(), " 0  /  3");
    EXPECT_EQ(scoreText(), " ");

    next();
    EXPECT_EQ(controls().Question_Memo->lines(), QStringList({ " ", "First?" }));
    EXPECT_EQ(shownChoices(), QStringList({ "W1", "W2", "R1" }));
    EXPECT_FALSE(controls().Answer_RadioGroup->isHidden());
    EXPECT_EQ(controls().Next_Question_Button->text(), "Go to the Next Question");
    EXPECT_EQ(progressText(), " 1  /  3");
    EXPECT_EQ(scoreText(), " ");
    choose("R1");

    next();
    EXPECT_EQ(questionShown(), "Second?");
    EXPECT_EQ(shownChoices(), QStringList({ "R2", "W3" }));
    EXPECT_FALSE(controls().RadioButton1->isChecked());
    EXPECT_EQ(scoreText(), " 2  (100 %)");

    next(); // unanswered
    EXPECT_EQ(questionShown(), "Third?");
    EXPECT_EQ(shownChoices(), QStringList({ "W4", "R3", "W5" }));
    EXPECT_EQ(scoreText(), " 2  (66 %)");
    EXPECT_EQ(controls().Next_Question_Button->text(), "Finish the Quiz");
    choose("W4");

    next();
    EXPECT_EQ(progressText(), " 3  /  3");
    EXPECT_EQ(scoreText(), " 2  (50 %)");
    EXPECT_EQ(controls().Question_Memo->lines(),
        QStringList({ " ", "The Quiz is now over - and you scored well !", "Keep up the good work !" }));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, ShownMessageBox::Information);
    EXPECT_EQ(boxes[0].text, "The Quiz is now over - and you scored well !  Keep up the good work !");
    EXPECT_TRUE(controls().Start_Quiz_Button->isEnabled());
    EXPECT_FALSE(controls().Next_Question_Button->isEnabled());
    EXPECT_EQ(controls().Next_Question_Button->text(), "Go to the Next Question");
    EXPECT_FALSE(controls().Name_Entry_Panel->isHidden());
    EXPECT_TRUE(controls().Answer_RadioGroup->isHidden());
    EXPECT_TRUE(shownChoices().isEmpty());
    EXPECT_EQ(controls().Surname_Edit->text(), "Smith");
    EXPECT_EQ(cuesSinceMark(), QStringList({ "qstart.wav", "qright.wav", "qmoan.wav", "qpain.wav", "qend.wav" }));
    // The end cue cuts off the last answer's cue.
    const std::size_t endCue = cues->cues.size() - 1;
    EXPECT_EQ(cues->cues[endCue - 1].cutOffBy, static_cast<int>(endCue));

    const QByteArray log = logContents();
    EXPECT_TRUE(log.startsWith("Smith,Anna,")) << log.constData();
    EXPECT_TRUE(log.endsWith(",50%\r\n")) << log.constData();
    EXPECT_EQ(log.count('\n'), 1);
}

TEST_F(QuizFlowTest, AnswerLinesOfEveryShape)
{
    writeBank("Q::One answer?\nA::Only\n"
              "Q::Seven answers?\nA::R::W1::W2::W3::W4::W5::W6\n"
              "Q::No answer?\nA::\n"
              "q::Lower case?\na::Yes::No\n"
              "Q::Who sang it?\nA::Simon & Garfunkel::The Beatles\n"
              "Q::Where is it?\nA::USA::Canada\n");
    settings->setNumberToAsk(6);
    // The question without answers draws no place for its right answer.
    scriptDraws({ 0, 0, 0, 4, 0, 0, 0, 0, 1, 0, 0 });
    startQuiz();

    next();
    EXPECT_EQ(shownChoices(), QStringList({ "Only" }));
    choose("Only");
    next();
    EXPECT_EQ(shownChoices(), QStringList({ "W1", "W2", "W3", "W4", "R" }));
    choose("R");
    next();
    EXPECT_EQ(questionShown(), "No answer?");
    EXPECT_FALSE(controls().Answer_RadioGroup->isHidden());
    EXPECT_TRUE(shownChoices().isEmpty());
    next();
    EXPECT_EQ(questionShown(), "Lower case?");
    EXPECT_EQ(shownChoices(), QStringList({ "Yes", "No" }));
    choose("Yes");
    next();
    // Shown as written: the ampersand is no access key.
    EXPECT_EQ(shownChoices(), QStringList({ "The Beatles", "Simon & Garfunkel" }));
    EXPECT_EQ(controls().RadioButton2->text(), "Simon && Garfunkel");
    choose("Simon & Garfunkel");
    next();
    // An answer ending in a capital A keeps it.
    EXPECT_EQ(shownChoices(), QStringList({ "USA", "Canada" }));
    choose("USA");
    next();
    EXPECT_EQ(scoreText(), " 5  (83 %)");
    EXPECT_EQ(cuesSinceMark(),
        QStringList({ "qstart.wav", "qright.wav", "qright.wav", "qmoan.wav", "qright.wav", "qright.wav", "qright.wav",
            "qend.wav" }));
}

TEST_F(QuizFlowTest, BothNamesAreNeeded)
{
    writeBank("Q::A?\nA::1\n");
    const struct {
        const char* surname;
        const char* firstName;
    } missing[] = { { "", "Anna" }, { "Smith", "" }, { "", "" } };
    for (const auto& row : missing) {
        SCOPED_TRACE(std::string(row.surname) + "/" + row.firstName);
        boxes.clear();
        markCues();
        startQuiz(row.surname, row.firstName);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, ShownMessageBox::Error);
        EXPECT_EQ(boxes[0].text, "You must enter your Surname and First Name before proceeding with the Quiz.");
        EXPECT_EQ(cuesSinceMark(), QStringList({ "qstart2.wav" }));
        EXPECT_EQ(controls().Question_Memo->lines(), kWelcome);
        EXPECT_TRUE(controls().Start_Quiz_Button->isEnabled());
        EXPECT_FALSE(controls().Next_Question_Button->isEnabled());
    }
    // Blanks are a name.
    startQuiz(" ", " ");
    EXPECT_FALSE(controls().Start_Quiz_Button->isEnabled());
}

// A name is text for every file it goes into: a NUL, a tab or a line break
// typed or pasted into a name box is dropped at once; a name longer than the
// results log's line can hold whole is refused with its stated length.
TEST_F(QuizFlowTest, ANameBoxDropsControlCharactersAndTheStartRefusesANameTooLong)
{
    writeBank("Q::A?\nA::1\n");
    const QString nul(QChar(u'\0'));
    controls().Surname_Edit->clear();
    controls().Surname_Edit->insert("Sm" + nul + "i\tth");
    EXPECT_EQ(controls().Surname_Edit->text(), "Smith");
    controls().First_Name_Edit->clear();
    QTest::keyClicks(controls().First_Name_Edit, "An");
    QGuiApplication::clipboard()->setText("n" + nul + "\r\n");
    controls().First_Name_Edit->paste();
    QTest::keyClicks(controls().First_Name_Edit, "a");
    EXPECT_EQ(controls().First_Name_Edit->text(), "Anna") << "the cursor stays after the paste";

    for (const int length : { 101, 250 }) {
        boxes.clear();
        markCues();
        startQuiz(QString(length, u's'), "Anna");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, ShownMessageBox::Error);
        EXPECT_EQ(boxes[0].text,
            "Your Surname and First Name may have at most 100 characters each. Please shorten "
            "them before proceeding with the Quiz.");
        EXPECT_EQ(cuesSinceMark(), QStringList({ "qstart2.wav" }));
        EXPECT_TRUE(controls().Start_Quiz_Button->isEnabled());
        EXPECT_FALSE(controls().Name_Entry_Panel->isHidden());
    }
    startQuiz(QString(100, u's'), QString(100, u'f'));
    EXPECT_FALSE(controls().Start_Quiz_Button->isEnabled()) << "100 characters each are taken";
}

TEST_F(QuizFlowTest, ABankThatCannotBeUsedLeavesTheWindowAtRest)
{
    QDir(folder->path()).mkdir("folder.txt");
    const struct {
        const char* name;
        const char* bankFile;
        QByteArray contents;
        ShownMessageBox::Kind kind;
        QString text;
    } cases[] = {
        { "missing file", "missing.txt", {}, ShownMessageBox::Error, "Error : No Questions were found !" },
        { "a folder", "folder.txt", {}, ShownMessageBox::Error, "Error : No Questions were found !" },
        { "counts differ", "bank.txt", "Q::a\nQ::b\nA::1\n", ShownMessageBox::Error,
            "Error : The Number of Questions (2) is different to the number of sets of Answers (1) !!" },
        { "bad number", "bank.txt", "Q::a\nA::1\nT::x\n", ShownMessageBox::Report,
            "'x' is not a valid integer value." },
        { "too large", "bank.txt", "Q::a\nA::1\n" + QByteArray(32758, '#'), ShownMessageBox::Report,
            "Text greater than 32K." },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        if (!row.contents.isEmpty())
            writeFile(row.bankFile, row.contents);
        settings->setQuestionBankFile(row.bankFile);
        boxes.clear();
        startQuiz();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, row.kind);
        EXPECT_EQ(boxes[0].text, row.text);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(controls().Start_Quiz_Button->isEnabled());
        EXPECT_FALSE(controls().Next_Question_Button->isEnabled());
        EXPECT_FALSE(controls().Name_Entry_Panel->isHidden());
        EXPECT_EQ(controls().Question_Memo->lines(), kWelcome);
        EXPECT_TRUE(progressText().isEmpty());
        EXPECT_TRUE(controls().Work_Memo->lines().isEmpty());
    }
    EXPECT_TRUE(cuesSinceMark().isEmpty());
}

TEST_F(QuizFlowTest, LegacyAndUtf8BanksShowTheSameAccentedQuestion)
{
    const QString question = QString::fromUtf8("Où est Québec ?");
    // The first bank holds one byte per accented letter, F9 and E9 as in Latin-1; the second is
    // UTF-8 behind a byte order mark. The first literal is split after \xe9 because a hex escape
    // takes in every hex digit that follows, and b, e and c are hex digits.
    for (const QByteArray& bank : { QByteArray("Q::O\xf9 est Qu\xe9"
                                               "bec ?\r\nA::Canada\r\n"),
             "\xEF\xBB\xBFQ::" + question.toUtf8() + "\nA::Canada\n" }) {
        writeBank(bank);
        startQuiz();
        next();
        EXPECT_EQ(questionShown(), question);
        // Finishes the one-question quiz, so that the window is ready to start again with the next
        // bank.
        next();
    }
}

} // namespace

namespace {

TEST_F(QuizFlowTest, SpaceOnTheNextButtonGoesOnOnceStartHasGoneGrey)
{
    writeBank("Q::One\nA::R1::W1\nQ::Two\nA::R2::W2\n");
    showMainWindow();
    setNames("Smith", "Anna");
    mainForm->activateWindow();
    controls().Start_Quiz_Button->setFocus();
    QTest::keyClick(controls().Start_Quiz_Button, Qt::Key_Space);
    ASSERT_FALSE(controls().Start_Quiz_Button->isEnabled());
    EXPECT_EQ(mainForm->focusWidget(), controls().Next_Question_Button);
    QTest::keyClick(mainForm->focusWidget(), Qt::Key_Space);
    EXPECT_EQ(progressText(), " 1  /  2");
    EXPECT_EQ(mainForm->focusWidget(), controls().Next_Question_Button);
}

} // namespace
