#pragma once

#include <QObject>
#include <QSize>

class QWidget;

// Gives a top-level window an outer size: its frame included, as the user
// sees it and as the settings file keeps it. Until the window manager has
// framed the window its frame is not known, and the window is first sized
// as if it had none; the keeper then watches the window and takes the frame
// off once it shows, so a window saved and restored run after run keeps its
// size instead of growing by its frame each time. Without a window manager
// there is no frame and nothing to correct.
class FrameSizeKeeper : public QObject {
    Q_OBJECT
public:
    static void setOuterWidth(QWidget* window, int width);
    static void setOuterHeight(QWidget* window, int height);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FrameSizeKeeper(QWidget* window);
    static FrameSizeKeeper* keeperOf(QWidget* window);
    static void applyOuterSize(QWidget* window, QSize outer);

    QWidget* m_window;
    QSize m_outer;
};
