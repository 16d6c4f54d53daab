#include "mainwindow/BankEditing.h"

#include "editor/BankEditorWindow.h"
#include "services/TApplication.h"
#include "settings/QuizSettings.h"
#include "util/FileLocations.h"
#include "widgets/MessageBoxes.h"
#include "widgets/RestrictedControl.h"

#include <QAction>
#include <QGuiApplication>
#include <QSessionManager>

BankEditing::BankEditing(QObject* parent, const QuizSettings& settings, QAction& editAction)
    : QObject(parent)
    , m_settings(settings)
    , m_editAction(editAction)
{
#if QT_CONFIG(sessionmanager)
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager& manager) { runGuarded([&] { commitData(manager); }); });
#endif
}

#if QT_CONFIG(sessionmanager)
void BankEditing::commitData(QSessionManager& manager)
{
    if (!m_editor || !m_editor->document().isModified())
        return;
    // Asks the session manager for leave to talk to the user, waiting for it.
    const bool interaction = manager.allowsInteraction();
    const bool goOn = m_editor->commitDataAtLogout(interaction);
    if (interaction)
        manager.release();
    if (!goOn)
        manager.cancel();
}
#endif

QString BankEditing::refusal(const QString& fileName, const QString& reason)
{
    if (fileName.isEmpty())
        return tr("The question bank editor cannot be opened. %1").arg(reason);
    //: %1 is the question bank, %2 why it is not opened (the administrator's file)
    return tr("%1 cannot be opened in the question bank editor. %2").arg(fileName, reason);
}

BankEditing::~BankEditing()
{
    delete m_editor;
}

bool BankEditing::open(const QString& fileName, bool useSettings)
{
    const QString file = fileName.isEmpty() && useSettings
        ? FileLocations::current().dataFile(m_settings.questionBankFile())
        : fileName;
    if (!m_editAction.isEnabled()) {
        // Only the command line (or a file manager's double-click) gets here
        // with the menu item off: it says why nothing opens.
        const QString reason = restrictionOf(&m_editAction);
        if (!reason.isEmpty())
            Show_Information_Box(refusal(file, reason));
        return false;
    }
    if (!m_editor) {
        // No parent: a window of its own, which the main window does not
        // keep on top of itself.
        m_editor = new BankEditorWindow(m_settings);
    } else if (!m_editor->isEditing(file) || file.isEmpty()) {
        if (!m_editor->maySaveChanges())
            return false;
    } else {
        m_editor->show();
        m_editor->raise();
        m_editor->activateWindow();
        return true;
    }
    if (!m_editor->openBank(file))
        return false;
    m_editor->show();
    m_editor->raise();
    m_editor->activateWindow();
    return true;
}

bool BankEditing::maySaveBefore(const QString& bankFile)
{
    if (!m_editor || !m_editor->isEditing(bankFile))
        return true;
    return m_editor->maySaveChanges();
}

bool BankEditing::maySaveBeforeClosing()
{
    if (!m_editor)
        return true;
    if (!m_editor->maySaveChanges())
        return false;
    // Without a parent the editor would otherwise stay on screen after the main window closes.
    m_editor->hide();
    return true;
}

BankEditorWindow* BankEditing::editor() const
{
    return m_editor;
}
