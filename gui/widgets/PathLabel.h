#pragma once

#include <QLabel>
#include <QStringList>

// A small label of file paths: each line cut in the middle to the label's
// width when it is too long, and all of them whole in the tooltip. The About
// box and the settings dialog show where the program's files are with it.
class PathLabel : public QLabel {
    Q_OBJECT
public:
    explicit PathLabel(QWidget* parent = nullptr);

    void setLines(const QStringList& lines);
    QStringList lines() const { return m_lines; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();

    QStringList m_lines;
};
