#pragma once

#include "CuePlayer.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// Opens the sound module and makes the real cue player from it. The media
// player control calls this when the first cue is to play, so a run with
// sounds off, or without cue files, never loads the sound libraries.
//
// The module is looked for beside the executable (the build tree) and then
// in the program's library folder relative to it (an installed program);
// never in the current directory, which holds the user's quiz files. Once
// opened it stays loaded until the program ends.
//
// Returns the player, or null with whyNot telling in a sentence why the
// module could not be opened. Never throws.
std::unique_ptr<CuePlayer> loadCuePlayer(std::function<void(const QString& text)> reportFailure, QString& whyNot);

// The places looked at, in order.
QStringList cueModuleCandidates();

// Test seam: the one path to load the module from while set (empty: the
// usual places again).
void setCueModulePathForTesting(const QString& path);
