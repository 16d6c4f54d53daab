#pragma once

#include <QString>
#include <QStringList>

// The feedback texts a GIFT bank gives a question, kept for the review of a
// finished quiz: one per answer, in the order of the question's answer line
// (the right answer first), and one for the question as a whole. A Trivolo
// or Aiken bank has none.
struct QuestionFeedback {
    QStringList answers;
    QString general;
};
