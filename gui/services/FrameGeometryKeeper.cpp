#include "services/FrameGeometryKeeper.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// How long after the frame first shows it is kept in place as it changes.
constexpr int kSettleMs = 2000;
// How often, and for how long, the keeper looks for the frame.
constexpr int kLookEveryMs = 50;
constexpr int kLookForMs = 3000;

// The frame's share of the outer size; empty while no frame is known.
QSize frameExtra(const QWidget* window)
{
    return FrameGeometryKeeper::outerGeometry(window).size() - window->geometry().size();
}

bool frameKnown(const QWidget* window)
{
    const QSize extra = frameExtra(window);
    return extra.width() > 0 || extra.height() > 0;
}

} // namespace

QRect FrameGeometryKeeper::outerGeometry(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return frame.contains(inner) ? frame : inner;
}

FrameGeometryKeeper::FrameGeometryKeeper(QWidget* window)
    : QObject(window)
    , m_window(window)
    , m_outer(outerGeometry(window))
{
    setObjectName(QStringLiteral("FrameGeometryKeeper"));
    window->installEventFilter(this);
    m_looking.setInterval(kLookEveryMs);
    // On X11 the frame can reach the window without an event of its own (Qt
    // may first take the manager's frame half-built and learn the finished
    // one only later): the keeper also looks for it a few times a second for
    // a while.
    connect(&m_looking, &QTimer::timeout, this, [this] {
        if (m_lookingSince.hasExpired(kLookForMs))
            m_looking.stop();
        placeFrame();
    });
    m_lookingSince.start();
    m_looking.start();
}

QRect FrameGeometryKeeper::wanted(QWidget* window, const std::function<void(QRect&)>& change)
{
    auto* keeper = window->findChild<FrameGeometryKeeper*>(QString(), Qt::FindDirectChildrenOnly);
    if (!keeper && !frameKnown(window))
        keeper = new FrameGeometryKeeper(window);
    QRect outer = keeper ? keeper->m_outer : outerGeometry(window);
    change(outer);
    if (keeper)
        keeper->m_outer = outer;
    return outer;
}

void FrameGeometryKeeper::apply(QWidget* window, const QRect& outer)
{
    // move() places the frame; resize() sizes what lies inside it.
    window->move(outer.topLeft());
    window->resize(outer.size() - frameExtra(window));
}

void FrameGeometryKeeper::setOuterTop(QWidget* window, int top)
{
    apply(window, wanted(window, [top](QRect& outer) { outer.moveTop(top); }));
}

void FrameGeometryKeeper::setOuterLeft(QWidget* window, int left)
{
    apply(window, wanted(window, [left](QRect& outer) { outer.moveLeft(left); }));
}

void FrameGeometryKeeper::setOuterWidth(QWidget* window, int width)
{
    apply(window, wanted(window, [width](QRect& outer) { outer.setWidth(width); }));
    if (auto* keeper = window->findChild<FrameGeometryKeeper*>(QString(), Qt::FindDirectChildrenOnly))
        keeper->m_innerWidth = false;
}

void FrameGeometryKeeper::setOuterHeight(QWidget* window, int height)
{
    apply(window, wanted(window, [height](QRect& outer) { outer.setHeight(height); }));
    if (auto* keeper = window->findChild<FrameGeometryKeeper*>(QString(), Qt::FindDirectChildrenOnly))
        keeper->m_innerHeight = false;
}

void FrameGeometryKeeper::setInnerWidth(QWidget* window, int width)
{
    const int extra = frameExtra(window).width();
    apply(window, wanted(window, [width, extra](QRect& outer) { outer.setWidth(width + extra); }));
    if (auto* keeper = window->findChild<FrameGeometryKeeper*>(QString(), Qt::FindDirectChildrenOnly)) {
        keeper->m_innerWidth = true;
        keeper->m_inner.setWidth(width);
    }
}

void FrameGeometryKeeper::setInnerHeight(QWidget* window, int height)
{
    const int extra = frameExtra(window).height();
    apply(window, wanted(window, [height, extra](QRect& outer) { outer.setHeight(height + extra); }));
    if (auto* keeper = window->findChild<FrameGeometryKeeper*>(QString(), Qt::FindDirectChildrenOnly)) {
        keeper->m_innerHeight = true;
        keeper->m_inner.setHeight(height);
    }
}

QRect FrameGeometryKeeper::framedOuter() const
{
    QRect outer = m_outer;
    const QSize extra = frameExtra(m_window);
    if (m_innerWidth)
        outer.setWidth(m_inner.width() + extra.width());
    if (m_innerHeight)
        outer.setHeight(m_inner.height() + extra.height());
    return outer;
}

void FrameGeometryKeeper::placeFrame()
{
    if (!frameKnown(m_window))
        return;
    // A window manager may show a frame before it has finished it, and may
    // carry out the place or size asked for before the frame was known after
    // the ones asked for since: for a short while the frame is put in place
    // again each time its size changes, or when the window itself has the
    // outer place or size. A move or resize by the user does neither and so
    // is never undone.
    const QSize extra = frameExtra(m_window);
    const QRect outer = framedOuter();
    const bool stale = m_window->size() == outer.size() || m_window->geometry().topLeft() == outer.topLeft();
    if (extra != m_placedExtra || stale) {
        m_placedExtra = extra;
        if (!(m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
            apply(m_window, outer);
    }
    if (!m_settling) {
        m_settling = true;
        QTimer::singleShot(kSettleMs, this, [this] {
            m_window->removeEventFilter(this);
            deleteLater();
        });
    }
}

bool FrameGeometryKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            placeFrame();
            break;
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
