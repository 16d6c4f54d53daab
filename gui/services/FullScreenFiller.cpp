#include "services/FullScreenFiller.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

FullScreenFiller::FullScreenFiller(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    m_wait.setSingleShot(true);
    m_wait.setInterval(kWaitMs);
    connect(&m_wait, &QTimer::timeout, this, &FullScreenFiller::fill);
    window->installEventFilter(this);
}

bool FullScreenFiller::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        const bool was = change->oldState() & Qt::WindowFullScreen;
        const bool is = m_window->windowState() & Qt::WindowFullScreen;
        if (is && !was) {
            m_normal = m_window->geometry();
            m_wait.start();
        } else if (was && !is) {
            m_wait.stop();
            // No manager filled the screen, so none puts the window back.
            if (m_filled && m_window->windowHandle())
                m_window->windowHandle()->setGeometry(m_normal);
            m_filled = false;
        }
    }
    return QObject::eventFilter(watched, event);
}

void FullScreenFiller::fill()
{
    if (!m_window->isFullScreen())
        return;
    QScreen* screen = m_window->screen();
    QWindow* handle = m_window->windowHandle();
    // Put full screen before its first show (--fullscreen): a manager gets
    // its moment once the window is on the screen.
    if (!m_window->isVisible() || !handle || !screen) {
        m_wait.start();
        return;
    }
    // A window the size of the screen has it: nobody else needs to act.
    if (m_window->size() == screen->size())
        return;
    m_filled = true;
    // The window's own geometry, not the widget's: a widget given one leaves
    // full screen.
    handle->setGeometry(screen->geometry());
}
