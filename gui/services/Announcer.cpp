#include "services/Announcer.h"

#include <QAccessible>
#include <QWidget>

AccessibleEventAnnouncer::AccessibleEventAnnouncer(EventSink send)
    : m_send(std::move(send))
{
}

void AccessibleEventAnnouncer::announce(QObject* source, const QString& text)
{
    if (!source || text.isEmpty())
        return;
    const auto deliver = [this](QAccessibleEvent* event) {
        if (m_send)
            m_send(event);
        else
            QAccessible::updateAccessibility(event);
    };
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(source, text);
    deliver(&announcement);
#else
    // A screen reader that follows the source hears its new description; one
    // that reads values hears the value at this moment, and only at this
    // moment, since the value changes in silence otherwise.
    if (auto* widget = qobject_cast<QWidget*>(source)) {
        // The same message twice in a row (time up on two questions) is a
        // change all the same.
        if (widget->accessibleDescription() == text)
            widget->setAccessibleDescription(QString());
        widget->setAccessibleDescription(text);
    }
    if (!m_send && !QAccessible::isActive())
        return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(source);
    if (iface && iface->valueInterface()) {
        QAccessibleValueChangeEvent valueChange(source, iface->valueInterface()->currentValue());
        deliver(&valueChange);
    }
    QAccessibleEvent alert(source, QAccessible::Alert);
    deliver(&alert);
#endif
}
