#include "widgets/TMemo.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

TMemo::TMemo(QWidget* parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
}

void TMemo::setLines(const QStringList& lines)
{
    m_lines = lines;
    render();
}

void TMemo::addLine(const QString& line)
{
    m_lines.append(line);
    render();
}

void TMemo::clearLines()
{
    m_lines.clear();
    render();
}

void TMemo::setCentered(bool centered)
{
    m_centered = centered;
    render();
}

void TMemo::setWordWrap(bool wrap)
{
    setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

int TMemo::heightForLines(const QStringList& lines, int width) const
{
    QTextDocument measured;
    measured.setDefaultFont(font());
    measured.setDocumentMargin(document()->documentMargin());
    measured.setPlainText(lines.join(u'\n'));
    measured.setTextWidth(std::max(1, width - 2 * frameWidth()));
    return int(std::ceil(measured.size().height())) + 2 * frameWidth();
}

void TMemo::scrollToTop()
{
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void TMemo::setNamedByText(bool named)
{
    m_namedByText = named;
    updateName();
}

void TMemo::setTextAhead(const QStringList& lines)
{
    m_textAhead = lines;
    updateName();
}

void TMemo::updateName()
{
    if (!m_namedByText)
        return;
    // The blank spacer lines say nothing; the others are read as one text.
    QStringList spoken;
    for (const QString& line : m_textAhead.isEmpty() ? m_lines : m_textAhead) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            spoken.append(trimmed);
    }
    const QString name = spoken.join(u' ');
    if (name != accessibleName())
        setAccessibleName(name);
}

void TMemo::showEvent(QShowEvent* event)
{
    render();
    QTextEdit::showEvent(event);
}

void TMemo::render()
{
    updateName();
    // The hidden lists are never looked at: their document is not kept up
    // to date while they are hidden, which keeps a large bank's load cheap.
    if (isHidden() && !m_centered) {
        if (!document()->isEmpty())
            document()->clear();
        m_documentRendered = false;
        return;
    }
    if (m_documentRendered && m_renderedLines == m_lines && m_renderedCentered == m_centered)
        return;
    // Replaced in one edit, so the box never lays out an empty text in
    // between: a text that needs the scroll bar keeps it instead of dropping
    // and regaining it, which would repaint the whole window.
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(m_lines.join(u'\n'));
    if (m_centered) {
        cursor.select(QTextCursor::Document);
        QTextBlockFormat format;
        format.setAlignment(Qt::AlignHCenter);
        cursor.mergeBlockFormat(format);
    }
    cursor.endEditBlock();
    m_renderedLines = m_lines;
    m_renderedCentered = m_centered;
    m_documentRendered = true;
}
