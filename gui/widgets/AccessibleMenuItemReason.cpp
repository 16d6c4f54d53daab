/*
 * Describes a restrictable action to assistive technology as an item of the menu that shows it.
 * The factory function create picks such actions and pairs each with the first QMenu among its
 * associated objects. Later answers take caption, shortcut and enabled state from the action, and
 * position and focus from the menu. Either object may be destroyed while the interface lives, so
 * both sit in QPointers that are tested before use.
 */
#include "widgets/AccessibleMenuItemReason.h"

#include "widgets/RestrictedControl.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

AccessibleMenuItemReason::AccessibleMenuItemReason(QAction* action, QWidget* owner)
    : m_action(action)
    , m_owner(owner)
{
}

QAccessibleInterface* AccessibleMenuItemReason::create(const QString&, QObject* object)
{
    auto* action = qobject_cast<QAction*>(object);
    // A null result leaves the object to the other factories and to Qt's own handling.
    if (!action || !isRestrictable(action))
        return nullptr;
    for (QObject* shown : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(shown))
            return new AccessibleMenuItemReason(action, menu);
    }
    return nullptr;
}

bool AccessibleMenuItemReason::isValid() const
{
    return m_action && m_owner;
}

QObject* AccessibleMenuItemReason::object() const
{
    return m_action;
}

QWindow* AccessibleMenuItemReason::window() const
{
    return m_owner ? m_owner->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleMenuItemReason::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface* AccessibleMenuItemReason::parent() const
{
    return m_owner ? QAccessible::queryAccessibleInterface(m_owner.data()) : nullptr;
}

QAccessibleInterface* AccessibleMenuItemReason::child(int) const
{
    return nullptr;
}

int AccessibleMenuItemReason::childCount() const
{
    return 0;
}

int AccessibleMenuItemReason::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QString AccessibleMenuItemReason::text(QAccessible::Text kind) const
{
    if (!m_action)
        return {};
    switch (kind) {
    case QAccessible::Name: {
        // The caption without its access-key marks ("&&" is a real "&").
        QString name = m_action->text();
        // A doubled mark is parked as \x01 first, or the next step would remove it along with the
        // single ones: "&Save && Exit" becomes "&Save \x01 Exit", then "Save \x01 Exit", then
        // "Save & Exit".
        name.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        name.remove(u'&');
        name.replace(u'\x01', u'&');
        return name;
    }
    case QAccessible::Description:
        // Empty while the item is allowed, so a usable item gives no description.
        return restrictionOf(m_action);
    case QAccessible::Accelerator:
        return m_action->shortcut().toString(QKeySequence::NativeText);
    default:
        return {};
    }
}

void AccessibleMenuItemReason::setText(QAccessible::Text, const QString&)
{
}

QRect AccessibleMenuItemReason::rect() const
{
    auto* menu = qobject_cast<QMenu*>(m_owner.data());
    if (!m_action || !menu)
        return {};
    // The menu gives the item's place in its own coordinates, but accessible rectangles are in
    // screen coordinates, hence the mapping of the corner.
    const QRect local = menu->actionGeometry(m_action);
    return QRect(menu->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role AccessibleMenuItemReason::role() const
{
    return QAccessible::MenuItem;
}

QAccessible::State AccessibleMenuItemReason::state() const
{
    QAccessible::State state;
    if (!m_action || !m_owner)
        return state;
    state.focusable = true;
    state.invisible = !m_action->isVisible() || !m_owner->isVisible();
    state.disabled = !m_action->isEnabled();
    state.checkable = m_action->isCheckable();
    state.checked = m_action->isChecked();
    if (auto* menu = qobject_cast<QMenu*>(m_owner.data()))
        state.focused = menu->activeAction() == m_action;
    return state;
}

void* AccessibleMenuItemReason::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList AccessibleMenuItemReason::actionNames() const
{
    if (!m_action || !m_action->isEnabled())
        return {};
    return { pressAction() };
}

void AccessibleMenuItemReason::doAction(const QString& actionName)
{
    // Tested again here because the action may have been disabled or destroyed since actionNames
    // was asked.
    if (actionName != pressAction() || !m_action || !m_action->isEnabled())
        return;
    // The menu closes first because trigger runs directly connected slots before it returns, and
    // one that opens a modal dialog would do so with the menu still up.
    if (auto* menu = qobject_cast<QMenu*>(m_owner.data()))
        menu->hide();
    m_action->trigger();
}

QStringList AccessibleMenuItemReason::keyBindingsForAction(const QString&) const
{
    return {};
}
