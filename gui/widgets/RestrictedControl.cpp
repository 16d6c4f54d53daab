#include "widgets/RestrictedControl.h"

#include "widgets/AccessibleMenuItemReason.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QVariant>
#include <QWidget>

namespace {

// Where the reason is kept, so a menu item's accessible description can
// give it (see AccessibleMenuItemReason).
const char* const kReasonProperty = "trivoloRestriction";

void installFactoryOnce()
{
    static const bool installed = [] {
        QAccessible::installFactory(&AccessibleMenuItemReason::create);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

void restrictControl(QWidget* control, const QString& reason, const QString& ownToolTip)
{
    control->setProperty(kReasonProperty, reason);
    control->setEnabled(reason.isEmpty());
    control->setToolTip(reason.isEmpty() ? ownToolTip : reason);
    control->setAccessibleDescription(reason);
}

void restrictMenuItem(QAction* item, const QString& reason)
{
    installFactoryOnce();
    const bool first = !isRestrictable(item);
    item->setProperty(kReasonProperty, reason);
    // An interface made before the item was marked (a screen reader already
    // running) is dropped, so the next question builds the one that gives
    // the reason.
    if (first) {
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(item);
            made && dynamic_cast<AccessibleMenuItemReason*>(made) == nullptr)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    item->setEnabled(reason.isEmpty());
    // A menu shows an item's tooltip only when it is told to; the menu's
    // other items have none and so show none.
    item->setToolTip(reason);
    item->setStatusTip(reason);
    item->setWhatsThis(reason);
    for (QObject* menu : item->associatedObjects()) {
        if (auto* shown = qobject_cast<QMenu*>(menu))
            shown->setToolTipsVisible(true);
    }
}

QString restrictionOf(const QObject* control)
{
    return control ? control->property(kReasonProperty).toString() : QString();
}

bool isRestrictable(const QObject* control)
{
    return control && control->property(kReasonProperty).isValid();
}
