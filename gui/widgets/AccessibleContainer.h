#pragma once

#include <QAccessibleWidget>

// What assistive technology sees of a window's area or panel: its child
// controls that are shown, and none that is kept from it (hidden storage: the
// layout snapshot, the bank's lists, the sound player). A choice or frame that
// is hidden for now is left out until it is shown again, so nothing that is
// not on screen is announced.
class AccessibleContainer : public QAccessibleWidget {
public:
    explicit AccessibleContainer(QWidget* widget, QAccessible::Role role = QAccessible::Client);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // Marks a control as storage: never part of the tree, whatever it holds.
    static void keepFromAssistiveTechnology(QWidget* widget);
    static bool isKeptFromAssistiveTechnology(const QWidget* widget);

private:
    QList<QWidget*> reachableChildren() const;
};
