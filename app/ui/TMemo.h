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

    // Brings the view back to the first line.
    void scrollToTop();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void render();

    QStringList m_lines;
    bool m_centered = false;
};
