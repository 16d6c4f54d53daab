/*
 * Starts a cue after three checks in order, namely the setting, the file and the opening, and
 * shows the player's reason if it cannot be opened.
 */
#include "sound/SoundCues.h"

#include "app/MessageBoxes.h"
#include "settings/TSettings_Form.h"
#include "sound/TMediaPlayer.h"
#include "util/FileUtils.h"

void Play_Sound(TMediaPlayer* player, const QString& fileName)
{
    // Off means off: the file system is not even looked at.
    if (!Settings_Form || !Settings_Form->playSounds())
        return;
    if (!fileExists(fileName))
        return;
    try {
        // Set first, as open() takes no name.
        player->setFileName(fileName);
        if (!player->open()) {
            Show_Error_Box(player->errorText());
            return;
        }
        player->setWait(false);
        player->play();
    } catch (...) {
        Show_Error_Box(QStringLiteral("Unable to play %1").arg(fileName));
    }
}
