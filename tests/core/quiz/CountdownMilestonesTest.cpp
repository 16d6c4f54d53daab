#include "quiz/CountdownMilestones.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <string>

namespace {

// Every tick of a countdown of the given limit, and what it announces.
QStringList announcementsOf(int limit)
{
    QStringList spoken;
    for (int left = limit - 1; left >= 0; --left) {
        const QString text = countdownMilestone(limit, left);
        if (!text.isEmpty())
            spoken.append(QStringLiteral("%1: %2").arg(left).arg(text));
    }
    return spoken;
}

struct Course {
    int limit;
    QStringList spoken;
};

void PrintTo(const Course& course, std::ostream* os)
{
    *os << "a limit of " << course.limit << " s";
}

class CountdownMilestonesTest : public ::testing::TestWithParam<Course> { };

TEST_P(CountdownMilestonesTest, OnlyHalfTimeTenFiveAndTimeUpAreSpoken)
{
    EXPECT_EQ(announcementsOf(GetParam().limit), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(Limits, CountdownMilestonesTest,
    ::testing::Values(
        // Half time, then 10 and 5 seconds left, then the end.
        Course {
            60, { "30: Half time: 30 seconds left", "10: 10 seconds left", "5: 5 seconds left", "0: Time is up" } },
        // Half time falls on 10 or 5 seconds left: said once.
        Course { 20, { "10: Half time: 10 seconds left", "5: 5 seconds left", "0: Time is up" } },
        Course { 10, { "5: Half time: 5 seconds left", "0: Time is up" } },
        // An odd limit: half time is the first second with half the time gone.
        Course { 15, { "10: 10 seconds left", "7: Half time: 7 seconds left", "5: 5 seconds left", "0: Time is up" } },
        // The start is no milestone, even at 5 seconds.
        Course { 5, { "2: Half time: 2 seconds left", "0: Time is up" } },
        Course { 2, { "1: Half time: 1 second left", "0: Time is up" } }, Course { 1, { "0: Time is up" } },
        // The largest limit a bank can set.
        Course {
            255, { "127: Half time: 127 seconds left", "10: 10 seconds left", "5: 5 seconds left", "0: Time is up" } }),
    [](const ::testing::TestParamInfo<Course>& info) { return "Limit" + std::to_string(info.param.limit); });

TEST(CountdownMilestones, NoLimitOrAValueOutsideTheCountdownSaysNothing)
{
    EXPECT_TRUE(countdownMilestone(0, 0).isEmpty());
    EXPECT_TRUE(countdownMilestone(10, 10).isEmpty());
    EXPECT_TRUE(countdownMilestone(10, 11).isEmpty());
    EXPECT_TRUE(countdownMilestone(10, -1).isEmpty());
}

} // namespace
