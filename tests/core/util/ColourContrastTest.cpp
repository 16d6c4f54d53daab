#include "util/ColourContrast.h"

#include <gtest/gtest.h>

namespace {

constexpr Rgb kBlack { 0, 0, 0 };
constexpr Rgb kWhite { 255, 255, 255 };
constexpr Rgb kLime { 0, 255, 0 };
constexpr Rgb kYellow { 255, 255, 0 };
constexpr Rgb kRed { 255, 0, 0 };

TEST(ColourContrastTest, RatiosMatchThePublishedFigures)
{
    const struct {
        Rgb first;
        Rgb second;
        double ratio;
    } cases[] = {
        { kBlack, kWhite, 21.0 },
        { kWhite, kBlack, 21.0 }, // either order
        { kWhite, kWhite, 1.0 },
        { kWhite, kLime, 1.37 },
        { kWhite, kYellow, 1.07 },
        { kWhite, kRed, 4.00 },
        { kBlack, kRed, 5.25 },
        { kBlack, kLime, 15.30 },
        // The greys either side of the readable limit on white.
        { { 0x76, 0x76, 0x76 }, kWhite, 4.54 },
        { { 0x77, 0x77, 0x77 }, kWhite, 4.48 },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.first.red << "," << row.first.green << "," << row.first.blue << " on "
                                        << row.second.red << "," << row.second.green << "," << row.second.blue);
        EXPECT_NEAR(contrastRatio(row.first, row.second), row.ratio, 0.006);
    }
}

TEST(ColourContrastTest, TextAndBackgroundChoicesRead)
{
    // White on red is only 4:1; black reads on all three countdown colours.
    for (const Rgb fill : { kLime, kYellow, kRed, kWhite, Rgb { 0x77, 0x77, 0x77 } })
        EXPECT_EQ(readableTextOn(fill), kBlack);
    EXPECT_EQ(readableTextOn(Rgb { 0, 0, 128 }), kWhite);
    EXPECT_EQ(readableTextOn(Rgb { 0x35, 0x35, 0x35 }), kWhite);

    // A background the text reads on is kept; one it does not is replaced.
    EXPECT_EQ(readableBackgroundFor(kBlack, Rgb { 0xef, 0xef, 0xef }), (Rgb { 0xef, 0xef, 0xef }));
    EXPECT_EQ(readableBackgroundFor(kBlack, Rgb { 0x35, 0x35, 0x35 }), kWhite);
    EXPECT_EQ(readableBackgroundFor(kWhite, Rgb { 0xef, 0xef, 0xef }), kBlack);
    EXPECT_EQ(readableBackgroundFor(kWhite, Rgb { 0x35, 0x35, 0x35 }), (Rgb { 0x35, 0x35, 0x35 }));
}

} // namespace
