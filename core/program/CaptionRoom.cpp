/*
 * Widens a label to the right for a longer caption, stopping short of the nearest control on its
 * rows.
 */
#include "program/CaptionRoom.h"

#include <algorithm>

int CaptionRoom::width(const QRect& label, int needed, const QList<QRect>& siblings, int parentWidth)
{
    if (needed <= label.width())
        return label.width();
    int limit = parentWidth;
    for (const QRect& sibling : siblings) {
        const bool sharesRows = sibling.top() <= label.bottom() && sibling.bottom() >= label.top();
        if (sharesRows && sibling.left() > label.left())
            limit = std::min(limit, sibling.left() - kGap);
    }
    // The outer max keeps the design width even where a neighbour leaves less room.
    return std::max(label.width(), std::min(needed, limit - label.left()));
}
