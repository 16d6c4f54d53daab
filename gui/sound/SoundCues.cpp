#include "sound/SoundCues.h"

#include "settings/QuizSettings.h"
#include "sound/TMediaPlayer.h"
#include "util/FileLocations.h"
#include "util/FileUtils.h"
#include "widgets/MessageBoxes.h"

#include <QCoreApplication>

namespace {

std::function<void(const QString&)> g_lookupObserver;

// The cue file to play, or empty when there is none.
QString cueFilePath(const QString& fileName)
{
    if (g_lookupObserver)
        g_lookupObserver(fileName);
    return FileLocations::current().cueFile(fileName);
}

} // namespace

void Play_Sound(TMediaPlayer* player, const QString& fileName)
{
    // Off means off: the file system is not even looked at. The setting is
    // read at every cue, so a change in the settings dialog counts at once.
    if (!player || !player->settings() || !player->settings()->playSounds())
        return;
    // Every cue is optional: one whose file is missing is simply not heard.
    const QString path = cueFilePath(fileName);
    if (path.isEmpty())
        return;
    try {
        player->setFileName(path);
        if (!player->open()) {
            Show_Error_Box(player->errorText());
            return;
        }
        player->setWait(false);
        player->play();
    } catch (...) {
        try {
            //: %1 is the sound file's name
            Show_Error_Box(
                QCoreApplication::translate("SoundCues", "Unable to play the sound file \"%1\".").arg(fileName));
        } catch (...) {
            // Out of memory even for the box: the cue is lost, the quiz goes on.
        }
    }
}

void setCueLookupObserverForTesting(std::function<void(const QString& fileName)> observer)
{
    g_lookupObserver = std::move(observer);
}
