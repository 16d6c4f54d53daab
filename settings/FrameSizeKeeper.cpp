/*
 * Sizes windows by their outer size even before their frame is known. Each setter resizes at once
 * and, while no frame is known, records the wanted size in a keeper attached to the window. That
 * keeper filters the window's events, repeats the resize when a frame appears, and then removes
 * itself.
 */
#include "settings/FrameSizeKeeper.h"

#include <QEvent>
#include <QWidget>

namespace {

// The frame's share of the outer size; empty while no frame is known.
QSize frameExtra(const QWidget* window)
{
    return window->frameGeometry().size() - window->geometry().size();
}

bool frameKnown(const QWidget* window)
{
    const QSize extra = frameExtra(window);
    return extra.width() > 0 || extra.height() > 0;
}

} // namespace

// The window is the parent, so a keeper still waiting is destroyed along with it.
FrameSizeKeeper::FrameSizeKeeper(QWidget* window)
    : QObject(window)
    , m_window(window)
    , m_outer(window->frameGeometry().size())
{
    setObjectName(QStringLiteral("FrameSizeKeeper"));
    window->installEventFilter(this);
}

// Reuses a waiting keeper, so that a width and a height set one after the other end up in the same
// m_outer. Returns null when the frame is already known and no keeper exists; the setters then
// need only the current geometry.
FrameSizeKeeper* FrameSizeKeeper::keeperOf(QWidget* window)
{
    auto* keeper = window->findChild<FrameSizeKeeper*>(QString(), Qt::FindDirectChildrenOnly);
    if (!keeper && !frameKnown(window))
        keeper = new FrameSizeKeeper(window);
    return keeper;
}

void FrameSizeKeeper::applyOuterSize(QWidget* window, QSize outer)
{
    // With a frame that adds 16 by 39, an outer size of 800 by 600 makes the inside 784 by 561.
    window->resize(outer - frameExtra(window));
}

void FrameSizeKeeper::setOuterWidth(QWidget* window, int width)
{
    QSize outer(width, window->frameGeometry().height());
    if (FrameSizeKeeper* keeper = keeperOf(window)) {
        keeper->m_outer.setWidth(width);
        outer = keeper->m_outer;
    }
    applyOuterSize(window, outer);
}

void FrameSizeKeeper::setOuterHeight(QWidget* window, int height)
{
    QSize outer(window->frameGeometry().width(), height);
    if (FrameSizeKeeper* keeper = keeperOf(window)) {
        keeper->m_outer.setHeight(height);
        outer = keeper->m_outer;
    }
    applyOuterSize(window, outer);
}

bool FrameSizeKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::WindowActivate:
            if (frameKnown(m_window)) {
                // Once only: from here on the frame is known to every resize.
                if (!(m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
                    applyOuterSize(m_window, m_outer);
                m_window->removeEventFilter(this);
                deleteLater();
            }
            break;
        // A window closed before its frame was known no longer needs the correction.
        case QEvent::Close:
            m_window->removeEventFilter(this);
            deleteLater();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
