#pragma once

#include <QString>
#include <functional>

class TMediaPlayer;

// Plays a cue file through the media player control, when sounds are on in
// the settings the control obeys (TMediaPlayer::settings) and
// an ordinary file of that name is in the current directory; returns at once.
// A file that cannot be opened for playing is reported in an error box; the
// caller then goes on as if the cue had played. Never throws.
void Play_Sound(TMediaPlayer* player, const QString& fileName);

// Test seam: while set, called with the name of every cue file looked up, so
// a test can see that sounds off leave the file system alone. Pass {} to clear.
void setCueLookupObserverForTesting(std::function<void(const QString& fileName)> observer);
