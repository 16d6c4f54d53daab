#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// What a quiz keeps about one question it asked, in the order asked: what
// the candidate saw, what was chosen and what it earned. The session fills
// it when the question is drawn and completes it when the answer is scored;
// the review of a quiz and the results read it.
struct AskedQuestion {
    // The question's place in the bank, from 0.
    int bankIndex = -1;
    // The question as shown, without its prefix.
    QString questionText;
    // The answers as placed on the choices: choices[0] is on choice 1.
    QStringList choices;
    // The choice (1 to choices.size()) that holds the right answer; 0 for a
    // question without answers, which can only be passed unanswered.
    int rightPlace = 0;
    // The bank's remark on the question, shown after it is answered; empty
    // when the bank has none. Once the answer is scored, the remark on the
    // chosen answer comes first, on a line of its own.
    QString feedback;
    // The bank's remark on each answer, placed as choices are; empty when the
    // bank has none.
    QStringList choiceFeedback;
    // The question's picture as the bank names it, and its alternative
    // text; empty for a question without one.
    QString pictureFile;
    QString pictureAlt;
    // Seconds allowed; 0 is no limit.
    int timeAllowed = 0;
    // The question's weighting: what a right answer earns.
    int pointsPossible = 0;

    // Set once the answer is scored.
    bool scored = false;
    // The choice checked when the answer was scored; 0 when none was.
    int chosenPlace = 0;
    // The countdown ran out: the choice checked then (if any) was scored.
    bool timedOut = false;
    int pointsEarned = 0;
    // From the moment the choices were shown to the scoring; never negative.
    qint64 milliseconds = 0;

    bool answered() const { return chosenPlace > 0; }
    bool right() const { return rightPlace > 0 && chosenPlace == rightPlace; }
    double seconds() const { return static_cast<double>(milliseconds) / 1000.0; }
};
