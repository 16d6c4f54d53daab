#pragma once

#include "mainwindow/MainWindowControls.h"
#include "settings/AdminConfig.h"

#include <QObject>

class QuizSession;

// What the administrator's configuration (see AdminConfig) does to the main
// window: File > Settings and File > Results turned off, and leaving a quiz
// before its end. Leaving a running quiz (Exit, File > Exit, the window's
// close box, Alt+F4) asks first, No being the default; where the
// administrator turned that off, Exit and File > Exit are off while a quiz
// runs and a close is refused with a word why. An unfinished quiz writes no
// line to the results log. The system ending the session is never asked or
// refused.
class RoomRestrictions : public QObject {
    Q_OBJECT
public:
    // controls are the main window's (parent), session its quiz and admin its
    // administrator's configuration; the session and the configuration
    // outlive this part.
    RoomRestrictions(
        QObject* parent, const MainWindowControls& controls, const QuizSession& session, const AdminConfig& admin);

    // At the first show, once the configuration is known: the menus follow
    // it.
    void apply();

    // A quiz has started or ended: Exit follows.
    void quizStateChanged();

    // Whether a close asked for now may go ahead: true at once without a
    // running quiz; with one, the candidate's Yes (or the refusal's box, and
    // false). A Yes leaves the quiz unfinished.
    bool confirmClose();

    static QString leaveQuestion();
    static QString leaveRefused();

private:
    bool quizRunning() const;

    const MainWindowControls m_controls;
    const QuizSession& m_session;
    const AdminConfig& m_admin;
};
