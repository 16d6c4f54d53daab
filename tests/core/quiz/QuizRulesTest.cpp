/*
 * Checks the rules of a quiz as plain functions, with small inputs and results worked out by hand.
 * Most need only their arguments; the score texts and the question draw also change the counters
 * or the table passed to them, so there the order of calls within a test matters. Random numbers
 * come from a generator that is either seeded, so that a run can be repeated, or scripted, so that
 * a single draw is known in advance.
 */
#include "quiz/QuizRules.h"

#include "quiz/CountdownRules.h"
#include "quiz/QuizCounters.h"
#include "quiz/QuizRandom.h"
#include "support/VerdictEdges.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <gtest/gtest.h>

namespace {

TEST(QuizRulesTest, RightAnswerGoesWhereDrawnAndTheOthersKeepTheirOrder)
{
    const QStringList answers = { "right", "w1", "w2", "w3" };
    const QStringList expected[] = {
        { "right", "w1", "w2", "w3" },
        { "w1", "right", "w2", "w3" },
        { "w1", "w2", "right", "w3" },
        { "w1", "w2", "w3", "right" },
    };
    // Places count from 1 and the array from 0, hence k - 1.
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(placeAnswers(answers, k), expected[k - 1]) << k;
    EXPECT_EQ(placeAnswers({ "only" }, 1), QStringList({ "only" }));
    EXPECT_TRUE(placeAnswers({}, 1).isEmpty());
}

TEST(QuizRulesTest, VerdictAtEveryBoundary)
{
    for (const VerdictEdge& row : kVerdictEdges) {
        const Verdict verdict = verdictFor(row.percent);
        EXPECT_EQ(verdict.first, row.first) << row.percent;
        EXPECT_EQ(verdict.second, row.second) << row.percent;
    }
    const Verdict nothing = verdictFor(0);
    EXPECT_EQ(nothing.first, "The Quiz is now over - and you scored badly !");
    EXPECT_EQ(nothing.second, "A lot more work is needed !");
}

TEST(QuizRulesTest, ScoreBoxFilledOnceAnAnswerIsScored)
{
    QuizCounters state;
    state.Questions_To_Ask = 5;
    state.Percent_Score = 42;

    // With false the percentage is not worked out anew: the 42 set above survives the call, and
    // the score box stays blank while no question has been asked.
    ScoreTexts texts = scoreTexts(state, false);
    EXPECT_EQ(texts.progress, " 0  /  5");
    EXPECT_EQ(texts.score, " ");
    EXPECT_EQ(state.Percent_Score, 42);

    state.Questions_Asked = 1;
    // The first question is open but not scored, so there is still nothing to show.
    EXPECT_EQ(scoreTexts(state, false).score, " ");

    state.Score = 2;
    state.Max_Score = 3;
    // With true the percentage is worked out and stored in the counters: 2 of 3 is 66.67, cut to
    // 66 and not rounded up.
    texts = scoreTexts(state, true);
    EXPECT_EQ(texts.progress, " 1  /  5");
    EXPECT_EQ(texts.score, " 2  (66 %)");
    EXPECT_EQ(state.Percent_Score, 66);

    state.Questions_Asked = 2;
    // The next question is open, and the box goes on showing the percentage stored by the last
    // scoring.
    EXPECT_EQ(scoreTexts(state, false).score, " 2  (66 %)");

    // Past 16 bits, as a long quiz of heavy weightings gets.
    state.Score = 60000;
    state.Max_Score = 90000;
    EXPECT_EQ(scoreTexts(state, true).score, " 60000  (66 %)");
    EXPECT_EQ(percentOf(999 * 255, 999 * 255), 100);
    // No points to be had gives 0 instead of a division by zero.
    EXPECT_EQ(percentOf(0, 0), 0);
}

TEST(QuizRulesTest, IntroductionNamesTheNumbersAndTheButton)
{
    EXPECT_EQ(introductionLines(3, 40, "Go to the First Question"),
        QStringList({ " ", "You will now be asked 3 questions at random", "out of a set of 40 questions. ",
            "Please press the \"Go to the First Question\" button to start the Quiz.  Good Luck !" }));
}

TEST(QuizRulesTest, DrawAsksEveryQuestionOnceInAnyOrder)
{
    QuizRandom random;
    random.seed(7);
    // Far larger than the 30 questions in play, so a draw beyond the given count would land in a
    // valid entry and show up as an error.
    std::vector<QuestionInfo> table(1000);
    std::vector<int> drawn;
    for (int i = 0; i < 30; ++i)
        drawn.push_back(drawQuestion(table, 30, random));
    // Each draw marks its question as asked; when none of the 30 is left, the answer is -1.
    EXPECT_EQ(drawQuestion(table, 30, random), -1);
    EXPECT_FALSE(std::is_sorted(drawn.begin(), drawn.end()));
    // Once sorted, the draws must be exactly 0 to 29, which proves that none is missing or
    // repeated.
    std::sort(drawn.begin(), drawn.end());
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(drawn[static_cast<std::size_t>(i)], i);
    EXPECT_EQ(table[30].Asked, 0);

    // The draw is among the questions not asked yet.
    std::vector<QuestionInfo> three(3);
    // Questions 1 and 2 are left, so the generator is asked for a number below 2; the scripted 1
    // picks the second of them, index 2.
    three[0].Asked = 1;
    // Holds a single number: the draw may ask the generator only once.
    std::deque<int> script = { 1 };
    random.setScriptForTesting([&](int n) {
        EXPECT_EQ(n, 2);
        const int value = script.front();
        script.pop_front();
        return value;
    });
    EXPECT_EQ(drawQuestion(three, 3, random), 2);
}

TEST(QuizRulesTest, RandomNumbersAreUniformWithinTheirRange)
{
    // A fixed seed, so a failure replays; printed for a run with another one.
    const quint64 seed = 20260314;
    std::printf("RandomNumbersAreUniformWithinTheirRange: seed %llu\n", static_cast<unsigned long long>(seed));
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    QuizRandom random;
    random.seed(seed);
    // An empty range gives 0; otherwise the result runs from 0 to one below the argument.
    EXPECT_EQ(random.below(0), 0);
    int counts[5] = {};
    for (int i = 0; i < 50000; ++i) {
        const int value = random.below(5);
        // Fatal checks, because the value is used as an index into counts just below.
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 5);
        ++counts[value];
    }
    // Each about 10,000; a tenth off is over ten standard deviations.
    for (const int count : counts)
        EXPECT_NEAR(count, 10000, 1000);
}

TEST(QuizRulesTest, CountdownShareWithoutALimitIsZero)
{
    EXPECT_EQ(countdownPercent(2, 3), 66);
    // A limit of 0 means no countdown and must not lead to a division by zero.
    EXPECT_EQ(countdownPercent(5, 0), 0);
    // The limits belong to the better colour: 50 is still lime and 25 still yellow.
    EXPECT_EQ(countdownColour(50), CountdownColour::Lime);
    EXPECT_EQ(countdownColour(49), CountdownColour::Yellow);
    EXPECT_EQ(countdownColour(25), CountdownColour::Yellow);
    EXPECT_EQ(countdownColour(24), CountdownColour::Red);
}

} // namespace
