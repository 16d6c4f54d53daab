/*
 * Checks how far a label may widen for a longer caption. It gets the width it needs, held back by
 * a control to its right on the same row or by the parent's edge, and never falls below its
 * designed width.
 */
#include "program/CaptionRoom.h"

#include <gtest/gtest.h>

namespace {

// The surname label of the name panel, its box to the right, and the first
// name's row below.
TEST(CaptionRoomTest, ALabelWidensOnlyIntoFreeRoom)
{
    const QRect label(72, 44, 66, 16);
    const QList<QRect> siblings { QRect(224, 40, 201, 24), QRect(72, 76, 79, 16), QRect(224, 76, 201, 24) };
    struct Case {
        const char* what;
        int needed;
        QList<QRect> siblings;
        int parentWidth;
        int expected;
    };
    // The box at 224 less a gap of 4 and the label's left edge of 72 leaves 148. A box at 130
    // would leave 54, so the designed 66 wins.
    const Case cases[] = {
        { "a caption that fits keeps the design", 50, siblings, 537, 66 },
        { "exactly the width", 66, siblings, 537, 66 },
        { "a longer caption widens the label", 75, siblings, 537, 75 },
        { "up to the box beside it, a gap short", 200, siblings, 537, 224 - 4 - 72 },
        { "a control on another row does not count", 120, { QRect(100, 76, 50, 16) }, 537, 120 },
        { "a control to the left does not count", 120, { QRect(10, 44, 50, 16) }, 537, 120 },
        { "the parent's edge", 600, {}, 537, 537 - 72 },
        { "never narrower than the design", 90, { QRect(130, 44, 20, 16) }, 537, 66 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CaptionRoom::width(label, c.needed, c.siblings, c.parentWidth), c.expected);
    }
}

} // namespace
