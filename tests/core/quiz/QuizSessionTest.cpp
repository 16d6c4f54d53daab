/*
 * Drives quizzes through the session's public steps with a clock set by hand and scripted draws,
 * so that question order, choice order and timings are known beforehand. A quiz goes from begin
 * and open to the introduction, leaves it with next(0), then repeats answersShown and next or
 * timeOut until a step says the quiz is over; end and noteEndTime close it. The fixture's play
 * follows that path and keeps the questions, last score, ending and log entry in members for the
 * tests to check. Tests that look between the steps call the session themselves.
 */
#include "quiz/QuizSession.h"

#include "bank/BankText.h"
#include "quiz/CountdownMilestones.h"
#include "quiz/QuizClock.h"
#include "quiz/QuizRandom.h"
#include "support/VerdictEdges.h"
#include "util/TrivoloError.h"

#include <deque>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Both readings come from one settable time: now gives the wall clock, steadyMilliseconds the same
// instant plus an offset. Moving current alone moves both; raising the offset by as much as
// current is set back holds the steady clock still.
class ManualClock : public QuizClock {
public:
    QDateTime now() const override { return current; }
    // Time goes on as the wall clock does, unless a test sets the two apart.
    qint64 steadyMilliseconds() const override { return current.toMSecsSinceEpoch() + steadyOffset; }
    QDateTime current = QDateTime(QDate(2024, 3, 14), QTime(10, 0, 0));
    qint64 steadyOffset = 0;
};

// Parses the text as the lines of a bank file. A question without a T or S line of its own takes
// the defaults: at 0 it has no time limit, at 1 it is worth one point.
QuestionBank bankOf(const QByteArray& text, int defaultTime = 0, int defaultWeighting = 1)
{
    return parseQuestionBank(splitBankLines(QString::fromUtf8(text)), defaultTime, defaultWeighting);
}

// How the candidate meets one question: the choice checked (0 for none), by
// Next or by the countdown running out, after some seconds.
struct Answer {
    int place = 0;
    bool timeOut = false;
    int seconds = 1;
};

// A whole quiz driven through the session as the main window drives it.
class QuizSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The script takes the place of chance. It ignores its argument, so a test must list
        // values that fit its bank: with three choices, 0 to 2 for the right answer's place. Once
        // the list is used up it gives 0, which takes the first question left and puts the right
        // answer on choice 1.
        random.setScriptForTesting([this](int) {
            if (draws.empty())
                return 0;
            const int value = draws.front();
            draws.pop_front();
            return value;
        });
    }

    // Leaves the session at its introduction, with no question shown yet. The draws are replaced,
    // so leftovers from an earlier quiz do not carry over. begin comes before open because it
    // takes the number to ask, which the introduction's text depends on.
    QuizSession::Introduction start(const QByteArray& bank, int numberToAsk, std::deque<int> script = {})
    {
        draws = std::move(script);
        session.begin(QStringLiteral("Smith"), QStringLiteral("Anna"), numberToAsk);
        return session.open(bankOf(bank));
    }

    // Goes on to the first question, then answers each in turn; stops when
    // the quiz is over. Returns the cues of the scoring and the end.
    QStringList play(const std::vector<Answer>& answers)
    {
        QStringList cueNames;
        QuizSession::NextStep step = session.next(0);
        record(step);
        for (const Answer& answer : answers) {
            if (!step.question) {
                ADD_FAILURE() << "the quiz was over before all answers were given";
                break;
            }
            // Until this call the choices are not in view and ticks do not count, so an answer
            // given before it would not stand for anything a candidate can do.
            session.answersShown();
            clock.current = clock.current.addSecs(answer.seconds);
            step = answer.timeOut ? session.timeOut(answer.place) : session.next(answer.place);
            record(step);
            if (step.scoring)
                cueNames.append(cueFileName(step.scoring->cue));
            if (step.quizOver) {
                ending = session.end();
                cueNames.append(cueFileName(ending.cue));
                logEntry = session.noteEndTime();
            }
        }
        return cueNames;
    }

    // Takes from a step whatever it carries. In mid-quiz a step has both parts, the first has only
    // a question and the last only a scoring, so each part is tested for.
    void record(const QuizSession::NextStep& step)
    {
        if (step.question)
            questionsShown.append(step.question->text);
        if (step.scoring)
            lastScore = step.scoring->score;
    }

    ManualClock clock;
    QuizRandom random;
    // Built from the clock and the random source, so it must stay declared after them: members are
    // constructed in the order of their declaration.
    QuizSession session { clock, random };
    std::deque<int> draws;
    QStringList questionsShown;
    ScoreTexts lastScore;
    QuizSession::Ending ending;
    ResultsLogEntry logEntry;
};

TEST_F(QuizSessionTest, WholeQuizzes)
{
    // Only the first question has an S line, so it is worth 2 points and the others take the
    // default of 1.
    const QByteArray threeWeighted = "Q::First?\nA::R1::W1::W2\nS::2\n"
                                     "Q::Second?\nA::R2::W3\n"
                                     "Q::Third?\nA::R3::W4::W5\n";
    const struct {
        const char* name;
        QByteArray bank;
        int numberToAsk;
        // In pairs: which of the questions left, counted from 0, then the place of the right
        // answer, also from 0. In the first row 0, 2 draws First? with R1 third, 0, 0 draws
        // Second? with R2 first, and 0, 1 draws Third? with R3 second. Choosing 3, nothing and 1
        // then earns 2 of 4 points, 50 %.
        std::deque<int> draws;
        std::vector<Answer> answers;
        QStringList cues;
        int asked;
        QString score;
        int percent;
        const char* verdict;
    } cases[] = {
        // Right answers on choices 3, 1 and 2; weighting 2 on the first.
        { "right, unanswered and wrong, weighted", threeWeighted, 3, { 0, 2, 0, 0, 0, 1 }, { { 3 }, { 0 }, { 1 } },
            { "qright.wav", "qmoan.wav", "qpain.wav", "qend.wav" }, 3, " 2  (50 %)", 50,
            "The Quiz is now over - and you scored well !" },
        { "the end after the number to ask", threeWeighted, 2, { 0, 0, 0, 0 }, { { 1 }, { 1 } },
            { "qright.wav", "qright.wav", "qend.wav" }, 2, " 3  (100 %)", 100,
            "The Quiz is now over - and you got a perfect score !" },
        { "a bank smaller than asked", "Q::A?\nA::1\nQ::B?\nA::1\n", 5, {}, { { 1 }, { 0 } },
            { "qright.wav", "qmoan.wav", "qend.wav" }, 2, " 1  (50 %)", 50,
            "The Quiz is now over - and you scored well !" },
        // A time-out scores the checked choice, or none.
        { "time-outs", "Q::A?\nA::yes::no\nT::3\nQ::B?\nA::yes::no\nT::3\nQ::C?\nA::yes::no\nT::3\n", 3,
            { 0, 0, 0, 0, 0, 0 }, { { 1, true, 3 }, { 0, true, 3 }, { 2, true, 3 } },
            { "qright.wav", "qmoan.wav", "qpain.wav", "qend.wav" }, 3, " 1  (33 %)", 33,
            "The Quiz is now over - and you didn't score very well !" },
        // A checked choice beyond those shown is no answer; a question
        // without answers can only be passed unanswered.
        { "no answer", "Q::Two?\nA::yes::no\nQ::None?\nA::\n", 2, { 0, 0, 0 }, { { 4 }, { 1 } },
            { "qmoan.wav", "qmoan.wav", "qend.wav" }, 2, " 0  (0 %)", 0,
            "The Quiz is now over - and you scored badly !" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The fixture lives through all rows; without this the count of questions shown would
        // include those of earlier rows.
        questionsShown.clear();
        start(row.bank, row.numberToAsk, row.draws);
        EXPECT_EQ(play(row.answers), row.cues);
        EXPECT_EQ(session.phase(), QuizSession::Phase::Waiting);
        EXPECT_EQ(session.quizState().Questions_Asked, row.asked);
        EXPECT_EQ(session.quizState().Questions_To_Ask, row.asked);
        EXPECT_EQ(questionsShown.size(), row.asked);
        EXPECT_EQ(session.askedQuestions().size(), row.asked);
        EXPECT_EQ(lastScore.progress, QStringLiteral(" %1  /  %1").arg(row.asked));
        EXPECT_EQ(lastScore.score, row.score);
        EXPECT_EQ(session.quizState().Percent_Score, row.percent);
        EXPECT_EQ(ending.verdict.first, row.verdict);
        EXPECT_EQ(logEntry.percentScore, row.percent);
        // Nothing more happens once the quiz is over.
        const QuizSession::NextStep after = session.next(1);
        // All three parts must be empty, so a late press of the button can neither score again nor
        // end the quiz twice.
        EXPECT_FALSE(after.scoring || after.question || after.quizOver);
    }
}

TEST_F(QuizSessionTest, TheStepsOfAQuizInTheirOrder)
{
    // Five are asked for but the bank has two, so the texts say 2. The draws take Second? at index
    // 1 with R2 in second place, then First?, the only one left, with R1 second.
    const QuizSession::Introduction intro = start("Q::First?\nA::R1::W1\nQ::Second?\nA::R2::W2\n", 5, { 1, 1, 0, 1 });
    EXPECT_EQ(intro.cue, QuizCue::Start);
    EXPECT_EQ(intro.nextCaption, "Go to the First Question");
    EXPECT_EQ(intro.lines,
        QStringList({ " ", "You will now be asked 2 questions at random", "out of a set of 2 questions. ",
            "Please press the \"Go to the First Question\" button to start the Quiz.  Good Luck !" }));
    EXPECT_EQ(intro.score.progress, " 0  /  2");
    EXPECT_EQ(intro.score.score, " ");
    EXPECT_EQ(session.phase(), QuizSession::Phase::Introduction);

    QuizSession::NextStep step = session.next(0);
    EXPECT_EQ(step.nextCaption, "Go to the Next Question");
    EXPECT_FALSE(step.scoring);
    ASSERT_TRUE(step.question);
    EXPECT_EQ(step.question->number, 1);
    EXPECT_EQ(step.question->text, "Second?");
    EXPECT_EQ(step.question->choices, QStringList({ "W2", "R2" }));
    EXPECT_EQ(step.question->score.progress, " 1  /  2");
    EXPECT_EQ(step.question->score.score, " ");
    EXPECT_FALSE(step.question->last);
    EXPECT_EQ(step.question->nextCaption, "Go to the Next Question");
    // The choices are not in view until the reveal is over.
    EXPECT_EQ(session.phase(), QuizSession::Phase::Revealing);
    EXPECT_TRUE(session.shownPlaces().isEmpty());
    session.answersShown();
    EXPECT_EQ(session.shownPlaces(), QList<int>({ 1, 2 }));

    // One step scores the answer just given and brings the next question, so the new question's
    // score line already shows the point.
    step = session.next(2);
    ASSERT_TRUE(step.scoring);
    EXPECT_EQ(step.scoring->cue, QuizCue::Right);
    EXPECT_EQ(step.scoring->score.score, " 1  (100 %)");
    ASSERT_TRUE(step.question);
    EXPECT_EQ(step.question->text, "First?");
    EXPECT_EQ(step.question->score.score, " 1  (100 %)");
    EXPECT_TRUE(step.question->last);
    EXPECT_EQ(step.question->nextCaption, "Finish the Quiz");
    session.answersShown();

    // Choice 1 holds W1. The last answer brings the quizOver mark instead of a question, and one
    // right out of two gives the verdict for 50 %.
    step = session.next(1);
    EXPECT_EQ(step.scoring->cue, QuizCue::Wrong);
    EXPECT_TRUE(step.quizOver);
    EXPECT_FALSE(step.question);
    EXPECT_TRUE(session.shownPlaces().isEmpty());
    const QuizSession::Ending end = session.end();
    EXPECT_EQ(end.cue, QuizCue::End);
    EXPECT_EQ(
        end.lines, QStringList({ " ", "The Quiz is now over - and you scored well !", "Keep up the good work !" }));
    EXPECT_EQ(end.boxText, "The Quiz is now over - and you scored well !  Keep up the good work !");
}

// The two questions are worth 100 points together, so the points earned are also the percentage
// and a band's edge can be hit exactly. For 50, the right answer earns 50 and the wrong one loses
// the other 50.
TEST_F(QuizSessionTest, VerdictBandsAtTheirEdges)
{
    for (const VerdictEdge& row : kVerdictEdges) {
        SCOPED_TRACE(row.percent);
        // A right answer worth the percentage and a wrong one worth the rest.
        start("Q::Right?\nA::yes::no\nS::" + QByteArray::number(row.percent)
                + "\nQ::Wrong?\nA::yes::no\nS::" + QByteArray::number(100 - row.percent) + "\n",
            2, { 0, 0, 0, 0 });
        play({ { 1 }, { 2 } });
        EXPECT_EQ(lastScore.score, QStringLiteral(" %1  (%1 %)").arg(row.percent));
        EXPECT_EQ(ending.verdict.first, row.first);
        EXPECT_EQ(ending.verdict.second, row.second);
    }
}

TEST_F(QuizSessionTest, EachQuestionAskedKeepsItsRecord)
{
    const QDateTime started = clock.current;
    // The draws give Pick? with R third, Timed? with yes second, and Nothing?, which has no right
    // answer to place.
    start("Q::Pick?\nA::R::W1::W2::W3\nS::4\nT::9\n"
          "Q::Timed?\nA::yes::no\nT::5\n"
          "Q::Nothing?\nA::\n",
        3, { 0, 2, 0, 1, 0 });
    QuizSession::NextStep step = session.next(0);
    session.answersShown();
    clock.current = clock.current.addMSecs(2500);
    session.next(3);
    session.answersShown();
    clock.current = clock.current.addSecs(5);
    session.timeOut(0);
    session.answersShown();
    // The wall clock set back an hour while 1.5 seconds go by: the answer
    // took 1.5 seconds, and so did the quiz, not minus an hour.
    clock.current = clock.current.addSecs(-3600);
    // The wall clock fell by 3,600,000 ms; the offset makes that up and adds the 1,500 that really
    // passed.
    clock.steadyOffset += 3600 * 1000 + 1500;
    step = session.next(0);
    ASSERT_TRUE(step.quizOver);
    session.end();
    // This second after end still counts: the entry's end time and duration are taken when
    // noteEndTime is called.
    clock.current = clock.current.addSecs(1);
    const ResultsLogEntry entry = session.noteEndTime();

    const QList<AskedQuestion>& asked = session.askedQuestions();
    ASSERT_EQ(asked.size(), 3);
    const struct {
        int bankIndex;
        const char* text;
        QStringList choices;
        int rightPlace;
        int timeAllowed;
        int possible;
        int chosen;
        bool timedOut;
        int earned;
        qint64 milliseconds;
    } expected[] = {
        { 0, "Pick?", { "W1", "W2", "R", "W3" }, 3, 9, 4, 3, false, 4, 2500 },
        { 1, "Timed?", { "no", "yes" }, 2, 5, 1, 0, true, 0, 5000 },
        { 2, "Nothing?", {}, 0, 0, 1, 0, false, 0, 1500 },
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const AskedQuestion& record = asked[i];
        const auto& row = expected[i];
        EXPECT_TRUE(record.scored);
        EXPECT_EQ(record.bankIndex, row.bankIndex);
        EXPECT_EQ(record.questionText, row.text);
        EXPECT_EQ(record.choices, row.choices);
        EXPECT_EQ(record.rightPlace, row.rightPlace);
        EXPECT_EQ(record.timeAllowed, row.timeAllowed);
        EXPECT_EQ(record.pointsPossible, row.possible);
        EXPECT_EQ(record.chosenPlace, row.chosen);
        EXPECT_EQ(record.timedOut, row.timedOut);
        EXPECT_EQ(record.pointsEarned, row.earned);
        EXPECT_EQ(record.milliseconds, row.milliseconds);
        EXPECT_EQ(record.right(), row.earned > 0);
    }
    // The last question set no time of its own, so it has the default 0;
    // the score and the log line agree with the records.
    EXPECT_EQ(session.quizState().Score, 4);
    EXPECT_EQ(session.quizState().Max_Score, 6);
    // 4 of 6 points is 66.67 %, cut to 66 rather than rounded to 67.
    EXPECT_EQ(session.quizState().Percent_Score, 66);
    EXPECT_EQ(entry.surname, "Smith");
    EXPECT_EQ(entry.firstName, "Anna");
    EXPECT_EQ(entry.start, started);
    EXPECT_EQ(entry.end, clock.current);
    EXPECT_EQ(session.quizState().Quiz_End_Time, clock.current);
    EXPECT_EQ(entry.percentScore, 66);
    EXPECT_EQ(entry.milliseconds, 2500 + 5000 + 1500 + 1000) << "the steady clock's time, the wall clock's times";
    EXPECT_LT(entry.end, entry.start);

    // The next start forgets the last quiz.
    session.begin(QStringLiteral("Jones"), QStringLiteral("Bo"), 1);
    // begin alone is enough: the records and totals are gone before another bank is opened.
    EXPECT_TRUE(session.askedQuestions().isEmpty());
    EXPECT_EQ(session.quizState().Score, 0);
    EXPECT_EQ(session.quizState().Max_Score, 0);
    EXPECT_EQ(session.quizState().Percent_Score, 0);
}

TEST_F(QuizSessionTest, EveryQuestionIsAskedOnceAndAnyCanBeDrawn)
{
    // A bank past the table's thousand records: the last one can be drawn too.
    QByteArray large;
    for (int i = 0; i < 1200; ++i)
        large += "Q::Question " + QByteArray::number(i) + "\nA::yes::no\n";
    // The S line follows the last question and so applies to it alone; the 7 points scored below
    // confirm which question was drawn. The script has a single value, so the place falls back to
    // 0 and choice 1 is right.
    start(large + "S::7\n", 1, { 1199 });
    QuizSession::NextStep step = session.next(0);
    ASSERT_TRUE(step.question);
    EXPECT_EQ(step.question->text, "Question 1199");
    EXPECT_EQ(session.questionInfoTable().at(1199).Asked, 1);
    session.answersShown();
    EXPECT_EQ(session.next(1).scoring->score.score, " 7  (100 %)");

    // An empty script takes the fixed draws away. Every question here has one answer, so choice 1
    // is right whatever is drawn, and sorting the texts makes the check independent of their
    // order.
    random.setScriptForTesting({});
    start("Q::A?\nA::1\nQ::B?\nA::1\nQ::C?\nA::1\nQ::D?\nA::1\n", 4);
    questionsShown.clear();
    play({ { 1 }, { 1 }, { 1 }, { 1 } });
    questionsShown.sort();
    EXPECT_EQ(questionsShown, QStringList({ "A?", "B?", "C?", "D?" }));
}

// The right answer goes to the drawn place and the wrong ones keep their bank order around it: for
// k = 3 the choices are W1, W2, R, W3, W4.
TEST_F(QuizSessionTest, RightAnswerAtEveryPlace)
{
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        start("Q::Pick the right one\nA::R::W1::W2::W3::W4\n", 1, { 0, k - 1 });
        const QuizSession::NextStep step = session.next(0);
        QStringList expected = { "W1", "W2", "W3", "W4" };
        expected.insert(k - 1, "R");
        EXPECT_EQ(step.question->choices, expected);
        session.answersShown();
        EXPECT_EQ(session.next(k).scoring->cue, QuizCue::Right);
    }
}

// The percentage is the seconds left out of the limit, cut to a whole number: with a limit of 3, 2
// left gives 66 and 1 left gives 33. In these rows the colour is lime from 50 up, yellow from 25
// to 40 and red at 20 and below. The clock stands still throughout, as the countdown goes by the
// number of ticks.
TEST_F(QuizSessionTest, TheCountdownTimesOutAtTheLimitsLastTick)
{
    using C = CountdownColour;
    const struct {
        int limit;
        std::vector<std::pair<int, C>> ticks;
    } cases[] = {
        { 1, { { 0, C::Red } } },
        { 2, { { 50, C::Lime }, { 0, C::Red } } },
        { 3, { { 66, C::Lime }, { 33, C::Yellow }, { 0, C::Red } } },
        { 4, { { 75, C::Lime }, { 50, C::Lime }, { 25, C::Yellow }, { 0, C::Red } } },
        { 10,
            { { 90, C::Lime }, { 80, C::Lime }, { 70, C::Lime }, { 60, C::Lime }, { 50, C::Lime }, { 40, C::Yellow },
                { 30, C::Yellow }, { 20, C::Red }, { 10, C::Red }, { 0, C::Red } } },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.limit);
        start("Q::Timed?\nA::yes::no\nT::" + QByteArray::number(row.limit) + "\nQ::Next?\nA::yes\n", 2, { 0, 0 });
        session.next(0);
        // No tick counts while the question is being revealed.
        EXPECT_FALSE(session.tick().counting);
        EXPECT_EQ(session.answersShown(), row.limit) << "the countdown starts full";
        for (std::size_t i = 0; i < row.ticks.size(); ++i) {
            const QuizSession::Tick tick = session.tick();
            EXPECT_TRUE(tick.counting);
            EXPECT_EQ(tick.cue, QuizCue::Tick);
            // i counts from 0 but the first tick already takes a second off, hence the extra 1: a
            // limit of 3 goes 2, 1, 0.
            EXPECT_EQ(tick.secondsLeft, row.limit - static_cast<int>(i) - 1);
            EXPECT_EQ(tick.percentLeft, row.ticks[i].first);
            EXPECT_EQ(tick.colour, row.ticks[i].second) << tick.percentLeft;
            // Only the tick that reaches 0 says the time is up. It scores nothing itself; that
            // waits for the call to timeOut.
            EXPECT_EQ(tick.timeUp, i + 1 == row.ticks.size());
            EXPECT_EQ(tick.announcement, countdownMilestone(row.limit, tick.secondsLeft));
        }
        // Once the time is up nothing more counts down.
        EXPECT_FALSE(session.tick().counting);
        const QuizSession::NextStep step = session.timeOut(1);
        EXPECT_EQ(step.scoring->cue, QuizCue::Right);
        EXPECT_TRUE(session.askedQuestions().first().timedOut);
        // The next question has no limit: no countdown, its ticks change nothing.
        EXPECT_EQ(session.answersShown(), 0);
        EXPECT_FALSE(session.tick().counting);
    }
}

TEST_F(QuizSessionTest, StartsThatDoNotBeginAQuiz)
{
    const struct {
        const char* surname;
        const char* firstName;
        // A single space passes, as only an empty name counts as missing.
        bool passed;
    } names[] = { { "", "Anna", false }, { "Smith", "", false }, { "", "", false }, { " ", " ", true } };
    for (const auto& row : names) {
        const QuizSession::NameCheck check = session.checkNames(row.surname, row.firstName);
        EXPECT_EQ(check.passed, row.passed) << row.surname << "/" << row.firstName;
        EXPECT_EQ(check.cue, row.passed ? QuizCue::None : QuizCue::NamesMissing);
        EXPECT_EQ(check.errorText,
            row.passed ? QString() : "You must enter your Surname and First Name before proceeding with the Quiz.");
    }

    // A bank that cannot be used leaves the session waiting.
    const struct {
        QByteArray bank;
        const char* problem;
    } banks[] = {
        { "", "Error : No Questions were found !" },
        { "Q::a\nQ::b\nA::1\n",
            "Error : The Number of Questions (2) is different to the number of sets of Answers (1) !!" },
    };
    for (const auto& row : banks) {
        session.begin(QStringLiteral("Smith"), QStringLiteral("Anna"), 5);
        try {
            // Parsing and opening are both inside the try, so the error may come from either.
            session.open(bankOf(row.bank));
            ADD_FAILURE() << "opened " << row.problem;
        } catch (const TrivoloError& error) {
            EXPECT_EQ(error.message(), row.problem);
        }
        EXPECT_EQ(session.phase(), QuizSession::Phase::Waiting);
        EXPECT_FALSE(session.next(0).question);
    }
}

} // namespace
