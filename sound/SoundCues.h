#pragma once

#include <QString>

class TMediaPlayer;

// Plays a cue file through the media player control, when sounds are on and
// an ordinary file of that name is in the current directory; returns at once.
// A file that cannot be opened for playing is reported in an error box; the
// caller then goes on as if the cue had played. Never throws.
void Play_Sound(TMediaPlayer* player, const QString& fileName);
