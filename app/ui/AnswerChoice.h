#pragma once

#include <QRadioButton>

// One of the five answer choices of the main window. The choice with number k
// (1 to 5) is chosen by the key k or by the k-th letter (A to E), and shows
// that key in a small key cap before its caption; the caption itself (the
// answer, or "RadioButtonk" at rest) is stored and laid out as for any radio
// button. While shown it tells assistive technology its key as well.
class AnswerChoice : public QRadioButton {
    Q_OBJECT
public:
    AnswerChoice(int number, const QString& text, QWidget* parent = nullptr);

    int number() const { return m_number; }
    // "1", "2", ...: the key shown in the cap.
    QString keyLabel() const;
    // The caption as the candidate reads it ("&&" shown as "&").
    QString plainText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void updateAccessibleText();

    int m_number;
};
