#pragma once

#include "CuePlayer.h"

#include <QWidget>
#include <memory>

class QuizSettings;

// The main window's invisible media player control (MediaPlayer1). Every cue
// goes through this one control, so at most one cue sounds at a time: each
// open closes what the control had open, cutting off a cue still sounding.
class TMediaPlayer : public QWidget {
    Q_OBJECT
public:
    explicit TMediaPlayer(QWidget* parent = nullptr);
    ~TMediaPlayer() override;

    QString fileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }

    // Opens fileName(); false on failure, with errorText() telling why.
    bool open();
    void setWait(bool wait) { m_wait = wait; }
    bool wait() const { return m_wait; }
    void play();
    QString errorText() const { return m_errorText; }

    // Replaces the player behind the control (tests put a recorder here);
    // none puts the real player back, made when the next cue opens.
    void setCuePlayer(std::unique_ptr<CuePlayer> player);
    // The player now behind the control; null until the real one is made.
    CuePlayer* cuePlayer() const { return m_player.get(); }

    // The settings whose Play_Sounds switch the control obeys (the main
    // window's); without them no cue plays. Not owned.
    const QuizSettings* settings() const { return m_settings; }
    void setSettings(const QuizSettings* settings) { m_settings = settings; }

private:
    const QuizSettings* m_settings = nullptr;
    std::unique_ptr<CuePlayer> m_player;
    QString m_fileName;
    QString m_errorText;
    bool m_wait = true;
};
