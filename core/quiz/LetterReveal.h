#pragma once

#include <QString>

// A question's text revealed letter by letter, as the quiz shows it: each
// step shows one more letter, and a letter outside the basic plane is one
// letter, not two halves. The main window's question area and the editor's
// Try Question both step through it.
class LetterReveal {
public:
    explicit LetterReveal(QString text);

    const QString& text() const { return m_text; }
    // The text shown so far.
    const QString& shown() const { return m_shown; }
    bool done() const { return m_next >= m_text.size(); }
    // Shows one more letter (nothing once done) and returns the text shown.
    const QString& step();

private:
    QString m_text;
    QString m_shown;
    qsizetype m_next = 0;
};
