#pragma once

#include <QAccessibleWidget>

// A hidden storage control as assistive technology would see it, were it ever
// asked for one directly: invisible, nameless, with no text, value or children,
// so nothing it holds (a bank line, the layout snapshot) can be read through it.
class AccessibleStorage : public QAccessibleWidget {
public:
    explicit AccessibleStorage(QWidget* widget);

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType) override { return nullptr; }
    QStringList actionNames() const override { return {}; }
};
