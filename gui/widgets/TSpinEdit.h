#pragma once

#include <QSpinBox>

// A number field with arrow buttons, as the settings dialog uses it. The
// arrows and the Up and Down keys step by 1 and stop at the range's bounds,
// and a value set from outside is brought into the range (QSpinBox's own
// behaviour).
//
// With the editor disabled the field refuses typed and pasted text: only
// the arrows and keys change it. With the editor enabled it takes digits,
// "+", "-" and the decimal separator, refusing anything else with a beep;
// its value is the whole number its text holds (the lower bound when it
// holds none), and leaving the field writes that value back, within range.
class TSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    TSpinEdit(QWidget* parent, bool editorEnabled);

    bool editorEnabled() const { return m_editorEnabled; }

    // Replaces the field's text as typing it would; text() reads it back,
    // and it may differ from value() until the field is left.
    void setText(const QString& text);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
    void fixup(QString& input) const override;
    void keyPressEvent(QKeyEvent* event) override;
    // Every step is one: Page Up, Page Down and a fast wheel included.
    void stepBy(int steps) override;

private:
    bool m_editorEnabled;
};
