/*
 * Shows a picture or a message, since setting one clears the other, and nothing after
 * clearPicture. The scaled copy is made in paintEvent when first needed and dropped by the setters
 * and by a resize, so repaints in between reuse it.
 */
#include "widgets/PictureView.h"

#include <QMouseEvent>
#include <QPainter>

PictureView::PictureView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Question_Picture"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureView::setPicture(const QImage& image, const QString& alternativeText)
{
    m_image = image;
    m_problem.clear();
    // Dropped by hand because paintEvent compares sizes only: a new picture of the same
    // proportions would otherwise be drawn from the old copy.
    m_scaled = QImage();
    setAccessibleName(alternativeText);
    //: Screen reader's description of a question's picture; P is the key that opens it full size
    setAccessibleDescription(tr("Click the picture or press P to see it full size."));
    setToolTip(alternativeText);
    setCursor(Qt::PointingHandCursor);
    update();
}

void PictureView::setProblem(const QString& text)
{
    m_image = QImage();
    m_scaled = QImage();
    m_problem = text;
    setAccessibleName(text);
    setAccessibleDescription(QString());
    setToolTip(QString());
    unsetCursor();
    update();
}

void PictureView::clearPicture()
{
    m_image = QImage();
    m_scaled = QImage();
    m_problem.clear();
    setAccessibleName(QString());
    setToolTip(QString());
    unsetCursor();
    update();
}

QRect PictureView::pictureRect() const
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return {};
    // A 400 by 300 image in a 200 by 200 widget is fitted to 200 by 150 and placed at (0, 25).
    const QSize fitted = m_image.size().scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_image.isNull()) {
        const QRect target = pictureRect();
        const qreal ratio = devicePixelRatioF();
        const QSize pixels = (QSizeF(target.size()) * ratio).toSize();
        // Compared in device pixels, so a change of screen density also rebuilds the copy: a 200
        // by 150 target at ratio 1.5 needs 300 by 225.
        if (m_scaled.size() != pixels) {
            // The target already has the right proportions; keeping them again here could round to
            // another size, which would never match and so be rescaled on every paint.
            m_scaled = m_image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            m_scaled.setDevicePixelRatio(ratio);
        }
        painter.drawImage(target.topLeft(), m_scaled);
        return;
    }
    if (!m_problem.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_problem);
    }
}

void PictureView::mouseReleaseEvent(QMouseEvent* event)
{
    // A press dragged off the widget before release does not count as a click.
    if (event->button() == Qt::LeftButton && !m_image.isNull() && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void PictureView::resizeEvent(QResizeEvent* event)
{
    m_scaled = QImage();
    QWidget::resizeEvent(event);
}
