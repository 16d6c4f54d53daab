#pragma once

#include <QString>
#include <QStringList>

struct QuizQuestion;
class QuizRandom;

// A question of a loaded bank as the quiz puts it before a candidate: the
// text it reveals and the answers on their choices, the right one on a place
// drawn at random. The quiz session asks every question through it, and the
// bank editor's Try Question shows one.
struct ShownQuestion {
    // The question line without its prefix, as cut when the bank was read.
    QString text;
    // The answers offered, in file order (the right one first).
    QStringList answers;
    // The choice (from 1) that shows the right answer; drawn even for a
    // question without answers, as the quiz draws it.
    int rightPlace = 1;
    // The texts of choices 1 to answers.size().
    QStringList choices;
};

// A question read from its bank with the right answer's place drawn from
// random.
ShownQuestion shownQuestion(const QuizQuestion& question, QuizRandom& random);
