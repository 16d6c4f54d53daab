/*
 * Copies m_text into m_shown from index m_next, which moves on by two when a high surrogate has a
 * unit after it.
 */
#include "quiz/LetterReveal.h"

LetterReveal::LetterReveal(QString text)
    : m_text(std::move(text))
{
}

const QString& LetterReveal::step()
{
    if (done())
        return m_shown;
    m_shown += m_text.at(m_next);
    if (m_text.at(m_next).isHighSurrogate() && m_next + 1 < m_text.size())
        m_shown += m_text.at(++m_next);
    ++m_next;
    return m_shown;
}
