#pragma once

#include "mainwindow/MainWindowControls.h"

#include <QObject>

class QKeyEvent;
class QWidget;
class QuestionPictureArea;
class QuizSession;

// The main window played from the keyboard. Enter and Space press the focused
// push button; Enter in the first-name box presses Start Quiz; while a quiz
// runs, Enter elsewhere presses the Next button. While a question is on show,
// 1 to 5 and A to E choose the answer in that place and the arrow keys move
// among the choices shown (a key that chooses nothing does nothing).
//
// One rule for keys that come while a question is being set up (the letter-by-
// letter reveal, the rest of the Next action) or at the start of a quiz:
// Enter, Space, the choice keys and the arrows are ignored, and a held key
// presses once; they never fall on the next question or on another button.
// Menu accelerators (Alt+F, Alt+H) and Tab work throughout. Where the quiz
// stands (running, setting up, a question's choices in view, which choices
// show an answer) the window's quiz session says.
//
// Focus is kept where a keyboard user expects it: when the focused control is
// disabled or hidden by the quiz (Next while a question is set up, a choice
// that goes), the focus goes to the Next button once it is usable, to Start
// Quiz at the end of a quiz, and meanwhile to the question number, never on
// to Exit. It is always drawn, and starts in the surname box.
class MainWindowKeyboard : public QObject {
    Q_OBJECT
public:
    // window is the main window, controls its controls, session its quiz and
    // picture its question's picture (P shows it full size); the session
    // outlives this part.
    MainWindowKeyboard(
        QWidget* window, const MainWindowControls& controls, const QuizSession& session, QuestionPictureArea& picture);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPress(QWidget* target, QKeyEvent* event);
    bool quizRunning() const;
    bool settingUp() const;
    bool questionOnShow() const;
    bool nextUsable() const;
    void choose(int number);
    void moveAmongChoices(int step);
    void parkFocus();
    void focusWhenUsable(QWidget* button);

    QWidget* m_window;
    const MainWindowControls m_controls;
    const QuizSession& m_session;
    QuestionPictureArea& m_picture;
    bool m_parkPending = false;
    bool m_parked = false;
    bool m_shown = false;
};
