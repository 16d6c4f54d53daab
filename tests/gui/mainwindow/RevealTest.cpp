/*
 * Checks how the quiz window reveals a question letter by letter: the text at each step, the
 * pauses between steps, and what the window does with a resize or a close meanwhile. A test writes
 * a bank, sets the delay, starts the quiz and calls next(), which comes back once the question is
 * complete. To watch the steps, recordReveal() has to be called before that next(); it fills shown
 * with times read from clock. Timers set before next() fire inside it, which is how a test acts in
 * the middle of a reveal.
 */
#include "dialogs/TSettings_Form.h"
#include "program/RunningAction.h"
#include "support/QuizWindowFixture.h"
#include "widgets/TMemo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <vector>

namespace {

class RevealTest : public QuizWindowFixture {
protected:
    struct Shown {
        qint64 atMs;
        QString text;
    };

    // Records each new state of the question's line while it grows.
    void recordReveal()
    {
        clock.start();
        // With mainForm as the context object, the connection ends with the window, so the lambda
        // cannot run for a form that is gone.
        QObject::connect(controls().Question_Memo, &QTextEdit::textChanged, mainForm, [this] {
            const QStringList lines = controls().Question_Memo->lines();
            // The memo holds a line of one space and then the question, so any other line count is
            // not yet a reveal step. A textChanged that leaves the text as it was is dropped,
            // which keeps one entry per step.
            if (lines.size() != 2 || (!shown.empty() && shown.back().text == lines[1]))
                return;
            shown.push_back({ clock.elapsed(), lines[1] });
            // The callback runs inside textChanged, before the pause that follows the letter, so a
            // delay set here already governs that pause.
            if (onShown)
                onShown(lines[1]);
        });
    }

    void setDelay(int ms) { settings->setLetterDelayMs(ms); }

    QStringList shownTexts() const
    {
        QStringList texts;
        for (const Shown& s : shown)
            texts.append(s.text);
        return texts;
    }
    qint64 timeOf(const QString& text) const
    {
        for (const Shown& s : shown) {
            if (s.text == text)
                return s.atMs;
        }
        // No recorded time is negative, so -1 marks a text that was not shown.
        return -1;
    }

    QElapsedTimer clock;
    std::vector<Shown> shown;
    std::function<void(const QString&)> onShown;
};

TEST_F(RevealTest, LettersAppearOneByOneWithAPauseAfterEach)
{
    writeBank("Q::Hello\nA::yes\n");
    setDelay(30);
    startQuiz();
    recordReveal();
    next();
    const qint64 total = clock.elapsed();
    EXPECT_EQ(shownTexts(), QStringList({ "H", "He", "Hel", "Hell", "Hello" }));
    // Gaps are measured between neighbours, so the loop starts at 1; 29 allows one millisecond
    // under the delay of 30.
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_GE(shown[i].atMs - shown[i - 1].atMs, 29) << shown[i].text.toStdString();
    // The pause after the last letter too.
    EXPECT_GE(total - shown.back().atMs, 29);
    EXPECT_EQ(controls().Question_Memo->lines(), QStringList({ " ", "Hello" }));
    EXPECT_EQ(shownChoices(), QStringList({ "yes" }));
    EXPECT_TRUE(controls().Next_Question_Button->isEnabled());
}

TEST_F(RevealTest, EmptyAndImmediateQuestions)
{
    // An empty question with no delay still gets its second line, while with a delay no letter
    // ever starts that line and the memo keeps just the space.
    const struct {
        int delay;
        QByteArray question;
        QStringList lines;
    } cases[] = {
        { 0, "Q::Whole at once", { " ", "Whole at once" } },
        { 0, "Q::", { " ", "" } },
        { 50, "Q::", { " " } },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.question.constData());
        writeBank(row.question + "\nA::yes\n");
        setDelay(row.delay);
        startQuiz();
        next();
        EXPECT_EQ(controls().Question_Memo->lines(), row.lines);
        // Moves past the bank's single question, so the next row does not begin in the middle of
        // this one.
        next();
    }
}

TEST_F(RevealTest, TheDelayIsReadAgainForEveryPause)
{
    writeBank("Q::abcdef\nA::yes\n");
    setDelay(1);
    startQuiz();
    recordReveal();
    onShown = [this](const QString& text) {
        if (text == "ab")
            setDelay(150);
        if (text == "abcd")
            setDelay(0);
    };
    next();
    // The 150 set at "ab" must already stretch the gap to "abc", although the reveal began with a
    // delay of 1.
    EXPECT_GE(timeOf("abc") - timeOf("ab"), 149);
    // Down to no pause, the letters still come one at a time.
    EXPECT_EQ(shownTexts(), QStringList({ "a", "ab", "abc", "abcd", "abcde", "abcdef" }));
}

TEST_F(RevealTest, TheWindowRespondsDuringAReveal)
{
    writeBank("Q::Twenty letters long\nA::yes\n");
    setDelay(20);
    startQuiz();
    QString shownWhenResized;
    // The text has 19 characters at 20 ms each, about 380 ms in all, so a timer at 60 ms lands
    // after the first few letters. It can fire then only if the reveal keeps processing events.
    QTimer::singleShot(60, mainForm, [&] {
        mainForm->resize(700, 520);
        shownWhenResized = questionShown();
    });
    next();
    EXPECT_FALSE(shownWhenResized.isEmpty());
    EXPECT_LT(shownWhenResized.size(), QString("Twenty letters long").size());
    EXPECT_EQ(questionShown(), "Twenty letters long");
}

TEST_F(RevealTest, ACloseDuringARevealWaitsForTheNextActionToFinish)
{
    writeBank("Q::Closing time\nA::yes::no\n");
    setDelay(20);
    // Stops Qt from quitting by itself when the window closes. The setting belongs to the whole
    // application, so it is put back after the test.
    qApp->setQuitOnLastWindowClosed(false);
    struct {
        int calls = 0;
        QString question;
        bool answersShown = false;
        bool nextEnabled = false;
        bool windowShown = false;
    } atQuit;
    // Copies the window's state at the moment of quitting, since checks made after next() could
    // not tell whether the quit came before or after the answers appeared.
    setQuitAction([&] {
        ++atQuit.calls;
        atQuit.question = questionShown();
        atQuit.answersShown = !controls().Answer_RadioGroup->isHidden() && shownChoices().size() == 2;
        atQuit.nextEnabled = controls().Next_Question_Button->isEnabled();
        atQuit.windowShown = mainForm->isVisible();
    });
    startQuiz();
    // The candidate confirms leaving the running quiz.
    answerYes = true;
    QString shownWhenClosed;
    // Twelve characters at 20 ms take about 240 ms, so the close at 60 ms arrives with the
    // question partly shown.
    QTimer::singleShot(60, mainForm, [&] {
        mainForm->close();
        shownWhenClosed = questionShown();
    });
    next();
    // The action refers to locals of this test, so it is cleared before they go out of scope.
    setQuitAction({});
    qApp->setQuitOnLastWindowClosed(true);

    EXPECT_LT(shownWhenClosed.size(), QString("Closing time").size());
    EXPECT_TRUE(atQuit.windowShown);
    EXPECT_EQ(atQuit.calls, 1);
    EXPECT_EQ(atQuit.question, "Closing time");
    EXPECT_TRUE(atQuit.answersShown);
    EXPECT_TRUE(atQuit.nextEnabled);
}

TEST_F(RevealTest, ACloseBetweenActionsQuitsAtOnce)
{
    int calls = 0;
    setQuitAction([&] { ++calls; });
    qApp->setQuitOnLastWindowClosed(false);
    // No quiz has been started, so there is no action to wait for and the count must already be 1
    // when close() returns.
    mainForm->close();
    setQuitAction({});
    qApp->setQuitOnLastWindowClosed(true);
    EXPECT_EQ(calls, 1);
}

} // namespace
