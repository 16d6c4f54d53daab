/*
 * Draws a radio button with its number in a small outlined cap between the indicator and the
 * caption. Painting pads a copy of the caption with leading spaces and draws the cap over the gap,
 * so the stored text stays as set. Showing the choice refreshes the name and description that
 * assistive technology reads, from the same number and caption.
 */
#include "app/ui/AnswerChoice.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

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
    // A radio button's text takes a single "&" as a shortcut mark, so a literal one is stored
    // doubled.
    return shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

void AnswerChoice::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The caption moves right by the width of the cap; the control keeps its
    // place and size, so the layout rules are those of any choice.
    const QFontMetrics metrics = fontMetrics();
    const int cap = qMax(1, metrics.height() - 2);
    const int space = qMax(1, metrics.horizontalAdvance(u' '));
    // Rounds up so the gap is never narrower than the cap plus two spaces: cap 16 and space 5 give
    // (16 + 10 + 4) / 5 = 6 spaces, 30 pixels for the 26 needed.
    const int spaces = (cap + metrics.horizontalAdvance(u' ') * 2 + space - 1) / space;
    option.text = QString(spaces, u' ') + option.text;
    painter.drawControl(QStyle::CE_RadioButton, option);

    const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    const QRect box(contents.left() + 1, contents.center().y() - cap / 2, cap, cap);
    const QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset centres the one-pixel pen on whole pixels, which keeps the outline
    // sharp and inside the box.
    painter.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), cap / 5.0, cap / 5.0);
    QFont keyFont = font();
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
    // Counts from 'A', so 1 gives A and 5 gives E; numbers must start at 1.
    const QChar letter = QChar(u'A' + (m_number - 1));
    setAccessibleName(key + QStringLiteral(": ") + plainText());
    setAccessibleDescription(QStringLiteral("Press %1 or %2 to choose this answer").arg(key, letter));
}
