#pragma once

#include <QStringList>
#include <QTextEdit>

// A multi-line text box addressed by lines, as the program uses it: the
// question area (centred, word-wrapped) and the hidden lists that hold a
// loaded bank. An empty box has no lines; each added line is one more entry,
// an empty one included.
class TMemo : public QTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);

    const QStringList& lines() const { return m_lines; }
    qsizetype lineCount() const { return m_lines.size(); }
    QString line(qsizetype index) const { return m_lines.value(index); }

    void setLines(const QStringList& lines);
    void addLine(const QString& line);
    void clearLines();

    // Centres every line (the question area).
    void setCentered(bool centered);
    void setWordWrap(bool wrap);

    // The height the box needs to show lines whole, word-wrapped at width
    // (the box's own font, margin and frame).
    int heightForLines(const QStringList& lines, int width) const;

    // Brings the view back to the first line.
    void scrollToTop();

    // For the question area: assistive technology reads the box's whole text
    // as its name. While a text is revealed letter by letter, the text ahead
    // (the lines the box will hold once the reveal ends) is read instead of
    // the partial line; pass {} when the reveal has ended.
    void setNamedByText(bool named);
    void setTextAhead(const QStringList& lines);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void render();
    void updateName();

    QStringList m_lines;
    QStringList m_textAhead;
    // What the document shows now, so that a render with nothing new (the
    // one at each show) leaves it, and its layout, as they are.
    QStringList m_renderedLines;
    bool m_renderedCentered = false;
    bool m_documentRendered = false;
    bool m_centered = false;
    bool m_namedByText = false;
};
