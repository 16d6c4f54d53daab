#pragma once

#include <QObject>
#include <QRect>
#include <QTimer>

class QWidget;

// Makes a top-level window that is put full screen fill its screen where no
// window manager does it. On X11 full screen is a request to the window
// manager; in a kiosk session without one nobody acts on it and the window
// would keep its size in a corner of the screen. Once the window is full
// screen, the filler waits a moment for a manager to act, then gives the
// window the screen's rectangle itself; back from full screen, a window it
// filled gets its earlier place and size again. Where a manager (or the
// platform) fills the screen, the filler does nothing.
class FullScreenFiller : public QObject {
    Q_OBJECT
public:
    // Watches window (its parent) for its whole life.
    explicit FullScreenFiller(QWidget* window);

    // How long a window manager is given to act.
    static constexpr int kWaitMs = 250;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill();

    QWidget* m_window;
    QTimer m_wait;
    QRect m_normal; // the window's rectangle before full screen
    bool m_filled = false;
};
