#include "mainwindow/RoomRestrictions.h"

#include "mainwindow/TMainForm1.h"
#include "widgets/MessageBoxes.h"
#include "widgets/RestrictedControl.h"

#include <QAction>
#include <QGuiApplication>
#include <QPushButton>

RoomRestrictions::RoomRestrictions(TMainForm1* window, const AdminConfig& admin)
    : QObject(window)
    , m_window(window)
    , m_admin(admin)
{
}

void RoomRestrictions::apply()
{
    const AdminConfig& admin = m_admin;
    restrictMenuItem(m_window->Settings_Option, admin.restrictionReason(AdminConfig::Action::Settings));
    restrictMenuItem(m_window->Results_Option, admin.restrictionReason(AdminConfig::Action::Results));
    // The bank editor's one entry point: turned off, the menu and the command
    // line both open nothing.
    restrictMenuItem(m_window->Edit_Question_Bank_Option, admin.restrictionReason(AdminConfig::Action::EditBank));
    quizStateChanged();
}

void RoomRestrictions::quizStateChanged()
{
    const bool running = m_window->quizSession().phase() != QuizSession::Phase::Waiting;
    const QString reason = running ? m_admin.restrictionReason(AdminConfig::Action::ExitDuringQuiz) : QString();
    restrictControl(m_window->Exit_Button, reason);
    restrictMenuItem(m_window->ExitOption, reason);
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
    if (m_window->quizSession().phase() == QuizSession::Phase::Waiting || qGuiApp->isSavingSession())
        return true;
    if (!m_admin.allows(AdminConfig::Action::ExitDuringQuiz)) {
        Show_Information_Box(leaveRefused());
        return false;
    }
    return Ask_Question_Box(leaveQuestion());
}
