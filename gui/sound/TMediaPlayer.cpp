#include "sound/TMediaPlayer.h"

#include "services/TApplication.h"
#include "sound/CuePlayerLoader.h"
#include "widgets/MessageBoxes.h"

TMediaPlayer::TMediaPlayer(QWidget* parent)
    : QWidget(parent)
{
}

TMediaPlayer::~TMediaPlayer() = default;

bool TMediaPlayer::open()
{
    // The real player, and with it the sound libraries, comes in with the
    // first cue that is to play: a run that plays none never loads them.
    if (!m_player) {
        QString whyNot;
        // A cue that fails once it is playing is told like one that failed
        // to open; the quiz goes on either way.
        m_player = loadCuePlayer([](const QString& text) { runGuarded([&] { Show_Error_Box(text); }); }, whyNot);
        if (!m_player) {
            //: %1 is the sound file's path, %2 why it cannot be played, a whole sentence
            m_errorText = tr("Cannot play the sound file \"%1\". %2").arg(m_fileName, whyNot);
            return false;
        }
    }
    m_errorText = m_player->open(m_fileName);
    return m_errorText.isEmpty();
}

void TMediaPlayer::play()
{
    if (m_player)
        m_player->play();
}

void TMediaPlayer::setCuePlayer(std::unique_ptr<CuePlayer> player)
{
    m_player = std::move(player);
}
