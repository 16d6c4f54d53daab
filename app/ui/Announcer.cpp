#include "app/ui/Announcer.h"

#include <QAccessible>
#include <QWidget>

void AccessibleEventAnnouncer::announce(QObject* source, const QString& text)
{
    if (!source || text.isEmpty())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(source, text);
    QAccessible::updateAccessibility(&announcement);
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
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(source);
    if (iface && iface->valueInterface()) {
        QAccessibleValueChangeEvent valueChange(source, iface->valueInterface()->currentValue());
        QAccessible::updateAccessibility(&valueChange);
    }
    QAccessibleEvent alert(source, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
#endif
}
