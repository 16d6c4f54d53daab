#include "widgets/BlackText.h"

#include "util/ColourContrast.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace {

Rgb rgbOf(const QColor& colour)
{
    return { colour.red(), colour.green(), colour.blue() };
}

} // namespace

void setBlackText(QWidget* widget)
{
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        palette.setColor(group, QPalette::WindowText, Qt::black);
        palette.setColor(group, QPalette::Text, Qt::black);
        palette.setColor(group, QPalette::ButtonText, Qt::black);
    }
    // What the widget would sit on: its parent's background, or for a window
    // the desktop's.
    const QColor desktop = widget->parentWidget() ? widget->parentWidget()->palette().color(QPalette::Window)
                                                  : QApplication::palette(widget).color(QPalette::Window);
    const Rgb background = readableBackgroundFor(rgbOf(Qt::black), rgbOf(desktop));
    const bool ownBackground = background != rgbOf(desktop);
    if (ownBackground) {
        const QColor light(background.red, background.green, background.blue);
        // A button fills its background with the button colour, a text box
        // and a check mark's box with the base colour.
        for (const QPalette::ColorRole role : { QPalette::Window, QPalette::Button, QPalette::Base })
            palette.setColor(role, light);
    }
    if (widget->parentWidget())
        widget->setAutoFillBackground(ownBackground);
    widget->setPalette(palette);
}
