#include "ProgramWindows.h"

// The main window's global is set as soon as it exists; each dialog's when
// it is first built.
ProgramWindows::ProgramWindows(std::optional<AdminConfig> admin)
{
    MainForm1 = &mainForm;
    if (admin)
        mainForm.setAdminConfig(std::move(*admin));
    mainForm.setDialogSources([this] { return &settingsForm(); }, [this] { return &aboutBox(); });
}

ProgramWindows::~ProgramWindows()
{
    // The dialogs go before the main window, whose settings they show.
    mainForm.setDialogSources({}, {});
    Settings_Form = nullptr;
    m_settingsForm.reset();
    AboutBox = nullptr;
    m_aboutBox.reset();
    MainForm1 = nullptr;
}

TAboutBox& ProgramWindows::aboutBox()
{
    if (!m_aboutBox) {
        m_aboutBox = std::make_unique<TAboutBox>();
        m_aboutBox->setAdminConfig(mainForm.adminConfig());
        // The texts the main window's show would have given it.
        m_aboutBox->Set_Texts();
        AboutBox = m_aboutBox.get();
    }
    return *m_aboutBox;
}

TSettings_Form& ProgramWindows::settingsForm()
{
    if (!m_settingsForm) {
        m_settingsForm = std::make_unique<TSettings_Form>(mainForm.settings());
        m_settingsForm->applyAdminConfig(mainForm.adminConfig());
        Settings_Form = m_settingsForm.get();
    }
    return *m_settingsForm;
}
