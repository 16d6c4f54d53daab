/*
 * Reports the widget as invisible and offscreen whatever its real state, without consulting it.
 */
#include "widgets/AccessibleStorage.h"

AccessibleStorage::AccessibleStorage(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Client)
{
}

QAccessible::State AccessibleStorage::state() const
{
    QAccessible::State state;
    state.invisible = true;
    state.offscreen = true;
    return state;
}
