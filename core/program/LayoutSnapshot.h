#pragma once

#include "program/ScaleRatio.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Where a component sits within its parent's client area, in pixels, and its
// font size in points.
struct ComponentBounds {
    qint64 left = 0;
    qint64 width = 0;
    qint64 top = 0;
    qint64 height = 0;
    qint64 fontSize = 0;

    bool operator==(const ComponentBounds&) const = default;
};

// The design layout of the main window as text lines, and the layout it gives
// at any client size. Line 0 is the header "W H W/H Mainform1" with the client
// size when it was taken; line k describes component k - 1 in the window's
// component order, either "0" for one without a position of its own (menus,
// menu items, the timer) or "left width top height fontsize name". The main
// window keeps these lines in its hidden Scaling_ListBox; the layout scaler
// writes them once and computes every rescale from them, so repeated resizing
// never drifts.
class LayoutSnapshot {
public:
    LayoutSnapshot() = default;
    explicit LayoutSnapshot(QStringList lines)
        : m_lines(std::move(lines))
    {
    }

    static QString headerLine(qint64 clientWidth, qint64 clientHeight);
    static QString unplacedLine();
    static QString componentLine(const ComponentBounds& bounds, const QString& name);

    // The numbers of a component line as Field_Value reads them; no value for
    // a line of one character or less (the "0" lines).
    static std::optional<ComponentBounds> readComponentLine(const QString& line);

    // Each value scaled by its direction's ratio, font size by the font ratio.
    static ComponentBounds scaled(const ComponentBounds& bounds, const ScaleRatios& ratios);

    // The font size in points of a font so many pixels high at 96 pixels per
    // inch, rounded, and back: the window is laid out for 96 pixels per inch.
    static qint64 pointsFromPixels(qint64 pixels);
    static qint64 pixelsFromPoints(qint64 points);

    const QStringList& lines() const { return m_lines; }
    bool isEmpty() const { return m_lines.isEmpty(); }

    // The ratios of a client of this size to the recorded one.
    ScaleRatios ratiosFor(qint64 clientWidth, qint64 clientHeight) const;

    // The bounds of the components at a client of this size, one entry per
    // component line in order; no value for the "0" lines. Empty while the
    // snapshot is.
    QList<std::optional<ComponentBounds>> scaledTo(qint64 clientWidth, qint64 clientHeight) const;

private:
    QStringList m_lines;
};
