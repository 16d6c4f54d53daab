/*
 * Writes each open and play into a shared log instead of making sound. A cue counts as sounding
 * from play until the next open, since the player learns of no natural end.
 */
#include "support/RecordingCuePlayer.h"

QStringList RecordingCuePlayer::Log::played() const
{
    QStringList names;
    for (const Cue& cue : cues)
        names.append(cue.fileName);
    return names;
}

RecordingCuePlayer::RecordingCuePlayer(std::shared_ptr<Log> log)
    : m_log(std::move(log))
{
    // Players that share a log also share its clock, so times run on when the windows are made
    // anew.
    if (!m_log->clock.isValid())
        m_log->clock.start();
}

QString RecordingCuePlayer::open(const QString& fileName)
{
    m_log->opened.append(fileName);
    // Opening closes what was open, cutting off a cue still sounding.
    const int next = static_cast<int>(m_log->cues.size());
    // The index is that of the cue still to come: with only cue 0 started, opening sets its
    // cutOffBy to 1, even if this open then fails.
    if (m_sounding >= 0)
        m_log->cues[static_cast<std::size_t>(m_sounding)].cutOffBy = next;
    m_sounding = -1;
    m_openFile.clear();
    const auto failure = m_log->failures.constFind(fileName);
    if (failure != m_log->failures.constEnd())
        return *failure;
    m_openFile = fileName;
    return {};
}

void RecordingCuePlayer::play()
{
    // After a failed open no file is held, so nothing is recorded.
    if (m_openFile.isEmpty())
        return;
    m_sounding = static_cast<int>(m_log->cues.size());
    m_log->cues.push_back(Cue { m_openFile, m_log->clock.elapsed(), -1 });
}
