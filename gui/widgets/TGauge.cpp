/*
 * Draws a bar filled in proportion to a bounded value, with the percentage written across it. The
 * setters check their input, store it and schedule a repaint; painting works everything out again
 * from the stored values. The maximum has to be raised before a progress above the old one is set,
 * or that progress is ignored.
 */
#include "widgets/TGauge.h"

#include "util/ColourContrast.h"

#include <QPainter>

namespace {

QColor readableTextColour(const QColor& under)
{
    const Rgb text = readableTextOn(Rgb { under.red(), under.green(), under.blue() });
    return QColor(text.red, text.green, text.blue);
}

} // namespace

TGauge::TGauge(QWidget* parent)
    : QWidget(parent)
{
}

void TGauge::setMaxValue(int value)
{
    if (value < m_minValue || value == m_maxValue)
        return;
    m_maxValue = value;
    // The progress is lowered directly, not through setProgress, so no progressChanged goes out
    // for it.
    if (m_progress > value)
        m_progress = value;
    update();
}

void TGauge::setProgress(int value)
{
    if (value < m_minValue || value > m_maxValue || value == m_progress)
        return;
    m_progress = value;
    update();
    emit progressChanged(value);
}

void TGauge::setForeColor(const QColor& color)
{
    if (color == m_foreColor)
        return;
    m_foreColor = color;
    update();
}

int TGauge::percentDone() const
{
    const qint64 range = static_cast<qint64>(m_maxValue) - m_minValue;
    if (range <= 0)
        return 0;
    // Widened to 64 bits because the product with 100 can overflow an int. 50 of 0..60 gives 5000
    // / 60 = 83.
    return static_cast<int>((static_cast<qint64>(m_progress) - m_minValue) * 100 / range);
}

QColor TGauge::textColourOnBar() const
{
    return readableTextColour(m_foreColor);
}

QColor TGauge::textColourOnBackground() const
{
    return readableTextColour(backgroundColour());
}

void TGauge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(rect(), backgroundColour());

    const QRect inner = rect().adjusted(1, 1, -1, -1);
    const qint64 range = static_cast<qint64>(m_maxValue) - m_minValue;
    // A widget 102 pixels wide has an inner width of 100, so 45 of 0..60 fills 100 * 45 / 60 = 75
    // pixels.
    const int filled
        = range <= 0 ? 0 : static_cast<int>(inner.width() * (static_cast<qint64>(m_progress) - m_minValue) / range);
    const QRect bar(inner.left(), inner.top(), filled, inner.height());
    painter.fillRect(bar, m_foreColor);

    painter.setPen(Qt::black);
    painter.drawRect(frame);

    // The text is written over both parts, each part in the colour that
    // reads on it, so it reads whatever the fill colour and wherever the
    // bar ends.
    const QString text = QString::number(percentDone()) + u'%';
    painter.setFont(font());
    // Both passes draw the same text in the same rectangle, so the glyphs line up where the clip
    // changes at the bar's end.
    painter.setClipRect(inner.adjusted(filled, 0, 0, 0));
    painter.setPen(textColourOnBackground());
    painter.drawText(inner, Qt::AlignCenter, text);
    painter.setClipRect(bar);
    painter.setPen(textColourOnBar());
    painter.drawText(inner, Qt::AlignCenter, text);
}
