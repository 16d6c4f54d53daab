#pragma once

#include "support/MainWindowFixture.h"

#include <QStringList>
#include <deque>

// The main window at rest, ready for a quiz: the cue files in the current
// directory, sounds on, no letter delay and no time limit unless a test sets
// them, and a bank written by the test. Draws of the quiz can be scripted.
class QuizWindowFixture : public MainWindowFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void writeBank(const QByteArray& contents);

    // Each draw takes the next value (0 once the script is used up): for every
    // question the value for the draw among the questions not asked yet, then,
    // unless it has no answers, the value for the right answer's place.
    void scriptDraws(std::deque<int> values);

    void setNames(const QString& surname, const QString& firstName);
    void startQuiz(const QString& surname = QStringLiteral("Smith"), const QString& firstName = QStringLiteral("Anna"));
    void next();
    // Checks the visible choice showing text.
    void choose(const QString& text);

    // The texts of the visible choices, as the candidate reads them.
    QStringList shownChoices() const;
    // The question text on show.
    QString questionShown() const;
    // The cues played since the mark.
    QStringList cuesSinceMark() const;
    void markCues();

    QString progressText() const;
    QString scoreText() const;
    QByteArray logContents(const QString& name = QStringLiteral("trivolo.log")) const;

    std::deque<int> draws;
    int cueMark = 0;
};
