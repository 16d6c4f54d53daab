/*
 * Tests the review of the last quiz: when its menu item is enabled, what its window shows and
 * copies, and when its content is dropped. Most tests first play a fixed quiz of two questions,
 * one timed out and one passed, then open the window through the menu item. The window belongs to
 * the LastQuizReview object under the main form and is kept after closing, so a test can still
 * look into it once the review has been forgotten.
 */
#include "results/ReviewWindow.h"

#include "dialogs/TSettings_Form.h"
#include "mainwindow/LastQuizReview.h"
#include "mainwindow/SettingsStore.h"
#include "mainwindow/TMainForm1.h"
#include "support/QuizWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

namespace {

class ReviewWindowTest : public QuizWindowFixture {
protected:
    // A quiz of two questions: the first runs out of time with nothing
    // checked, the second is passed without an answer.
    void playTimedOutAndPassed()
    {
        // T::2 gives the first question two seconds, which the two timer calls below use up.
        writeBank("Q::Slow?\nA::R1::W1\nT::2\nQ::Passed?\nA::R2::W2\n");
        settings->setNumberToAsk(2);
        // One hour between real ticks, so the clock moves only when the test calls the timer's
        // handler itself.
        controls().Question_Timer->setInterval(3600 * 1000);
        // Fixes the random draws, so that Slow? comes first.
        scriptDraws({ 0, 0, 0, 0 });
        startQuiz();
        next();
        for (int i = 0; i < 2; ++i)
            mainForm->Question_TimerTimer();
        // Runs pending events before the check that the second question is up.
        QCoreApplication::processEvents();
        ASSERT_EQ(questionShown(), "Passed?");
        next();
        ASSERT_FALSE(boxes.empty());
    }

    // Leaves out the last column, so a row compares as five texts. The review window must already
    // exist.
    QStringList row(int index) const
    {
        QStringList cells;
        QTableWidget* table = mainForm->findChild<LastQuizReview*>()->window()->table();
        for (int column = 0; column < table->columnCount() - 1; ++column)
            cells.append(table->item(index, column)->text());
        return cells;
    }
};

TEST_F(ReviewWindowTest, AvailableOnlyAfterAQuizHasEnded)
{
    QAction* item = controls().Review_Last_Quiz_Option;
    EXPECT_FALSE(item->isEnabled());
    writeBank("Q::Only?\nA::R::W\n");
    settings->setNumberToAsk(1);
    startQuiz();
    EXPECT_FALSE(item->isEnabled());
    next();
    // The first next brings up the only question; the second passes it and ends the quiz, and only
    // then is the item enabled.
    EXPECT_FALSE(item->isEnabled());
    next();
    EXPECT_TRUE(item->isEnabled());
}

TEST_F(ReviewWindowTest, ShowsTimeRanOutAndNoAnswerAndCopiesEveryRow)
{
    playTimedOutAndPassed();
    controls().Review_Last_Quiz_Option->trigger();
    ReviewWindow* review = mainForm->findChild<LastQuizReview*>()->window();
    ASSERT_NE(review, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(review));
    EXPECT_EQ(review->windowTitle(), "Review Last Quiz");
    EXPECT_EQ(review->windowModality(), Qt::WindowModal);
    EXPECT_EQ(review->table()->rowCount(), 2);
    EXPECT_EQ(row(0), QStringList({ "1", "Slow?", "time ran out", "R1", "0 of 1" }));
    EXPECT_EQ(row(1), QStringList({ "2", "Passed?", "no answer", "R2", "0 of 1" }));
    EXPECT_EQ(review->foot()->text(), "Score: 0 of 2 points, 0%");

    // Copy All copies every row whatever is selected.
    review->table()->selectRow(1);
    review->copyAllButton()->click();
    const QStringList copied = QApplication::clipboard()->text().split(u'\n');
    // Two of the five lines are the questions. Index 1 is the first question although the other
    // row is the selected one.
    ASSERT_EQ(copied.size(), 5);
    EXPECT_TRUE(copied.at(1).startsWith("1\tSlow?\ttime ran out\tR1\t0 of 1\t"));

    // A window of its own that the candidate can make larger.
    const QSize before = review->size();
    review->resize(before + QSize(200, 100));
    EXPECT_EQ(review->size(), before + QSize(200, 100));
    review->close();
}

TEST_F(ReviewWindowTest, ForgottenWhenANameChangesOrAQuizStarts)
{
    // Each way has to forget the review by itself, so the loop plays a whole quiz again before
    // trying the next.
    const std::pair<const char*, std::function<void()>> ways[] = {
        { "surname edited", [&] { controls().Surname_Edit->setText("Jones"); } },
        { "first name edited", [&] { controls().First_Name_Edit->setText("Bob"); } },
        { "Start Quiz pressed", [&] { controls().Start_Quiz_Button->click(); } },
    };
    for (const auto& [way, forget] : ways) {
        SCOPED_TRACE(way);
        playTimedOutAndPassed();
        controls().Review_Last_Quiz_Option->trigger();
        ReviewWindow* review = mainForm->findChild<LastQuizReview*>()->window();
        ASSERT_EQ(review->table()->rowCount(), 2);
        // Closing only hides the window; the pointer is used again below.
        review->close();

        forget();
        EXPECT_FALSE(controls().Review_Last_Quiz_Option->isEnabled());
        EXPECT_FALSE(mainForm->findChild<LastQuizReview*>()->available());
        // Nothing of the quiz stays in the window kept for the next time.
        EXPECT_EQ(review->table()->rowCount(), 0);
        EXPECT_TRUE(review->foot()->text().isEmpty());
        // The menu item, triggered anyway, shows nothing.
        controls().Review_Last_Quiz_Option->trigger();
        EXPECT_FALSE(review->isVisible());

        // Leave the quiz a start may have begun.
        while (!controls().Start_Quiz_Button->isEnabled())
            next();
        // playTimedOutAndPassed takes a non-empty boxes as the sign that its quiz has ended, so
        // boxes of this round must not remain.
        boxes.clear();
    }
}

TEST_F(ReviewWindowTest, SwitchedOffInTheSettingsFileNothingIsKept)
{
    const QByteArray file = "[quiz]\nReview_Last_Quiz_Option=0\n";
    writeFile("trivolo.ini", file);
    loadSettings();
    // Set after loadSettings, so that the load cannot replace it.
    settings->setLetterDelayMs(0);
    playTimedOutAndPassed();
    EXPECT_FALSE(controls().Review_Last_Quiz_Option->isEnabled());
    EXPECT_FALSE(mainForm->findChild<LastQuizReview*>()->available());

    // The save keeps the line an exam room wrote.
    saveSettings();
    QFile saved(pathOf("trivolo.ini"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The line ends on both sides make this match the whole line, not a part of a longer one.
    EXPECT_TRUE(saved.readAll().contains("\nReview_Last_Quiz_Option=0\n"));
}

} // namespace
