#include "services/FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>
#include <system_error>

namespace {

// Loads the font configuration the font system keeps for the whole process
// (fontconfig's current configuration, which Qt's font database then reads).
void loadDesktopFontConfiguration()
{
    FcInit();
}

} // namespace

FontWarmUp::FontWarmUp() noexcept
{
    try {
        m_thread = std::thread(&FontWarmUp::run, this);
    } catch (const std::system_error&) {
        // No thread to be had: the fonts are prepared when the first text is
        // measured, as they would be without a warm-up.
    }
}

FontWarmUp::~FontWarmUp()
{
    finish();
}

void FontWarmUp::applicationReady() noexcept
{
    moveTo(Stage::ApplicationReady);
}

void FontWarmUp::finish() noexcept
{
    moveTo(Stage::Finishing);
    if (m_thread.joinable())
        m_thread.join();
}

void FontWarmUp::moveTo(Stage stage) noexcept
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_stage >= stage)
            return;
        m_stage = stage;
    }
    m_stageChanged.notify_all();
}

void FontWarmUp::run()
{
    loadDesktopFontConfiguration();
    Stage stage;
    {
        std::unique_lock lock(m_mutex);
        m_stageChanged.wait(lock, [this] { return m_stage != Stage::WaitingForApplication; });
        stage = m_stage;
    }
    if (stage == Stage::ApplicationReady)
        QFontDatabase::families();
}
