#include "widgets/RestrictedControl.h"

#include <QAction>
#include <QMenu>
#include <QVariant>
#include <QWidget>

namespace {

// Where the reason is kept, so a menu item's accessible description can
// give it (see AccessibleMenuItemReason).
const char* const kReasonProperty = "trivoloRestriction";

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
    item->setProperty(kReasonProperty, reason);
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
