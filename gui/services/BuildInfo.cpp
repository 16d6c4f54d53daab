/*
 * Paints the program's picture in layers: a rounded tile with a vertical gradient, its border,
 * then a white question mark.
 */
#include "services/BuildInfo.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QPixmap BuildInfo::programPicture()
{
    // Drawn rather than loaded, so the program needs no picture file.
    constexpr int size = 128;
    QPixmap picture(size, size);
    // A new pixmap's contents are undefined, so the corners outside the tile need this.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient tile(0, 0, 0, size);
    tile.setColorAt(0, QColor(0x3a, 0x7b, 0xd5));
    tile.setColorAt(1, QColor(0x1b, 0x3f, 0x8b));
    QPainterPath outline;
    // The 6-pixel pen reaches 3 pixels beyond the outline, so an inset of 4 leaves 1 pixel clear.
    outline.addRoundedRect(QRectF(4, 4, size - 8, size - 8), 22, 22);
    painter.fillPath(outline, tile);
    painter.setPen(QPen(QColor(0xf5, 0xc2, 0x11), 6));
    painter.drawPath(outline);

    QFont font(QStringLiteral("Liberation Serif"));
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    font.setPixelSize(96);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("?"));
    return picture;
}
