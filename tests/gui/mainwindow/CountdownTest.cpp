/*
 * Checks the countdown of a question: the bar's length and colour, the cue at each tick, and what
 * a time-out does to the score and to the move onwards. Most tests set the timer to an hour and
 * call its handler through tick(), so one call stands for one second and no real second has to
 * pass. The usual path is writeBank(), startQuiz(), next() to show a question, then ticks until it
 * ends. One test lets the real timer run, to show that an open dialog does not stop it.
 */
#include "dialogs/TSettings_Form.h"
#include "support/QuizWindowFixture.h"
#include "widgets/TGauge.h"

#include <QAction>
#include <QEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <vector>

namespace {

const QColor kLime(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);

// The bar's colour at the moment the time-out hides it.
class HideWatcher : public QObject {
public:
    explicit HideWatcher(TGauge* gauge)
        : m_gauge(gauge)
    {
        // Qt drops the filter when this object is destroyed, so the watcher can be a local of the
        // test while the gauge lives on.
        gauge->installEventFilter(this);
    }
    QColor colourAtHide;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The red of the time-out is gone once the quiz has moved on, so a test looking after
        // tick() would find lime. The Hide event comes in between, and the colour is read there.
        if (watched == m_gauge && event->type() == QEvent::Hide)
            colourAtHide = m_gauge->foreColor();
        // False passes the event on; true would keep it from the gauge.
        return false;
    }

private:
    TGauge* m_gauge;
};

class CountdownTest : public QuizWindowFixture {
protected:
    void SetUp() override
    {
        QuizWindowFixture::SetUp();
        // The tests deliver the ticks themselves unless they say otherwise.
        controls().Question_Timer->setInterval(3600 * 1000);
        settings->setNumberToAsk(2);
    }

    TGauge* gauge() const { return controls().Question_Timer_Gauge; }
    void tick() { mainForm->Question_TimerTimer(); }
};

TEST_F(CountdownTest, ColourSequencesUntilTheTimeOut)
{
    struct Step {
        int secondsLeft;
        QColor colour;
    };
    // The colour follows the share of time left. In these rows half or more is lime (5 of 10, 2 of
    // 4), 25 to 40 per cent is yellow (1 of 4, 2 of 5, 4 of 10) and 20 per cent or less is red (1
    // of 5, 2 of 10).
    const struct {
        int limit;
        // One step for each tick but the one that ends the time, so a limit of 1 has none.
        std::vector<Step> beforeTheLast;
    } cases[] = {
        { 1, {} },
        { 2, { { 1, kLime } } },
        { 3, { { 2, kLime }, { 1, kYellow } } },
        { 4, { { 3, kLime }, { 2, kLime }, { 1, kYellow } } },
        { 5, { { 4, kLime }, { 3, kLime }, { 2, kYellow }, { 1, kRed } } },
        { 10,
            { { 9, kLime }, { 8, kLime }, { 7, kLime }, { 6, kLime }, { 5, kLime }, { 4, kYellow }, { 3, kYellow },
                { 2, kRed }, { 1, kRed } } },
    };
    HideWatcher watcher(gauge());
    for (const auto& row : cases) {
        SCOPED_TRACE(row.limit);
        // T::0 gives the second question no limit, so the state seen after the time-out does not
        // come from a new countdown.
        writeBank("Q::Timed?\nA::yes::no\nT::" + QByteArray::number(row.limit) + "\nQ::Untimed?\nA::yes::no\nT::0\n");
        scriptDraws({ 0, 0, 0, 0 });
        startQuiz();
        next();
        markCues();
        EXPECT_FALSE(gauge()->isHidden());
        EXPECT_TRUE(controls().Question_Timer->isActive());
        EXPECT_EQ(gauge()->maxValue(), row.limit);
        EXPECT_EQ(gauge()->progress(), row.limit);
        EXPECT_EQ(gauge()->foreColor(), kLime);

        for (const Step& step : row.beforeTheLast) {
            tick();
            EXPECT_EQ(gauge()->progress(), step.secondsLeft);
            EXPECT_EQ(gauge()->foreColor(), step.colour) << step.secondsLeft;
            EXPECT_EQ(questionShown(), "Timed?");
        }
        // An invalid colour, so that a red kept from the row before cannot pass for this row's.
        watcher.colourAtHide = QColor();
        tick();
        // Red when the time ran out, lime again after the move on.
        EXPECT_EQ(watcher.colourAtHide, kRed);
        EXPECT_EQ(gauge()->foreColor(), kLime);
        EXPECT_EQ(questionShown(), "Untimed?");
        // The next question has no limit: no bar, no timer.
        EXPECT_TRUE(gauge()->isHidden());
        EXPECT_FALSE(controls().Question_Timer->isActive());

        // Each tick plays its cue, the last one included, and then the unanswered question gets
        // its own: a limit of 2 gives qtimer.wav, qtimer.wav, qmoan.wav.
        QStringList expectedCues;
        for (int i = 0; i < row.limit; ++i)
            expectedCues.append("qtimer.wav");
        expectedCues.append("qmoan.wav");
        EXPECT_EQ(cuesSinceMark(), expectedCues);
        // The time-out's cue cuts off the last tick's.
        const std::size_t lastTick = static_cast<std::size_t>(cues->cues.size()) - 2;
        // The moan is the last entry and the last tick the one before it, so cutOffBy must hold
        // the next index.
        EXPECT_EQ(cues->cues[lastTick].cutOffBy, static_cast<int>(lastTick + 1));
        // Leaves the second and last question, which ends the quiz so that the next row can start
        // its own.
        next();
    }
}

TEST_F(CountdownTest, ATimeOutScoresTheCheckedAnswer)
{
    writeBank("Q::Timed?\nA::yes::no\nT::1\nQ::Next?\nA::yes::no\n");
    scriptDraws({ 0, 0, 0, 0 });
    startQuiz();
    next();
    choose("yes");
    markCues();
    // With a limit of 1 this tick both plays its cue and ends the question, so the checked answer
    // is scored without next().
    tick();
    EXPECT_EQ(cuesSinceMark(), QStringList({ "qtimer.wav", "qright.wav" }));
    EXPECT_EQ(scoreText(), " 1  (100 %)");
    EXPECT_EQ(questionShown(), "Next?");
}

TEST_F(CountdownTest, TheQuizKeepsWhatWasShownAndHowEachAnswerCame)
{
    writeBank("Q::Timed?\nA::yes::no\nT::1\nQ::Clicked?\nA::R::W\n");
    // The draw of 1 puts the right answer second, so "no" stands at place 1 and "yes" at place 2.
    scriptDraws({ 0, 1, 0, 0 });
    startQuiz();
    next();
    const QStringList timedChoices = shownChoices();
    EXPECT_EQ(mainForm->quizSession().shownPlaces(), QList<int>({ 1, 2 }));
    choose("no");
    tick();
    choose("R");
    next();

    // Read after the quiz has ended: the records stay, while shownPlaces() is empty again.
    const QList<AskedQuestion>& asked = mainForm->quizSession().askedQuestions();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].choices, timedChoices);
    // Places count from 1. A time-out keeps the checked choice, so a chosen place and timedOut can
    // stand together.
    EXPECT_EQ(asked[0].chosenPlace, 1);
    EXPECT_TRUE(asked[0].timedOut);
    EXPECT_FALSE(asked[0].right());
    EXPECT_EQ(asked[1].chosenPlace, 1);
    EXPECT_FALSE(asked[1].timedOut);
    EXPECT_TRUE(asked[1].right());
    EXPECT_TRUE(mainForm->quizSession().shownPlaces().isEmpty());
}

TEST_F(CountdownTest, ATimeOutOnTheLastQuestionEndsTheQuiz)
{
    writeBank("Q::Only?\nA::yes::no\nT::2\n");
    startQuiz();
    next();
    tick();
    EXPECT_EQ(gauge()->foreColor(), kLime);
    tick();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "The Quiz is now over - and you scored badly !  A lot more work is needed !");
    EXPECT_TRUE(gauge()->isHidden());
    EXPECT_FALSE(controls().Question_Timer->isActive());
    EXPECT_EQ(gauge()->foreColor(), kLime);
    EXPECT_TRUE(controls().Start_Quiz_Button->isEnabled());

    // A second quiz in the same window must take over nothing from the time-out: the bar is lime
    // again with 2 of 2 seconds.
    startQuiz();
    next();
    EXPECT_EQ(gauge()->foreColor(), kLime);
    EXPECT_EQ(gauge()->progress(), 2);
}

TEST_F(CountdownTest, TheNextBarStartsFullAndLime)
{
    writeBank("Q::A?\nA::1\nT::4\nQ::B?\nA::1\nT::9\n");
    scriptDraws({ 0, 0, 0, 0 });
    startQuiz();
    next();
    tick();
    tick();
    // The third tick leaves 1 of 4 seconds, so the question is left while its bar is yellow and
    // nearly empty.
    tick();
    EXPECT_EQ(gauge()->foreColor(), kYellow);
    next();
    EXPECT_EQ(gauge()->maxValue(), 9);
    EXPECT_EQ(gauge()->progress(), 9);
    EXPECT_EQ(gauge()->foreColor(), kLime);
    EXPECT_FALSE(gauge()->isHidden());
}

TEST_F(CountdownTest, ATickArrivingWithinATickDoesNothing)
{
    writeBank("Q::A?\nA::1\nT::1\nQ::B?\nA::1\nT::1\nQ::C?\nA::1\nT::1\n");
    settings->setNumberToAsk(3);
    // The tick cue fails, and while its error box is open the timer ticks again.
    cues->failures.insert("qtimer.wav", "The sound device is busy");
    int innerTicks = 0;
    // Runs while the error box is open, inside the outer tick(). The limit of 3 ends the nesting
    // should an inner tick play its cue and open another box.
    onBox = [&](const ShownMessageBox& box) {
        if (box.kind == ShownMessageBox::Error && innerTicks++ < 3)
            tick();
    };
    startQuiz();
    next();
    tick();
    EXPECT_EQ(innerTicks, 1);
    // The outer tick went on after the box closed and moved the quiz by one question; the inner
    // one added no step of its own.
    EXPECT_EQ(progressText(), " 2  /  3");
    EXPECT_EQ(gauge()->progress(), 1);
    EXPECT_EQ(gauge()->foreColor(), kLime);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "The sound device is busy");
}

TEST_F(CountdownTest, TheCountdownRunsOnWhileADialogIsOpen)
{
    writeBank("Q::Timed?\nA::1\nT::3\nQ::Behind the dialog?\nA::1\nT::0\n");
    controls().Question_Timer->setInterval(20);
    scriptDraws({ 0, 0, 0, 0 });
    startQuiz();
    next();

    bool movedOnBehindTheDialog = false;
    QTimer watch;
    // Polls while the dialog's event loop runs. Visibility is read before reject(), which hides
    // the form.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (questionShown() == "Behind the dialog?") {
            movedOnBehindTheDialog = settingsForm->isVisible();
            settingsForm->reject();
        }
    });
    watch.start(5);
    // Closes the dialog after 10 seconds if the question has not moved on, so the test fails and
    // does not hang.
    QTimer::singleShot(10000, settingsForm, &QDialog::reject);
    // Returns when the dialog has closed, so both timers have to be started before it.
    controls().Settings_Option->trigger();

    EXPECT_TRUE(movedOnBehindTheDialog);
    EXPECT_EQ(cuesSinceMark().count("qtimer.wav"), 3);
    EXPECT_FALSE(controls().Question_Timer->isActive());
}

} // namespace
