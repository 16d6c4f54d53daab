#pragma once

#include "quiz/QuizReview.h"
#include "results/ReviewWindow.h"

#include <QObject>
#include <QPointer>
#include <optional>

class QAction;
class QuizSession;
class QuizSettings;
class QLineEdit;
class QWidget;
struct MainWindowControls;

// The review of the last quiz, kept in memory for the candidate who has just
// finished it and written nowhere. It is forgotten, and File > Review Last
// Quiz disabled, as soon as either name box changes or Start Quiz is pressed,
// so the next candidate at the same desk cannot read the right answers.
// The settings can switch the review off (exam rooms, by the settings file):
// then nothing is kept and the menu item stays disabled.
class LastQuizReview : public QObject {
    Q_OBJECT
public:
    // window is the main window, the review window's parent; controls are
    // its name boxes, Start Quiz and File > Review Last Quiz.
    LastQuizReview(QWidget* window, const MainWindowControls& controls, const QuizSettings& settings);

    bool allowed() const;

    bool available() const { return m_review.has_value(); }
    const std::optional<QuizReview>& review() const { return m_review; }

    // The quiz of the session has ended and its verdict box has closed.
    void quizEnded(const QuizSession& session);
    void forget();

    // Opens the review window (window-modal); it is kept for the next time.
    void show();
    ReviewWindow* window() const { return m_reviewWindow; }

private:
    QWidget* m_window;
    QLineEdit* m_surname;
    QLineEdit* m_firstName;
    const QuizSettings& m_settings;
    QAction* m_menuItem;
    QPointer<ReviewWindow> m_reviewWindow;
    std::optional<QuizReview> m_review;
};
