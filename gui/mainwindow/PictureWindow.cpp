/*
 * Shows an image in a scrollable dialog: the constructor nests a label in a scroll area, and each
 * showPicture call replaces picture, title and accessible name before sizing and raising the
 * window.
 */
#include "mainwindow/PictureWindow.h"

#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

PictureWindow::PictureWindow(QWidget* parent)
    : QDialog(parent)
    , m_scroll(new QScrollArea(this))
    , m_label(new QLabel)
{
    setObjectName(QStringLiteral("Picture_Window"));
    m_label->setObjectName(QStringLiteral("Picture_Label"));
    m_label->setAlignment(Qt::AlignCenter);
    m_scroll->setWidget(m_label);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setWidgetResizable(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
}

void PictureWindow::showPicture(const QImage& image, const QString& file, const QString& alternativeText)
{
    setWindowTitle(tr("Picture: %1").arg(file));
    // Full size: one pixel of the picture on one pixel of the screen.
    QPixmap pixmap = QPixmap::fromImage(image);
    // Must precede the size calculation below: at ratio 2, an 800 by 600 image measures 400 by
    // 300, making wanted 404 by 304.
    pixmap.setDevicePixelRatio(devicePixelRatioF());
    m_label->setPixmap(pixmap);
    m_label->setAccessibleName(alternativeText.isEmpty() ? file : alternativeText);
    QSize wanted = pixmap.deviceIndependentSize().toSize() + QSize(4, 4);
    // An available area of 1920 by 1080 caps the window at 1728 by 972; larger pictures scroll.
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen())
        wanted = wanted.boundedTo(screen->availableSize() * 9 / 10);
    resize(wanted.expandedTo(QSize(120, 80)));
    show();
    raise();
    activateWindow();
}
