#include "sound/ui/TMediaPlayer.h"

#include "app/ui/MessageBoxes.h"
#include "app/ui/TApplication.h"
#include "sound/ui/QtCuePlayer.h"

namespace {

std::unique_ptr<CuePlayer> realPlayer()
{
    // A cue that fails once it is playing is told like one that failed to
    // open; the quiz goes on either way.
    return std::make_unique<QtCuePlayer>([](const QString& text) { runGuarded([&] { Show_Error_Box(text); }); });
}

} // namespace

TMediaPlayer::TMediaPlayer(QWidget* parent)
    : QWidget(parent)
    , m_player(realPlayer())
{
}

TMediaPlayer::~TMediaPlayer() = default;

bool TMediaPlayer::open()
{
    m_errorText = m_player->open(m_fileName);
    return m_errorText.isEmpty();
}

void TMediaPlayer::play()
{
    m_player->play();
}

void TMediaPlayer::setCuePlayer(std::unique_ptr<CuePlayer> player)
{
    m_player = player ? std::move(player) : realPlayer();
}
