/*
 * Keeps the full lines apart from the text on show, so every resize cuts afresh from the originals
 * and widening the label brings hidden parts back.
 */
#include "widgets/PathLabel.h"

#include <QFontMetrics>

PathLabel::PathLabel(QWidget* parent)
    : QLabel(parent)
{
    // Keeps characters in a path from being read as rich text.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PathLabel::setLines(const QStringList& lines)
{
    m_lines = lines;
    setToolTip(lines.join(u'\n'));
    render();
}

void PathLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    render();
}

void PathLabel::render()
{
    const QFontMetrics metrics(font());
    QStringList shown;
    for (const QString& line : m_lines)
        shown << metrics.elidedText(line, Qt::ElideMiddle, width());
    setText(shown.join(u'\n'));
}
