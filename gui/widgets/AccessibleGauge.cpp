/*
 * Answers each query from the gauge widget and keeps no copy of its numbers. Clients reach the
 * range and the current value through the value interface that interface_cast hands out, while
 * text supplies the wording. What these two do not handle goes on to QAccessibleWidget.
 */
#include "widgets/AccessibleGauge.h"

#include "quiz/CountdownMilestones.h"
#include "widgets/TGauge.h"

AccessibleGauge::AccessibleGauge(TGauge* gauge)
    : QAccessibleWidget(gauge, QAccessible::ProgressBar)
{
}

TGauge* AccessibleGauge::gauge() const
{
    // The cast holds because the constructor accepts nothing but a TGauge.
    return static_cast<TGauge*>(widget());
}

QString AccessibleGauge::text(QAccessible::Text kind) const
{
    switch (kind) {
    case QAccessible::Name:
        if (widget()->accessibleName().isEmpty())
            //: Screen reader's name of the countdown bar
            return tr("Time left");
        break;
    case QAccessible::Value:
        return secondsLeftText(gauge()->progress());
    default:
        break;
    }
    return QAccessibleWidget::text(kind);
}

void* AccessibleGauge::interface_cast(QAccessible::InterfaceType type)
{
    // Callers cast the void pointer straight back to QAccessibleValueInterface, so it must point
    // at that base; plain this could point at another one.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant AccessibleGauge::currentValue() const
{
    return gauge()->progress();
}

void AccessibleGauge::setCurrentValue(const QVariant&)
{
    // The countdown alone sets the seconds left.
}

QVariant AccessibleGauge::maximumValue() const
{
    return gauge()->maxValue();
}

QVariant AccessibleGauge::minimumValue() const
{
    return gauge()->minValue();
}

QVariant AccessibleGauge::minimumStepSize() const
{
    return 1;
}
