#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>

class TGauge;

// The countdown bar as assistive technology sees it: a progress bar named
// "Time left" whose value is the number of seconds left, read whenever asked.
// The bar itself sends no event as the seconds pass; the milestones are
// announced by the main window (see MainWindowAccessibility).
class AccessibleGauge : public QAccessibleWidget, public QAccessibleValueInterface {
    Q_DECLARE_TR_FUNCTIONS(AccessibleGauge)

public:
    explicit AccessibleGauge(TGauge* gauge);

    QString text(QAccessible::Text kind) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    TGauge* gauge() const;
};
