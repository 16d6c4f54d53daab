/*
 * Answers accessibility queries about a widget from a filtered list of its direct children. Count,
 * child and index each rebuild that list, so an index holds only until a child is shown, hidden,
 * added or marked. The mark is a dynamic property on the child itself.
 */
#include "widgets/AccessibleContainer.h"

#include <QWidget>

namespace {
const char* const kKeptFrom = "trivoloKeptFromAssistiveTechnology";
}

AccessibleContainer::AccessibleContainer(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
}

void AccessibleContainer::keepFromAssistiveTechnology(QWidget* widget)
{
    widget->setProperty(kKeptFrom, true);
}

bool AccessibleContainer::isKeptFromAssistiveTechnology(const QWidget* widget)
{
    return widget->property(kKeptFrom).toBool();
}

QList<QWidget*> AccessibleContainer::reachableChildren() const
{
    QList<QWidget*> reachable;
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // isHidden looks at the child's own state, so one not hidden itself still counts while its
        // parent is off screen.
        if (!child || child->isWindow() || child->isHidden() || isKeptFromAssistiveTechnology(child))
            continue;
        reachable.append(child);
    }
    return reachable;
}

int AccessibleContainer::childCount() const
{
    return static_cast<int>(reachableChildren().size());
}

QAccessibleInterface* AccessibleContainer::child(int index) const
{
    const QList<QWidget*> reachable = reachableChildren();
    if (index < 0 || index >= reachable.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(reachable.at(index));
}

int AccessibleContainer::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    // An object that is no widget casts to null, which the list never holds, giving -1.
    auto* object = qobject_cast<QWidget*>(child->object());
    return static_cast<int>(reachableChildren().indexOf(object));
}
