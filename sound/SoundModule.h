#pragma once

#include "CuePlayer.h"

#include <QString>
#include <functional>

// The sound module (libtrivolo_sound.so) holds the real cue player and with
// it the sound-file library and Qt Multimedia, so that a program that plays
// no cue never loads them. The program opens the module when the first cue
// is to play and calls its one entry point, by this name, to make the player.
// The number in the name changes whenever the entry point or CuePlayer
// changes shape, so a module left over from another build is refused at
// load instead of being called the wrong way.
inline constexpr char kCreateCuePlayerSymbol[] = "trivolo_create_cue_player_v1";

using CueFailureReport = std::function<void(const QString& text)>;

// Makes the real player; reportFailure is told of failures that show only
// once a cue plays. Null when the player cannot be made.
using CreateCuePlayerFunction = CuePlayer* (*)(const CueFailureReport& reportFailure);
