#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <functional>

class QWidget;

// Gives a top-level window an outer place and size: its frame included, as
// the user sees it and as the settings file keeps it. Until the window
// manager has framed the window its frame is not known, and the window is
// first placed and sized as if it had none; the keeper then watches the
// window and, once the frame shows, puts the frame where the values say (and
// again, for a short while, each time the frame's size changes as the manager
// finishes it). So a
// window saved and restored run after run keeps its place and size instead of
// creeping by its frame each time. Without a window manager there is no frame
// and nothing to correct.
//
// A side may instead be given the size of what lies inside the frame (the
// first run's design size): the frame then adds to the outer size, and the
// outer size the window ends up with is the one the settings file keeps.
class FrameGeometryKeeper : public QObject {
    Q_OBJECT
public:
    static void setOuterTop(QWidget* window, int top);
    static void setOuterLeft(QWidget* window, int left);
    static void setOuterWidth(QWidget* window, int width);
    static void setOuterHeight(QWidget* window, int height);
    static void setInnerWidth(QWidget* window, int width);
    static void setInnerHeight(QWidget* window, int height);

    // The window's outer rectangle, frame included. A frame that does not
    // enclose the window is no frame: on X11 Qt can take the manager's frame
    // while it is still being built, a pixel across, and keep it. The
    // window's own rectangle stands in then.
    static QRect outerGeometry(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FrameGeometryKeeper(QWidget* window);
    // The outer rectangle the window is to have, with one side changed.
    static QRect wanted(QWidget* window, const std::function<void(QRect&)>& change);
    static void apply(QWidget* window, const QRect& outer);

    // The outer rectangle, with the inner sizes asked for in place of the
    // outer ones, for the frame now known.
    QRect framedOuter() const;
    // Puts the frame where the values say, once it is known.
    void placeFrame();

    QWidget* m_window;
    QRect m_outer;
    // The sides sized from inside, and their inner sizes.
    bool m_innerWidth = false;
    bool m_innerHeight = false;
    QSize m_inner;
    // The frame's share of the size when the frame was last put in place.
    QSize m_placedExtra;
    bool m_settling = false;
    // Looks for the frame for a while, for the frames that come without an
    // event.
    QTimer m_looking;
    QElapsedTimer m_lookingSince;
};
