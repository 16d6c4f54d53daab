/*
 * Keeps a finished quiz's review and the menu item in step: quizEnded fills the one and enables
 * the other, and forget undoes both. The signals connected in the constructor all lead to forget.
 * show passes the stored review to a window made on first use.
 */
#include "mainwindow/LastQuizReview.h"

#include "mainwindow/MainWindowControls.h"
#include "quiz/QuizSession.h"
#include "results/ReviewWindow.h"
#include "settings/QuizSettings.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

LastQuizReview::LastQuizReview(QWidget* window, const MainWindowControls& controls, const QuizSettings& settings)
    : QObject(window)
    , m_window(window)
    , m_surname(controls.Surname_Edit)
    , m_firstName(controls.First_Name_Edit)
    , m_settings(settings)
    , m_menuItem(controls.Review_Last_Quiz_Option)
{
    m_menuItem->setEnabled(false);
    connect(m_surname, &QLineEdit::textChanged, this, &LastQuizReview::forget);
    connect(m_firstName, &QLineEdit::textChanged, this, &LastQuizReview::forget);
    // Pressed, whether or not the start then succeeds: the last quiz is over.
    connect(controls.Start_Quiz_Button, &QPushButton::pressed, this, &LastQuizReview::forget);
    connect(&settings, &QuizSettings::changed, this, [this] {
        // Switching reviews back on restores nothing: the item stays disabled until the next
        // quizEnded.
        if (!allowed())
            forget();
    });
}

bool LastQuizReview::allowed() const
{
    return m_settings.reviewLastQuiz();
}

void LastQuizReview::quizEnded(const QuizSession& session)
{
    if (!allowed())
        return;
    m_review = reviewOf(session.askedQuestions(), session.quizState(), QLocale::system());
    m_menuItem->setEnabled(true);
}

void LastQuizReview::forget()
{
    m_review.reset();
    m_menuItem->setEnabled(false);
    // Null until the first show. The window is emptied as well as closed, because show uses it
    // again.
    if (m_reviewWindow) {
        m_reviewWindow->clearReview();
        m_reviewWindow->close();
    }
}

void LastQuizReview::show()
{
    if (!m_review)
        return;
    if (!m_reviewWindow) {
        m_reviewWindow = new ReviewWindow(m_window);
        m_reviewWindow->setWindowModality(Qt::WindowModal);
    }
    m_reviewWindow->setReview(*m_review);
    // These are still the names from the quiz's end, since a change to either box would have
    // dropped the review.
    m_reviewWindow->setCandidate(m_surname->text(), m_firstName->text());
    m_reviewWindow->open();
}
