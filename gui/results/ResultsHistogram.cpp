/*
 * Draws how many quizzes fell into each verdict band, by plain painting. setFigures keeps a copy
 * and asks for a repaint; paintEvent then works everything out from the widget's current size,
 * font and palette, so the same code serves the screen and a picture for paper.
 */
#include "results/ResultsHistogram.h"

#include <QPainter>
#include <QPalette>

ResultsHistogram::ResultsHistogram(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void ResultsHistogram::setFigures(const ResultsFigures& figures)
{
    m_figures = figures;
    update();
}

// A band ends one below the floor of the band above it: with floors 30 and then 0, the second
// reads "0-29". Band 0 has none above and is answered first, which keeps the index band - 1 in
// range.
QString ResultsHistogram::bandLabel(int band)
{
    if (band == 0)
        return QStringLiteral("100");
    const int from = kVerdictBandFloors[band];
    const int to = kVerdictBandFloors[band - 1] - 1;
    return QStringLiteral("%1-%2").arg(from).arg(to);
}

QSize ResultsHistogram::sizeHint() const
{
    return { 360, 8 * fontMetrics().height() };
}

QSize ResultsHistogram::minimumSizeHint() const
{
    return { 6 * fontMetrics().horizontalAdvance(QStringLiteral("00-00 ")), 5 * fontMetrics().height() };
}

void ResultsHistogram::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    const QRect area = rect().adjusted(4, line + 2, -4, -(line + 4));
    int largest = 0;
    for (const int count : m_figures.inBand)
        largest = qMax(largest, count);

    const int slot = area.width() / kVerdictBands;
    const QColor bar = palette().color(QPalette::Highlight);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(area.left(), area.bottom(), area.right(), area.bottom());
    for (int i = 0; i < kVerdictBands; ++i) {
        // Lowest band on the left.
        const int band = kVerdictBands - 1 - i;
        const int count = m_figures.inBand[static_cast<std::size_t>(band)];
        // Scaled to the fullest band: 100 pixels high with a largest count of 8, a count of 2
        // gives 25. With no quizzes the division is skipped.
        const int height = largest == 0 ? 0 : static_cast<int>(qint64(area.height()) * count / largest);
        const QRect column(area.left() + i * slot, area.top(), slot, area.height());
        // A slot of 60 pixels leaves 10 free on each side of a bar 40 wide.
        const QRect filled(column.left() + slot / 6, area.bottom() - height, slot - slot / 3, height);
        painter.fillRect(filled, bar);
        painter.drawText(
            QRect(column.left(), filled.top() - line - 1, slot, line), Qt::AlignCenter, QString::number(count));
        painter.drawText(QRect(column.left(), area.bottom() + 2, slot, line), Qt::AlignCenter, bandLabel(band));
    }
}
