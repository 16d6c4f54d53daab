/*
 * Checks the table that sums up a finished quiz, from records made by hand with no session behind
 * them. The tests fill AskedQuestion values through asked(), set the totals in QuizCounters and
 * pass both to reviewOf() with a locale, then compare the cells or the tab-separated text of
 * asText(). Records and counters are separate inputs, so a row changed here needs its totals
 * changed as well.
 */
#include "quiz/QuizReview.h"

#include <gtest/gtest.h>
#include <ostream>

// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
// Stays outside the unnamed namespace: GoogleTest finds PrintTo through the namespace of the
// argument's type, and Qt's types normally live in the global one.
inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{';
    for (const QString& text : texts)
        *os << " \"" << text.toStdString() << '"';
    *os << " }";
}

namespace {

// Places count from 1 in the order of choices; 0 stands for no choice made, or for no right answer
// where choices is empty.
AskedQuestion asked(const QString& text, const QStringList& choices, int rightPlace, int chosenPlace, bool timedOut,
    int earned, int possible, qint64 milliseconds)
{
    AskedQuestion question;
    question.questionText = text;
    question.choices = choices;
    question.rightPlace = rightPlace;
    question.pointsPossible = possible;
    // Without this mark the review would leave the record out, as it does with the unscored one in
    // the first test.
    question.scored = true;
    question.chosenPlace = chosenPlace;
    question.timedOut = timedOut;
    question.pointsEarned = earned;
    question.milliseconds = milliseconds;
    return question;
}

TEST(QuizReview, EveryScoredQuestionInOrderWithWhatWasChosenAndTheScoreAtTheFoot)
{
    // The times also test rounding to a tenth of a second: 3456 ms gives 3.5 and 49 ms gives 0.0.
    QList<AskedQuestion> quiz {
        asked("Right?", { "W", "R" }, 2, 2, false, 2, 2, 3456),
        asked("Wrong?", { "R", "W1", "W2" }, 1, 3, false, 0, 1, 10000),
        asked("Passed?", { "R", "W" }, 1, 0, false, 0, 1, 49),
        asked("Too slow?", { "W", "R" }, 2, 0, true, 0, 3, 5000),
        // A choice checked when the time ran out is the answer given.
        asked("Checked in time?", { "R", "W" }, 1, 1, true, 1, 1, 5000),
        // A question without answers can only be passed.
        asked("No answers?", {}, 0, 0, false, 0, 1, 1200),
    };
    // A seventh record whose scored mark keeps its default; six expected rows show that it is
    // skipped.
    AskedQuestion left;
    left.questionText = "Drawn, never scored";
    left.choices = QStringList { "R" };
    left.rightPlace = 1;
    quiz.append(left);

    // These agree with the records: 2 + 1 points earned of 2 + 1 + 1 + 3 + 1 + 1 = 9, and 300 / 9
    // is cut to 33.
    QuizCounters counters;
    counters.Score = 3;
    counters.Max_Score = 9;
    counters.Percent_Score = 33;
    const QuizReview review = reviewOf(quiz, counters, QLocale::c());

    const QList<QStringList> expected {
        { "1", "Right?", "R", "R", "2 of 2", "3.5" },
        { "2", "Wrong?", "W2", "R", "0 of 1", "10.0" },
        { "3", "Passed?", "no answer", "R", "0 of 1", "0.0" },
        { "4", "Too slow?", "time ran out", "R", "0 of 3", "5.0" },
        { "5", "Checked in time?", "R", "R", "1 of 1", "5.0" },
        { "6", "No answers?", "no answer", "", "0 of 1", "1.2" },
    };
    // Must stop the test on a mismatch, since the loop below indexes both lists.
    ASSERT_EQ(review.rows.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(review.rows.at(i).cells(), expected.at(i)) << "row " << i;
    EXPECT_EQ(review.foot, "Score: 3 of 9 points, 33%");

    // Seconds in the locale's form, as the results log writes them.
    EXPECT_EQ(reviewOf(quiz, counters, QLocale(QLocale::German)).rows.at(0).seconds, "3,5");
}

TEST(QuizReview, CopiedTextHasOneLinePerRowAndTabsBetweenCells)
{
    // The line break and the tab inside these texts must come out as blanks, or they would split a
    // row or shift its cells.
    QList<AskedQuestion> quiz {
        asked("Line one\nline two?", { "A\tB", "C" }, 2, 1, false, 0, 1, 1000),
        asked("Second?", { "X", "Y" }, 1, 1, false, 1, 1, 2000),
    };
    QuizCounters counters;
    counters.Score = 1;
    counters.Max_Score = 2;
    counters.Percent_Score = 50;
    const QuizReview review = reviewOf(quiz, counters, QLocale::c());

    EXPECT_EQ(review.asText(),
        "No.\tQuestion\tYour answer\tRight answer\tPoints\tSeconds\n"
        "1\tLine one line two?\tA B\tC\t0 of 1\t1.0\n"
        "2\tSecond?\tX\tX\t1 of 1\t2.0\n"
        "Score: 1 of 2 points, 50%\n");
    // Only the rows asked for, in the order given; an index out of range is skipped.
    EXPECT_EQ(review.asText({ 1, 7 }),
        "No.\tQuestion\tYour answer\tRight answer\tPoints\tSeconds\n"
        "2\tSecond?\tX\tX\t1 of 1\t2.0\n"
        "Score: 1 of 2 points, 50%\n");
}

TEST(QuizReview, ABankWithRemarksAddsAFeedbackColumn)
{
    QList<AskedQuestion> quiz {
        asked("First?", { "R", "W" }, 1, 2, false, 0, 1, 1000),
        asked("Second?", { "R", "W" }, 1, 1, false, 1, 1, 2000),
    };
    // One remark is enough to add the column; the second row, without one, still ends in a tab for
    // its empty cell.
    quiz[0].feedback = "Not that one.\nR is right.";
    QuizCounters counters;
    counters.Score = 1;
    counters.Max_Score = 2;
    counters.Percent_Score = 50;
    const QuizReview review = reviewOf(quiz, counters, QLocale::c());

    EXPECT_EQ(review.titles().last(), "Feedback");
    EXPECT_EQ(review.asText(),
        "No.\tQuestion\tYour answer\tRight answer\tPoints\tSeconds\tFeedback\n"
        "1\tFirst?\tW\tR\t0 of 1\t1.0\tNot that one. R is right.\n"
        "2\tSecond?\tR\tR\t1 of 1\t2.0\t\n"
        "Score: 1 of 2 points, 50%\n");
}

} // namespace
