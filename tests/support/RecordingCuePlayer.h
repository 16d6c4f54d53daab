#pragma once

#include "CuePlayer.h"

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// Stands in for the real player: keeps every cue started, when, and which
// later cue cut it off. A name put in failures fails to open with that text.
class RecordingCuePlayer final : public CuePlayer {
public:
    struct Cue {
        QString fileName;
        qint64 startedMs = 0;
        int cutOffBy = -1; // index of the cue that cut this one off, or -1
    };

    // The log outlives the player, so a test can read it after the window
    // that owns the player has gone.
    struct Log {
        std::vector<Cue> cues;
        QStringList opened;
        QHash<QString, QString> failures;
        QElapsedTimer clock;

        QStringList played() const;
    };

    explicit RecordingCuePlayer(std::shared_ptr<Log> log);

    QString open(const QString& fileName) override;
    void play() override;

private:
    std::shared_ptr<Log> m_log;
    QString m_openFile;
    int m_sounding = -1;
};
