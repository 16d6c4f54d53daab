#pragma once

#include <QString>

// What plays a cue file for the media player control. The program has one
// real player; tests put a recorder in its place to see which cue started
// when and which one cut off which.
class CuePlayer {
public:
    virtual ~CuePlayer() = default;

    // Stops whatever is still sounding, then opens fileName for playing.
    // Returns an empty text on success, else a readable reason.
    virtual QString open(const QString& fileName) = 0;

    // Starts the opened file from its start and returns at once.
    virtual void play() = 0;
};
