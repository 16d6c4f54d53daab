#include "widgets/AnswerChoice.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// The cap's side: the caption's line height, less a little air.
int capSide(const QFontMetrics& metrics)
{
    return qMax(1, metrics.height() - 2);
}

} // namespace

AnswerChoice::AnswerChoice(int number, const QString& text, QWidget* parent)
    : QRadioButton(text, parent)
    , m_number(number)
{
}

QString AnswerChoice::keyLabel() const
{
    return QString::number(m_number);
}

QString AnswerChoice::plainText() const
{
    QString shown = text();
    return shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

QFont AnswerChoice::captionFont() const
{
    const QFont base = font();
    const int rowHeight = height();
    if (m_fittedHeight == rowHeight && m_fittedFor == base)
        return m_fitted;
    QFont fitted = base;
    if (rowHeight > 0 && !captionFits(base, rowHeight)) {
        // The ink grows about in proportion with the pixel size: the first
        // guess is close, and the steps from it make sure.
        const int pixels = base.pixelSize() > 0 ? base.pixelSize() : QFontInfo(base).pixelSize();
        const int lineHeight = QFontMetrics(base).height();
        int size = qBound(1, pixels * rowHeight / qMax(1, lineHeight), pixels - 1);
        fitted.setPixelSize(size);
        while (size > 1 && !captionFits(fitted, rowHeight))
            fitted.setPixelSize(--size);
        // The guess may have been too small by a size or two.
        QFont larger = fitted;
        larger.setPixelSize(size + 1);
        while (size + 1 < pixels && captionFits(larger, rowHeight)) {
            fitted = larger;
            larger.setPixelSize(++size + 1);
        }
    }
    m_fittedFor = base;
    m_fittedHeight = rowHeight;
    m_fitted = fitted;
    return fitted;
}

bool AnswerChoice::captionFits(const QFont& font, int rowHeight)
{
    // The style centres the caption's line in the row. The line's ascent and
    // descent do not always hold the ink (a bold "g" reaches below the
    // descent), so the ink of the letters that reach furthest up and down
    // is measured, and kept half a pixel clear of the row's edges, where the
    // smoothing of its edges would be cut.
    static const QString reaching = QStringLiteral("\u00C5\u00C9Mbdfhklgjpqy()|");
    const QFontMetricsF metrics(font);
    if (metrics.height() > rowHeight)
        return false;
    const qreal baseline = (rowHeight - metrics.height()) / 2 + metrics.ascent();
    const QRectF ink = metrics.tightBoundingRect(reaching);
    return baseline + ink.top() >= 0.5 && baseline + ink.bottom() <= rowHeight - 0.5;
}

void AnswerChoice::initDrawnOption(QStyleOptionButton* option) const
{
    initStyleOption(option);
    const QFontMetrics metrics(captionFont());
    option->fontMetrics = metrics;
    // The caption moves right by the width of the cap; the control keeps its
    // place and size, so the layout rules are those of any choice.
    const int cap = capSide(metrics);
    const int space = qMax(1, metrics.horizontalAdvance(u' '));
    const int spaces = (cap + space * 2 + space - 1) / space;
    option->text = QString(spaces, u' ') + option->text;
}

bool AnswerChoice::hitButton(const QPoint& pos) const
{
    // The row from its left edge to the end of the caption as drawn, its
    // whole height: the button, the gap after it, the cap and every letter.
    QStyleOptionButton option;
    initDrawnOption(&option);
    const QRect drawn = style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, this);
    return QRect(0, 0, drawn.right() + 1, height()).contains(pos);
}

void AnswerChoice::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setFont(captionFont());
    QStyleOptionButton option;
    initDrawnOption(&option);
    painter.drawControl(QStyle::CE_RadioButton, option);

    const int cap = capSide(option.fontMetrics);
    const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    const QRect box(contents.left() + 1, contents.center().y() - cap / 2, cap, cap);
    const QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), cap / 5.0, cap / 5.0);
    QFont keyFont = captionFont();
    keyFont.setPixelSize(qMax(1, cap * 3 / 4));
    painter.setFont(keyFont);
    painter.drawText(box, Qt::AlignCenter, keyLabel());
}

void AnswerChoice::showEvent(QShowEvent* event)
{
    // The caption is set while the choice is hidden; it is named when shown.
    updateAccessibleText();
    QRadioButton::showEvent(event);
}

void AnswerChoice::updateAccessibleText()
{
    const QString key = keyLabel();
    const QChar letter = QChar(u'A' + (m_number - 1));
    //: Screen reader's name of an answer choice: %1 is its key (1 to 5), %2 the answer
    setAccessibleName(tr("%1: %2").arg(key, plainText()));
    //: Screen reader's description of an answer choice: %1 is its number key, %2 its letter key
    setAccessibleDescription(tr("Press %1 or %2 to choose this answer").arg(key, letter));
}
