#pragma once

#include <QList>
#include <QRect>

// Room for a translated caption in the main window's design. A label placed
// by the design keeps its width while its caption fits; a caption that does
// not (a language whose word is longer) may widen the label to the right,
// into room the design leaves free: never into another control beside it
// (one whose rows it shares), always a few pixels short of it, and never past
// the parent's right edge. In English every caption fits, so the design is
// unchanged.
class CaptionRoom {
public:
    // The gap kept before the next control to the right.
    static constexpr int kGap = 4;

    // label: its bounds in its parent; needed: the width its caption wants;
    // siblings: the bounds of the other controls of the same parent.
    static int width(const QRect& label, int needed, const QList<QRect>& siblings, int parentWidth);
};
