#pragma once

#include <QFont>
#include <QRadioButton>

class QStyleOptionButton;

// One of the five answer choices of the main window. The choice with number k
// (1 to 5) is chosen by the key k or by the k-th letter (A to E), and shows
// that key in a small key cap before its caption; the caption itself (the
// answer, or "RadioButtonk" at rest) is stored and laid out as for any radio
// button. While shown it tells assistive technology its key as well.
//
// A click anywhere on the row as far as it is drawn (the round button, the
// key cap, the caption) chooses it. The caption is drawn whole: where the
// choice's font is taller than its row (the design layout's 19-pixel font in
// a 17-pixel row, and every scale of it), the caption is drawn in the largest
// size of that font that fits the row.
class AnswerChoice : public QRadioButton {
    Q_OBJECT
public:
    AnswerChoice(int number, const QString& text, QWidget* parent = nullptr);

    int number() const { return m_number; }
    // "1", "2", ...: the key shown in the cap.
    QString keyLabel() const;
    // The caption as the candidate reads it ("&&" shown as "&").
    QString plainText() const;

    // The font the caption is drawn in: font(), or the largest smaller size
    // of it whose letters fit the row's height.
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    // The button as it is drawn: in the caption font, the caption moved right
    // by the width of the key cap.
    void initDrawnOption(QStyleOptionButton* option) const;
    void updateAccessibleText();
    // True when the caption, in font, is drawn whole in a row that high.
    static bool captionFits(const QFont& font, int rowHeight);

    int m_number;
    // captionFont() for the font and height it was last worked out for.
    mutable QFont m_fittedFor;
    mutable int m_fittedHeight = -1;
    mutable QFont m_fitted;
};
