#include "SoundModule.h"

#include "QtCuePlayer.h"

#include <QtGlobal>
#include <type_traits>

extern "C" Q_DECL_EXPORT CuePlayer* trivolo_create_cue_player_v1(const CueFailureReport& reportFailure)
{
    // Nothing may escape into the program through a C entry point.
    try {
        return new QtCuePlayer(reportFailure);
    } catch (...) {
        return nullptr;
    }
}

// The loader calls the entry point through this type: a change on one side
// only fails the build here rather than every cue at run time.
static_assert(std::is_same_v<decltype(&trivolo_create_cue_player_v1), CreateCuePlayerFunction>);
