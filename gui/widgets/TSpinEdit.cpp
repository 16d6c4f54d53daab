#include "widgets/TSpinEdit.h"

#include "settings/SettingsRules.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

namespace {

QChar decimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.front();
}

bool allNumberEntryCharacters(const QString& text)
{
    const QChar separator = decimalSeparator();
    for (const QChar c : text)
        if (!isNumberEntryCharacter(c, separator))
            return false;
    return true;
}

} // namespace

TSpinEdit::TSpinEdit(QWidget* parent, bool editorEnabled)
    : QSpinBox(parent)
    , m_editorEnabled(editorEnabled)
{
    // A read-only editor still shows the value and steps with the arrows and
    // keys; it only takes no typing, pasting or dropping.
    lineEdit()->setReadOnly(!editorEnabled);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

void TSpinEdit::setText(const QString& text)
{
    lineEdit()->selectAll();
    lineEdit()->insert(text);
}

QValidator::State TSpinEdit::validate(QString& input, int& pos) const
{
    if (!m_editorEnabled)
        return QSpinBox::validate(input, pos);
    // Any mix of the accepted characters stands as typed ("12.5", "-", "");
    // it reads as a number or as the lower bound, see valueFromText.
    return allNumberEntryCharacters(input) ? QValidator::Acceptable : QValidator::Invalid;
}

int TSpinEdit::valueFromText(const QString& text) const
{
    if (!m_editorEnabled)
        return QSpinBox::valueFromText(text);
    return numberFieldValue(text, minimum(), maximum());
}

void TSpinEdit::fixup(QString& input) const
{
    if (!m_editorEnabled)
        QSpinBox::fixup(input);
}

void TSpinEdit::keyPressEvent(QKeyEvent* event)
{
    if (m_editorEnabled && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QString typed = event->text();
        if (!typed.isEmpty() && typed.front().isPrint() && !allNumberEntryCharacters(typed)) {
            QApplication::beep();
            event->accept();
            return;
        }
    }
    QSpinBox::keyPressEvent(event);
}

void TSpinEdit::stepBy(int steps)
{
    QSpinBox::stepBy(steps > 0 ? 1 : steps < 0 ? -1 : 0);
}
