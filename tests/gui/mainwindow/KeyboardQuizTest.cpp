#include "dialogs/TSettings_Form.h"
#include "mainwindow/LastQuizReview.h"
#include "results/ReviewWindow.h"
#include "support/QuizWindowFixture.h"
#include "widgets/TMemo.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{';
    for (const QString& text : texts)
        *os << " \"" << text.toStdString() << '"';
    *os << " }";
}

namespace {

// Whole quizzes played by keys alone, sent where the candidate's keys go: to
// the control that has the focus.
class KeyboardQuizTest : public QuizWindowFixture {
protected:
    void SetUp() override
    {
        QuizWindowFixture::SetUp();
        mainForm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mainForm));
    }

    QWidget* focused() const { return mainForm->focusWidget() ? mainForm->focusWidget() : mainForm; }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focused(), key, modifiers);
        // Focus moves that the window queues for itself.
        QCoreApplication::processEvents();
    }
    void type(const QString& text) { QTest::keyClicks(focused(), text); }

    // The number of the checked choice, 0 for none.
    int checkedChoice() const
    {
        for (int k = 1; k <= 5; ++k) {
            if (controls().answerChoice(k)->isChecked())
                return k;
        }
        return 0;
    }

    void typeNamesAndStart()
    {
        ASSERT_EQ(focused(), controls().Surname_Edit);
        type(QStringLiteral("Smith"));
        press(Qt::Key_Tab);
        ASSERT_EQ(focused(), controls().First_Name_Edit);
        type(QStringLiteral("Anna"));
        press(Qt::Key_Return);
    }
};

TEST_F(KeyboardQuizTest, AWholeQuizByNumbersLettersArrowsEnterAndSpace)
{
    writeBank("Q::First?\nA::R1::W1::W2\n"
              "Q::Second?\nA::R2::W3::W4::W5\n"
              "Q::Third?\nA::R3::W6::W7\n"
              "Q::Fourth?\nA::R4::W8\n");
    settings->setNumberToAsk(4);
    // Questions in file order; the right answers on choices 3, 2, 1 and 2.
    scriptDraws({ 0, 2, 0, 1, 0, 0, 0, 1 });

    typeNamesAndStart();
    EXPECT_EQ(controls().Surname_Edit->text(), "Smith");
    EXPECT_EQ(controls().First_Name_Edit->text(), "Anna");
    EXPECT_EQ(controls().Next_Question_Button->text(), "Go to the First Question");
    EXPECT_EQ(focused(), controls().Next_Question_Button);

    press(Qt::Key_Space); // the focused Next button
    EXPECT_EQ(questionShown(), "First?");
    EXPECT_EQ(focused(), controls().Next_Question_Button);
    press(Qt::Key_3); // by number
    EXPECT_EQ(checkedChoice(), 3);
    EXPECT_EQ(focused(), controls().RadioButton3);
    press(Qt::Key_Return);

    EXPECT_EQ(questionShown(), "Second?");
    EXPECT_EQ(focused(), controls().Next_Question_Button);
    EXPECT_EQ(checkedChoice(), 0);
    press(Qt::Key_B); // by letter
    EXPECT_EQ(checkedChoice(), 2);
    press(Qt::Key_Enter); // the keypad's Enter

    EXPECT_EQ(questionShown(), "Third?");
    press(Qt::Key_Down); // nothing checked: the first choice
    EXPECT_EQ(checkedChoice(), 1);
    press(Qt::Key_Up); // wraps to the last
    EXPECT_EQ(checkedChoice(), 3);
    press(Qt::Key_Right);
    EXPECT_EQ(checkedChoice(), 1);
    press(Qt::Key_E); // no fifth choice: nothing changes
    EXPECT_EQ(checkedChoice(), 1);
    press(Qt::Key_4, Qt::KeypadModifier);
    EXPECT_EQ(checkedChoice(), 1);
    press(Qt::Key_Return); // right

    EXPECT_EQ(questionShown(), "Fourth?");
    EXPECT_EQ(controls().Next_Question_Button->text(), "Finish the Quiz");
    press(Qt::Key_1, Qt::KeypadModifier); // wrong
    EXPECT_EQ(checkedChoice(), 1);
    press(Qt::Key_Return);

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "The Quiz is now over - and you scored very well !  Keep up the great work !");
    EXPECT_EQ(scoreText(), " 3  (75 %)");
    EXPECT_EQ(cuesSinceMark(),
        QStringList({ "qstart.wav", "qright.wav", "qright.wav", "qright.wav", "qpain.wav", "qend.wav" }));
    EXPECT_TRUE(logContents().startsWith("Smith,Anna,"));
    // The next candidate's quiz starts from Start Quiz, never from Exit.
    EXPECT_EQ(focused(), controls().Start_Quiz_Button);

    // The review, opened from the File menu by its access key and read and
    // copied by keys.
    press(Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == controls().FileMenu; }));
    QTest::keyClick(controls().FileMenu, Qt::Key_L);
    ReviewWindow* review = mainForm->findChild<LastQuizReview*>()->window();
    ASSERT_NE(review, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(review));
    QTableWidget* table = review->table();
    const QList<QStringList> rows { { "1", "First?", "R1", "R1", "1 of 1" }, { "2", "Second?", "R2", "R2", "1 of 1" },
        { "3", "Third?", "R3", "R3", "1 of 1" }, { "4", "Fourth?", "W8", "R4", "0 of 1" } };
    ASSERT_EQ(table->rowCount(), rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        QStringList cells;
        for (int column = 0; column < 5; ++column)
            cells.append(table->item(row, column)->text());
        EXPECT_EQ(cells, rows.at(row)) << "row " << row;
        EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d$").match(table->item(row, 5)->text()).hasMatch());
    }
    EXPECT_EQ(review->foot()->text(), "Score: 3 of 4 points, 75%");

    EXPECT_EQ(QApplication::focusWidget(), table);
    QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(table, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const QStringList copied = QApplication::clipboard()->text().split(u'\n');
    ASSERT_EQ(copied.size(), 5); // titles, two rows, the foot, and the last line's end
    EXPECT_TRUE(copied.at(1).startsWith("3\tThird?\tR3\tR3\t1 of 1\t")) << copied.at(1).toStdString();
    EXPECT_TRUE(copied.at(2).startsWith("4\tFourth?\tW8\tR4\t0 of 1\t")) << copied.at(2).toStdString();
    EXPECT_EQ(copied.at(3), "Score: 3 of 4 points, 75%");

    QTest::keyClick(table, Qt::Key_Escape);
    EXPECT_FALSE(review->isVisible());
}

TEST_F(KeyboardQuizTest, EachKeyChoosesTheAnswerInItsPlaceAmongThoseShown)
{
    writeBank("Q::Five?\nA::a::b::c::d::e\nQ::Two?\nA::x::y\n");
    settings->setNumberToAsk(2);
    scriptDraws({ 0, 0, 0, 0 });
    startQuiz();
    next();
    ASSERT_EQ(shownChoices().size(), 5);
    const struct {
        Qt::Key key;
        int chosen;
    } fiveShown[] = { { Qt::Key_1, 1 }, { Qt::Key_2, 2 }, { Qt::Key_3, 3 }, { Qt::Key_4, 4 }, { Qt::Key_5, 5 },
        { Qt::Key_A, 1 }, { Qt::Key_B, 2 }, { Qt::Key_C, 3 }, { Qt::Key_D, 4 }, { Qt::Key_E, 5 },
        // Keys that choose nothing leave the choice as it is.
        { Qt::Key_6, 5 }, { Qt::Key_0, 5 }, { Qt::Key_F, 5 }, { Qt::Key_Z, 5 } };
    for (const auto& row : fiveShown) {
        press(row.key);
        EXPECT_EQ(checkedChoice(), row.chosen) << QTest::toString(row.key);
    }
    // Alt and Ctrl with a choice key choose nothing: they belong to the menus.
    press(Qt::Key_A, Qt::AltModifier);
    press(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(checkedChoice(), 5);

    press(Qt::Key_Return);
    ASSERT_EQ(shownChoices(), QStringList({ "x", "y" }));
    for (Qt::Key key : { Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_C, Qt::Key_D, Qt::Key_E })
        press(key);
    EXPECT_EQ(checkedChoice(), 0);
    press(Qt::Key_2);
    EXPECT_EQ(checkedChoice(), 2);
}

TEST_F(KeyboardQuizTest, EnterPressesTheFocusedButtonAndStartsFromTheFirstNameBox)
{
    writeBank("Q::Only?\nA::R::W\n");
    // Enter in the surname box does nothing; a name missing in the first-name
    // box is reported as by the button.
    controls().Surname_Edit->setFocus();
    press(Qt::Key_Return);
    EXPECT_TRUE(boxes.empty());
    controls().First_Name_Edit->setFocus();
    press(Qt::Key_Return);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "You must enter your Surname and First Name before proceeding with the Quiz.");
    EXPECT_TRUE(controls().Start_Quiz_Button->isEnabled());

    // Enter on the focused Start Quiz button.
    setNames(QStringLiteral("Smith"), QStringLiteral("Anna"));
    controls().Start_Quiz_Button->setFocus();
    press(Qt::Key_Return);
    EXPECT_FALSE(controls().Start_Quiz_Button->isEnabled());
    EXPECT_EQ(focused(), controls().Next_Question_Button);

    // A held Enter goes on once, not question after question.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(focused(), &held);
    EXPECT_EQ(controls().Question_Memo->lines().value(1), "You will now be asked 1 questions at random");
}

TEST_F(KeyboardQuizTest, KeysPressedWhileAQuestionIsRevealedAreIgnored)
{
    writeBank("Q::A question of some length?\nA::R1::W1\nQ::Another?\nA::R2::W2\n");
    settings->setNumberToAsk(2);
    settings->setLetterDelayMs(5);
    scriptDraws({ 0, 1, 0, 0 });
    startQuiz();
    controls().Next_Question_Button->setFocus();

    // Enter, Space, a choice key and an arrow, each while letters appear;
    // then Enter and Space once more with the focus moved to Exit.
    int exitPresses = 0;
    QObject::connect(controls().Exit_Button, &QPushButton::clicked, [&] { ++exitPresses; });
    QWidget* focusDuringReveal = nullptr;
    const Qt::Key keys[] = { Qt::Key_Return, Qt::Key_Space, Qt::Key_1, Qt::Key_Down, Qt::Key_Return, Qt::Key_Space };
    int keysSent = 0;
    QTimer during;
    during.setInterval(15);
    QObject::connect(&during, &QTimer::timeout, [&] {
        if (controls().Next_Question_Button->isEnabled() || keysSent == 6)
            return;
        if (keysSent == 0)
            focusDuringReveal = focused();
        if (keysSent == 4)
            controls().Exit_Button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focused(), keys[keysSent++]);
    });
    during.start();
    press(Qt::Key_Return);
    during.stop();

    ASSERT_EQ(keysSent, 6);
    // Nothing fell on Exit or on the question: still the first, unanswered,
    // with the focus back on Next.
    EXPECT_EQ(focusDuringReveal, controls().Question_Num_Edit);
    EXPECT_EQ(exitPresses, 0);
    EXPECT_EQ(questionShown(), "A question of some length?");
    EXPECT_EQ(progressText(), " 1  /  2");
    EXPECT_EQ(checkedChoice(), 0);
    EXPECT_TRUE(cuesSinceMark().filter(QStringLiteral("qmoan.wav")).isEmpty());

    // Once the choices are shown the keys act again.
    press(Qt::Key_2);
    EXPECT_EQ(checkedChoice(), 2);
}

TEST_F(KeyboardQuizTest, MenuAcceleratorsWorkDuringAQuestion)
{
    writeBank("Q::Only?\nA::R::W\n");
    startQuiz();
    next();
    for (const auto& [key, menu] :
        { std::pair { Qt::Key_F, controls().FileMenu }, { Qt::Key_H, controls().HelpMenu } }) {
        press(key, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == menu; })) << QTest::toString(key);
        menu->close();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(checkedChoice(), 0);
}

TEST_F(KeyboardQuizTest, ATimeOutWithTheFocusOnAChoiceHandsItToNext)
{
    writeBank("T::3\nQ::First?\nA::R1::W1\nQ::Second?\nA::R2::W2\n");
    settings->setNumberToAsk(2);
    controls().Question_Timer->setInterval(3600 * 1000);
    scriptDraws({ 0, 0, 0, 0 });
    startQuiz();
    next();
    press(Qt::Key_2);
    ASSERT_EQ(focused(), controls().RadioButton2);
    for (int i = 0; i < 3; ++i)
        mainForm->Question_TimerTimer();
    QCoreApplication::processEvents();
    EXPECT_EQ(questionShown(), "Second?");
    EXPECT_EQ(cuesSinceMark().last(), "qpain.wav");
    EXPECT_EQ(focused(), controls().Next_Question_Button);
}

} // namespace
