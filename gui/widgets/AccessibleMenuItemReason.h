#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QWidget;

// What assistive technology is told about a menu item the administrator may
// turn off (see RestrictedControl): its caption, its shortcut and whether it
// can be used, as for any menu item, and the reason it is off as its
// description, which Qt's own menu items do not give.
class AccessibleMenuItemReason : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleMenuItemReason(QAction* action, QWidget* owner);

    // The interface for object when it is a menu item marked with a
    // reason; else nullptr (for QAccessible::installFactory).
    static QAccessibleInterface* create(const QString& className, QObject* object);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QPointer<QAction> m_action;
    QPointer<QWidget> m_owner;
};
