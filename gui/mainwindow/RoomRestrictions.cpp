/*
 * Applies the administrator's configuration to the menus and Exit controls, and decides whether a
 * close may go ahead. apply() ends in quizStateChanged(), which has to be called again whenever a
 * quiz starts or ends, since nothing here watches the session. Both the Exit controls and
 * confirmClose() go by quizRunning().
 */
#include "mainwindow/RoomRestrictions.h"

#include "quiz/QuizSession.h"
#include "widgets/MessageBoxes.h"
#include "widgets/RestrictedControl.h"

#include <QAction>
#include <QGuiApplication>
#include <QPushButton>

RoomRestrictions::RoomRestrictions(
    QObject* parent, const MainWindowControls& controls, const QuizSession& session, const AdminConfig& admin)
    : QObject(parent)
    , m_controls(controls)
    , m_session(session)
    , m_admin(admin)
{
}

void RoomRestrictions::apply()
{
    const AdminConfig& admin = m_admin;
    restrictMenuItem(m_controls.Settings_Option, admin.restrictionReason(AdminConfig::Action::Settings));
    restrictMenuItem(m_controls.Results_Option, admin.restrictionReason(AdminConfig::Action::Results));
    // The bank editor's one entry point: turned off, the menu and the command
    // line both open nothing.
    restrictMenuItem(m_controls.Edit_Question_Bank_Option, admin.restrictionReason(AdminConfig::Action::EditBank));
    quizStateChanged();
}

void RoomRestrictions::quizStateChanged()
{
    // Without a running quiz the reason is empty, whatever the configuration says about leaving.
    const QString reason = quizRunning() ? m_admin.restrictionReason(AdminConfig::Action::ExitDuringQuiz) : QString();
    restrictControl(m_controls.Exit_Button, reason);
    restrictMenuItem(m_controls.ExitOption, reason);
}

bool RoomRestrictions::quizRunning() const
{
    // Any phase other than Waiting counts as running.
    return m_session.phase() != QuizSession::Phase::Waiting;
}

QString RoomRestrictions::leaveQuestion()
{
    return tr("A quiz is in progress. Exit and leave it unfinished? An unfinished quiz is not logged.");
}

QString RoomRestrictions::leaveRefused()
{
    return tr("A quiz is in progress: the administrator does not allow leaving it before its end.");
}

bool RoomRestrictions::confirmClose()
{
    // Session saving is tested before either box, so neither a question nor the administrator's
    // ban holds up the system's shutdown.
    if (!quizRunning() || qGuiApp->isSavingSession())
        return true;
    if (!m_admin.allows(AdminConfig::Action::ExitDuringQuiz)) {
        Show_Information_Box(leaveRefused());
        return false;
    }
    return Ask_Question_Box(leaveQuestion());
}
