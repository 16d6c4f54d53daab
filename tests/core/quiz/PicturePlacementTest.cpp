#include "quiz/PicturePlacement.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A text of letters 10 pixels wide on lines 20 pixels high, with a blank
// first line, as the question area shows it.
TextHeightAt textOf(int letters)
{
    return [letters](int width) {
        const int perLine = std::max(1, width / 10);
        return 20 * (1 + (letters + perLine - 1) / perLine);
    };
}

TEST(PicturePlacementTest, APictureGoesWhereItShowsLargestAndTheTextTakesTheRest)
{
    struct Row {
        const char* name;
        QRect area;
        QSize picture;
        int letters;
        bool beside;
        QRect pictureBox;
    };
    const QRect design(8, 56, 521, 137);
    const Row rows[] = {
        // Under a short text a wide picture takes the area's whole width.
        { "wide, short text", design, QSize(800, 200), 20, false, QRect(8, 56 + 137 - 92, 521, 92) },
        // A tall one stands on the right, the area's whole height.
        { "tall, short text", design, QSize(100, 400), 20, true, QRect(8 + 521 - 34, 56, 34, 137) },
        // A square one shows larger beside a short text.
        { "square", design, QSize(60, 60), 20, true, QRect(8 + 521 - 137, 56, 137, 137) },
        // A long text keeps its whole height: under it a wide picture gets
        // what the text leaves, beside it the picture only the share that
        // leaves the text room.
        { "wide, long text", design, QSize(800, 200), 150, false, QRect(8, 56 + 137 - 53, 521, 53) },
        { "tall, long text", design, QSize(100, 400), 150, true, QRect(8 + 521 - 34, 56, 34, 137) },
        // Beside a long text the picture's share narrows (from 60 % of the
        // width) until the text fits, and a text that never fits leaves it
        // a fifth.
        { "broad, short text", design, QSize(300, 137), 20, true, QRect(8 + 521 - 300, 56, 300, 137) },
        { "broad, long text", design, QSize(300, 137), 150, true, QRect(8 + 521 - 208, 56, 208, 137) },
        { "tall, text too long", design, QSize(100, 1000), 100000, true, QRect(8 + 521 - 13, 56, 13, 137) },
        // At twice the size, twice the box (the gap grows with it).
        { "wide at 2x", QRect(16, 112, 1042, 274), QSize(800, 200), 20, false, QRect(16, 112 + 274 - 184, 1042, 184) },
        { "tall at 2x", QRect(16, 112, 1042, 274), QSize(100, 400), 20, true, QRect(16 + 1042 - 68, 112, 68, 274) },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const PicturePlacement placement = placePicture(row.area, row.picture, textOf(row.letters));
        EXPECT_EQ(placement.beside, row.beside);
        EXPECT_EQ(placement.pictureBox, row.pictureBox);
        // Both inside the area, apart, the text on the left or on top, with
        // a gap of at least a pixel between them.
        EXPECT_TRUE(row.area.contains(placement.textBox));
        EXPECT_TRUE(row.area.contains(placement.pictureBox));
        EXPECT_FALSE(placement.textBox.intersects(placement.pictureBox));
        EXPECT_EQ(placement.textBox.topLeft(), row.area.topLeft());
        if (placement.beside) {
            EXPECT_EQ(placement.textBox.height(), row.area.height());
            EXPECT_LT(placement.textBox.right() + 1, placement.pictureBox.left());
        } else {
            EXPECT_EQ(placement.textBox.width(), row.area.width());
            EXPECT_LT(placement.textBox.bottom() + 1, placement.pictureBox.top());
        }
    }
}

} // namespace
