#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A PulseAudio server of the test's own whose one output plays into nothing,
// so a cue really goes to a sound output without a sound card and without a
// sound heard. Pointed to through PULSE_SERVER, which the sound system reads
// when it first connects: start it before the first cue opens the module.
class NullSoundServer {
public:
    NullSoundServer();
    ~NullSoundServer();

    // Empty once running, else why it could not start.
    QString whyNotRunning() const { return m_whyNot; }

private:
    QTemporaryDir m_folder;
    QProcess m_server;
    QString m_whyNot;
};
