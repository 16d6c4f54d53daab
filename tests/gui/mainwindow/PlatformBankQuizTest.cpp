/*
 * Runs quizzes from GIFT and Aiken bank files through the real window. Each test first writes the
 * bank and names it in the settings, since startQuiz reads it; where questions are asked,
 * scriptDraws also fixes the random draws beforehand, so that their order and the place of the
 * right answer are known. next and choose then step through the quiz, and the score, the message
 * boxes and the last quiz's review are checked against the bank's text.
 */
#include "dialogs/TSettings_Form.h"
#include "mainwindow/LastQuizReview.h"
#include "results/ReviewWindow.h"
#include "support/QuizWindowFixture.h"
#include "widgets/TMemo.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Quizzes run from the learning platforms' formats, through the real main
// window: the bank file is named as the settings name it, with the format's
// extension.
class PlatformBankQuizTest : public QuizWindowFixture {
protected:
    void useBank(const QString& name, const QByteArray& contents)
    {
        writeFile(name, contents);
        settings->setQuestionBankFile(name);
    }
};

TEST_F(PlatformBankQuizTest, AGiftBankRunsAQuizAfterOneBoxAboutWhatWasSkipped)
{
    useBank(QStringLiteral("bank.gift"),
        "// Geography\n"
        "// Trivolo: S::3\n"
        "::Capital::What is the capital of France? {\n"
        "  ~Berlin#That is Germany's.\n"
        "  =Paris#Right.\n"
        "  ####Paris since 987.\n"
        "}\n"
        "\n"
        "Essay: describe Paris. {}\n"
        "\n"
        "The sun rises in the east.{T}\n"
        "\n"
        "How many? {#4}\n");
    QStringList memoWhileBoxShown;
    // Copies the question area while the box is up; once startQuiz returns, the introduction has
    // replaced that text.
    onBox = [&](const ShownMessageBox&) { memoWhileBoxShown = controls().Question_Memo->lines(); };
    settings->setNumberToAsk(2);
    // The capital first, its right answer on choice 2; then the sun, right
    // on choice 1.
    scriptDraws({ 0, 1, 0, 0 });
    startQuiz();

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, ShownMessageBox::Information);
    // Comment lines and blank lines count: the essay question is the ninth line of the file and
    // the numerical one the thirteenth.
    EXPECT_EQ(boxes[0].text,
        "2 questions of the bank were skipped:\nLine 9: an essay question\nLine 13: a numerical question");
    // Shown before the introduction replaces the welcome text.
    EXPECT_TRUE(memoWhileBoxShown.contains(QStringLiteral("Welcome to Trivolo v1.0 !")));
    // The bank has four questions, and the two skipped ones are not counted in the set.
    EXPECT_EQ(controls().Question_Memo->line(2), "out of a set of 2 questions. ");

    next();
    EXPECT_EQ(questionShown(), "What is the capital of France?");
    EXPECT_EQ(shownChoices(), QStringList({ "Berlin", "Paris" }));
    choose("Paris");
    next();
    EXPECT_EQ(questionShown(), "The sun rises in the east.");
    EXPECT_EQ(shownChoices(), QStringList({ "True", "False" }));
    choose("True");
    next();
    // The weighting from the comment line: 3 + 1 points of 4.
    EXPECT_EQ(scoreText(), " 4  (100 %)");
    // The review shows the chosen answer's feedback before the question's own.
    const QList<AskedQuestion>& asked = mainForm->quizSession().askedQuestions();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].choiceFeedback, QStringList({ "That is Germany's.", "Right." }));
    controls().Review_Last_Quiz_Option->trigger();
    ReviewWindow* review = mainForm->findChild<LastQuizReview*>()->window();
    ASSERT_NE(review, nullptr);
    QTableWidget* table = review->table();
    // Stops here if the feedback column is absent, since the lines below dereference the header
    // and the cells at index 6.
    ASSERT_EQ(table->columnCount(), 7);
    EXPECT_EQ(table->horizontalHeaderItem(6)->text(), "Feedback");
    EXPECT_EQ(table->item(0, 6)->text(), "Right. Paris since 987.");
    EXPECT_EQ(table->item(1, 6)->text(), "");
    review->close();
    EXPECT_TRUE(controls().Start_Quiz_Button->isEnabled());
}

TEST_F(PlatformBankQuizTest, AnAikenBankRunsAQuizWithoutABox)
{
    useBank(QStringLiteral("bank.aiken"),
        "What is the capital of Italy?\n"
        "A) Milan\n"
        "B) Rome\n"
        "C) Turin\n"
        "ANSWER: B\n");
    settings->setNumberToAsk(1);
    // The first draw picks the question, the second the place of the right answer counted from 0:
    // 2 puts Rome third, after Milan and Turin in their own order.
    scriptDraws({ 0, 2 });
    startQuiz();
    EXPECT_TRUE(boxes.empty());
    next();
    EXPECT_EQ(questionShown(), "What is the capital of Italy?");
    EXPECT_EQ(shownChoices(), QStringList({ "Milan", "Turin", "Rome" }));
    choose("Rome");
    next();
    EXPECT_EQ(scoreText(), " 1  (100 %)");
}

TEST_F(PlatformBankQuizTest, ABankWithNoUsableQuestionGivesTheNoQuestionsError)
{
    useBank(QStringLiteral("bank.gift"), "Essay {}\n\nShort {=Paris}\n");
    startQuiz();
    // Just the error is shown; no second box lists the skipped questions.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, ShownMessageBox::Error);
    EXPECT_EQ(boxes[0].text, "Error : No Questions were found !");
    // The window stays as it was at rest, so another start can follow.
    EXPECT_FALSE(controls().Name_Entry_Panel->isHidden());
    EXPECT_TRUE(controls().Start_Quiz_Button->isEnabled());
}

} // namespace
