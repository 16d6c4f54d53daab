#include "mainwindow/MainWindowKeyboard.h"

#include "mainwindow/QuestionPictureArea.h"
#include "program/RunningAction.h"
#include "quiz/QuizSession.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

// 1 to 5 and A to E choose the answer in that place; 0 for any other key.
int choiceNumber(int key)
{
    if (key >= Qt::Key_1 && key <= Qt::Key_5)
        return key - Qt::Key_1 + 1;
    if (key >= Qt::Key_A && key <= Qt::Key_E)
        return key - Qt::Key_A + 1;
    return 0;
}

int arrowStep(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        return -1;
    case Qt::Key_Down:
    case Qt::Key_Right:
        return 1;
    default:
        return 0;
    }
}

} // namespace

MainWindowKeyboard::MainWindowKeyboard(
    QWidget* window, const MainWindowControls& controls, const QuizSession& session, QuestionPictureArea& picture)
    : QObject(window)
    , m_window(window)
    , m_controls(controls)
    , m_session(session)
    , m_picture(picture)
{
    window->installEventFilter(this);
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isWindow())
            widget->installEventFilter(this);
    }
    // The focus is drawn from the start, not only after the first Tab.
    window->setAttribute(Qt::WA_KeyboardFocusChange);
}

bool MainWindowKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        // A key travels up from the focused control to its parents; it is
        // judged once, where it arrives.
        QWidget* focused = m_window->focusWidget();
        if (widget != (focused ? focused : m_window))
            return false;
        return keyPress(widget, static_cast<QKeyEvent*>(event));
    }
    case QEvent::FocusOut:
        // Qt hands the focus on along the tab order when the focused control
        // is disabled or hidden; during a quiz that would be Exit.
        if ((!widget->isEnabled() || widget->isHidden()) && !m_parkPending) {
            m_parkPending = true;
            QMetaObject::invokeMethod(this, &MainWindowKeyboard::parkFocus, Qt::QueuedConnection);
        }
        return false;
    case QEvent::Show:
        // A candidate starts by typing a name.
        if (widget == m_window && !m_shown) {
            m_shown = true;
            m_controls.Surname_Edit->setFocus(Qt::OtherFocusReason);
        }
        return false;
    case QEvent::EnabledChange:
        if (widget->isEnabled()
            && (widget == m_controls.Next_Question_Button || widget == m_controls.Start_Quiz_Button))
            focusWhenUsable(widget);
        return false;
    default:
        return false;
    }
}

bool MainWindowKeyboard::keyPress(QWidget* target, QKeyEvent* event)
{
    // Alt and Ctrl combinations go on to the menus and the window.
    if ((event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier)
        return false;
    if (target->window() != m_window || qobject_cast<QMenuBar*>(target))
        return false;
    const int key = event->key();
    // P shows the question's picture full size, wherever the focus is.
    if (key == Qt::Key_P && m_picture.showFullSize())
        return true;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool space = key == Qt::Key_Space;
    const int number = choiceNumber(key);
    const int step = arrowStep(key);
    if (!enter && !space && number == 0 && step == 0)
        return false;

    if (settingUp())
        return true;

    if (space) {
        // The focused button or choice takes Space as Qt does (a button goes
        // down on the press and acts on the release); in a name box it is a
        // blank.
        return false;
    }

    if (enter) {
        if (event->isAutoRepeat())
            return true;
        if (auto* button = qobject_cast<QPushButton*>(target)) {
            if (button->isEnabled())
                button->click();
            return true;
        }
        if (target == m_controls.First_Name_Edit) {
            if (!quizRunning())
                m_controls.Start_Quiz_Button->click();
            // A quiz that started goes on from its Next button.
            if (nextUsable())
                m_controls.Next_Question_Button->setFocus(Qt::OtherFocusReason);
            return true;
        }
        QPushButton* next = m_controls.Next_Question_Button;
        if (nextUsable()) {
            // The focus follows the action, so the next Enter or Space goes on.
            next->setFocus(Qt::OtherFocusReason);
            next->click();
            return true;
        }
        return false;
    }

    if (!questionOnShow())
        return false;
    if (number > 0)
        choose(number);
    else
        moveAmongChoices(step);
    return true;
}

bool MainWindowKeyboard::quizRunning() const
{
    return m_session.phase() != QuizSession::Phase::Waiting;
}

bool MainWindowKeyboard::settingUp() const
{
    // A question is set up while it is revealed; a start is set up while its
    // action runs and the quiz has not opened yet.
    const QuizSession::Phase phase = m_session.phase();
    return phase == QuizSession::Phase::Revealing
        || (phase == QuizSession::Phase::Waiting && RunningAction::anyRunning());
}

bool MainWindowKeyboard::questionOnShow() const
{
    return m_session.phase() == QuizSession::Phase::Answering;
}

bool MainWindowKeyboard::nextUsable() const
{
    const QuizSession::Phase phase = m_session.phase();
    return phase == QuizSession::Phase::Introduction || phase == QuizSession::Phase::Answering;
}

void MainWindowKeyboard::choose(int number)
{
    QRadioButton* choice = m_controls.answerChoice(number);
    if (!choice || !m_session.shownPlaces().contains(number))
        return;
    choice->setFocus(Qt::ShortcutFocusReason);
    choice->click();
}

void MainWindowKeyboard::moveAmongChoices(int step)
{
    const QList<int> shown = m_session.shownPlaces();
    int current = -1;
    for (int i = 0; i < shown.size(); ++i) {
        QRadioButton* choice = m_controls.answerChoice(shown.at(i));
        if (choice->isChecked() || (current < 0 && choice->hasFocus()))
            current = i;
    }
    if (shown.isEmpty())
        return;
    const int count = static_cast<int>(shown.size());
    const int index = current < 0 ? (step > 0 ? 0 : count - 1) : ((current + step) % count + count) % count;
    choose(shown.at(index));
}

void MainWindowKeyboard::parkFocus()
{
    m_parkPending = false;
    QPushButton* next = m_controls.Next_Question_Button;
    QPushButton* start = m_controls.Start_Quiz_Button;
    if (next->isEnabled() && !next->isHidden()) {
        next->setFocus(Qt::OtherFocusReason);
    } else if (start->isEnabled()) {
        start->setFocus(Qt::OtherFocusReason);
    } else {
        // Nothing can be pressed while a question is set up; the question
        // number holds the focus, where Enter and Space press nothing.
        m_controls.Question_Num_Edit->setFocus(Qt::OtherFocusReason);
        m_parked = true;
    }
}

void MainWindowKeyboard::focusWhenUsable(QWidget* button)
{
    if (!m_parked)
        return;
    m_parked = false;
    if (m_window->focusWidget() == m_controls.Question_Num_Edit)
        button->setFocus(Qt::OtherFocusReason);
}
