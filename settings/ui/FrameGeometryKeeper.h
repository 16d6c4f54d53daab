#pragma once

#include <QObject>
#include <QRect>
#include <functional>

class QWidget;

// Gives a top-level window an outer place and size: its frame included, as
// the user sees it and as the settings file keeps it. Until the window
// manager has framed the window its frame is not known, and the window is
// first placed and sized as if it had none; the keeper then watches the
// window and, once the frame shows, puts the frame where the values say. So a
// window saved and restored run after run keeps its place and size instead of
// creeping by its frame each time. Without a window manager there is no frame
// and nothing to correct.
class FrameGeometryKeeper : public QObject {
    Q_OBJECT
public:
    static void setOuterTop(QWidget* window, int top);
    static void setOuterLeft(QWidget* window, int left);
    static void setOuterWidth(QWidget* window, int width);
    static void setOuterHeight(QWidget* window, int height);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FrameGeometryKeeper(QWidget* window);
    // The outer rectangle the window is to have, with one side changed.
    static QRect wanted(QWidget* window, const std::function<void(QRect&)>& change);
    static void apply(QWidget* window, const QRect& outer);

    QWidget* m_window;
    QRect m_outer;
};
