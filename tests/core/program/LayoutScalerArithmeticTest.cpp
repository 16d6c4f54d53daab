#include "program/LayoutSnapshot.h"
#include "program/ScaleRatio.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct ScaleCase {
    const char* what;
    qint64 current;
    qint64 recorded;
    qint64 value;
    qint64 expected;
};

// Named in the test's output, not shown as bytes.
void PrintTo(const ScaleCase& row, std::ostream* os)
{
    *os << row.what << ": " << row.value << " at " << row.current << "/" << row.recorded;
}

class ScaleRatioRounding : public ::testing::TestWithParam<ScaleCase> { };

TEST_P(ScaleRatioRounding, ScalesAValueByTheHeldRatioTruncatingTheProduct)
{
    const ScaleCase& row = GetParam();
    EXPECT_EQ(ScaleRatio::of(row.current, row.recorded).applyTo(row.value), row.expected) << row.what;
}

INSTANTIATE_TEST_SUITE_P(Rows, ScaleRatioRounding,
    ::testing::Values(
        // 140/550 held to 40 bits lies just above 14/55: 440 gives all of 112.
        ScaleCase { "shrink to 140 of 550", 140, 550, 440, 112 },
        // 285/550 held to 40 bits lies just below 57/110: 227, not 228.
        ScaleCase { "shrink to 285 of 550", 285, 550, 440, 227 }, ScaleCase { "equal size", 550, 550, 537, 537 },
        ScaleCase { "equal size, odd recorded", 418, 418, 417, 417 }, ScaleCase { "double size", 1100, 550, 537, 1074 },
        ScaleCase { "double size, height", 836, 418, 33, 66 }, ScaleCase { "half truncates", 275, 550, 441, 220 },
        ScaleCase { "zero size", 0, 550, 440, 0 }, ScaleCase { "negative truncates toward zero", 275, 550, -441, -220 },
        ScaleCase { "nothing recorded keeps the value", 700, 0, 440, 440 }));

TEST(ScaleRatioTest, HoldsFortyBitsRoundingHalvesAwayFromZero)
{
    // 1/3 is 0.0101…: the 41st significant bit and those after it are set.
    EXPECT_EQ(ScaleRatio::of(1, 3).toDouble(), std::ldexp(double(0xAAAAAAAAABull), -41));
    // 1 + 2^-40 lies halfway between two 40-bit values: it goes up, where
    // ties to even would give 1.
    const qint64 two40 = qint64(1) << 40;
    EXPECT_EQ(ScaleRatio::of(two40 + 1, two40).toDouble(), 1 + std::ldexp(1.0, -39));
    // Just below that half: the 64-bit quotient rounds onto the half first,
    // which then goes up too.
    EXPECT_EQ(ScaleRatio::of(4611686018431582209, 4611686018427387905).toDouble(), 1 + std::ldexp(1.0, -39));
    EXPECT_EQ(ScaleRatio::of(550, 550).toDouble(), 1.0);
    EXPECT_EQ(ScaleRatio::of(550, 550), ScaleRatio());
}

TEST(ScaleRatioTest, FontRatioIsTheSmallerOne)
{
    const ScaleRatios wider = ScaleRatios::of(1100, 418, 550, 418);
    EXPECT_EQ(wider.font, wider.height);
    EXPECT_EQ(wider.font.toDouble(), 1.0);
    const ScaleRatios lower = ScaleRatios::of(550, 209, 550, 418);
    EXPECT_EQ(lower.font, lower.height);
    EXPECT_EQ(lower.font.toDouble(), 0.5);
    const ScaleRatios flat = ScaleRatios::of(550, 0, 550, 418);
    EXPECT_EQ(flat.font.applyTo(16), 0);
}

TEST(LayoutSnapshotTest, LinesReadBackAsWritten)
{
    EXPECT_EQ(LayoutSnapshot::headerLine(550, 418), "550 418 W/H Mainform1");
    EXPECT_EQ(LayoutSnapshot::unplacedLine(), "0");
    const ComponentBounds bevel { 8, 537, 4, 33, 10 };
    const QString line = LayoutSnapshot::componentLine(bevel, "Bevel1");
    EXPECT_EQ(line, "8 537 4 33 10 Bevel1");
    EXPECT_EQ(LayoutSnapshot::readComponentLine(line), bevel);
    EXPECT_EQ(LayoutSnapshot::readComponentLine("0"), std::nullopt);
    EXPECT_EQ(LayoutSnapshot::readComponentLine(""), std::nullopt);
}

TEST(LayoutSnapshotTest, PointsAndPixelsAtNinetySixPerInch)
{
    // The design fonts: 13, 19 and 21 pixels are 10, 14 and 16 points, and
    // those points give back the same pixels.
    for (const auto& [pixels, points] : { std::pair { 13, 10 }, { 19, 14 }, { 21, 16 } }) {
        EXPECT_EQ(LayoutSnapshot::pointsFromPixels(pixels), points) << pixels;
        EXPECT_EQ(LayoutSnapshot::pixelsFromPoints(points), pixels) << points;
    }
    // Halves round up: 2 pixels are 1.5 points.
    EXPECT_EQ(LayoutSnapshot::pointsFromPixels(2), 2);
    EXPECT_EQ(LayoutSnapshot::pixelsFromPoints(20), 27);
}

// A few lines of the main window's snapshot, enough to show each direction.
const LayoutSnapshot kSnapshot({ "550 418 W/H Mainform1", "8 537 4 33 10 Bevel1", "0", "16 521 56 137 16 Question_Memo",
    "224 201 40 24 10 Surname_Edit" });

TEST(LayoutSnapshotTest, ScaledToEachClientSize)
{
    using Layout = QList<std::optional<ComponentBounds>>;
    struct Row {
        const char* what;
        qint64 width;
        qint64 height;
        Layout expected;
    };
    const Row rows[] = {
        { "design size gives the design back", 550, 418,
            { ComponentBounds { 8, 537, 4, 33, 10 }, std::nullopt, ComponentBounds { 16, 521, 56, 137, 16 },
                ComponentBounds { 224, 201, 40, 24, 10 } } },
        { "twice the size doubles everything", 1100, 836,
            { ComponentBounds { 16, 1074, 8, 66, 20 }, std::nullopt, ComponentBounds { 32, 1042, 112, 274, 32 },
                ComponentBounds { 448, 402, 80, 48, 20 } } },
        { "twice the width leaves tops, heights and fonts", 1100, 418,
            { ComponentBounds { 16, 1074, 4, 33, 10 }, std::nullopt, ComponentBounds { 32, 1042, 56, 137, 16 },
                ComponentBounds { 448, 402, 40, 24, 10 } } },
        { "fonts shrink by the smaller ratio", 550, 209,
            { ComponentBounds { 8, 537, 2, 16, 5 }, std::nullopt, ComponentBounds { 16, 521, 28, 68, 8 },
                ComponentBounds { 224, 201, 20, 12, 5 } } },
        { "a tiny window truncates fonts to 0", 40, 30,
            { ComponentBounds { 0, 39, 0, 2, 0 }, std::nullopt, ComponentBounds { 1, 37, 4, 9, 1 },
                ComponentBounds { 16, 14, 2, 1, 0 } } },
    };
    for (const Row& row : rows)
        EXPECT_EQ(kSnapshot.scaledTo(row.width, row.height), row.expected) << row.what;
    EXPECT_TRUE(LayoutSnapshot().scaledTo(1100, 836).isEmpty());
}

} // namespace
