#pragma once

#include <QString>

class QAction;
class QObject;
class QWidget;

// A control or menu item the administrator turned off (or a setting the
// administrator fixed): disabled, with the reason as its tooltip and as what
// assistive technology is told about it. An empty reason puts the control
// back as it was, enabled, with its own tooltip (given).
void restrictControl(QWidget* control, const QString& reason, const QString& ownToolTip = {});
void restrictMenuItem(QAction* item, const QString& reason);

// The reason a control or menu item carries; empty when it is not restricted.
QString restrictionOf(const QObject* control);
// Whether a control or menu item has been through the calls above, so may
// carry a reason.
bool isRestrictable(const QObject* control);
