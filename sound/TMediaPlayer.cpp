/*
 * Passes open and play on to a replaceable cue player and turns its text, empty for success, into
 * a flag and a kept error text.
 */
#include "sound/TMediaPlayer.h"

namespace {

// Plays nothing; the control's player until a real one is set.
class SilentCuePlayer final : public CuePlayer {
public:
    QString open(const QString&) override { return {}; }
    void play() override {}
};

} // namespace

TMediaPlayer::TMediaPlayer(QWidget* parent)
    : QWidget(parent)
    , m_player(std::make_unique<SilentCuePlayer>())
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
    // A null argument brings the silent player back, so open() and play() can call m_player
    // unchecked.
    m_player = player ? std::move(player) : std::make_unique<SilentCuePlayer>();
}
