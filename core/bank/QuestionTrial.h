#pragma once

#include "lines/QuestionPicture.h"
#include "quiz/ShownQuestion.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

class BankDocument;
class QuizRandom;

// One question of a bank open in the editor as the quiz would ask it: the
// bank as it stands read the way Start Quiz reads it (each line cut to 255
// characters, a GIFT or Aiken question turned into a question line and an
// answer line), then the question shown as the quiz session shows it, the
// right answer on a place drawn from the random source.
struct QuestionTrial {
    Q_DECLARE_TR_FUNCTIONS(QuestionTrial)

public:
    // Why the quiz cannot ask the question; empty when it can.
    QString problem;
    ShownQuestion shown;
    // Seconds allowed (0: no limit) and points, the defaults filled in.
    int timeAllowed = 0;
    int weighting = 0;
    std::optional<QuestionPicture> picture;
    QString pictureFolder;
    // What the 255-character cut leaves out: the number of letters of the
    // question's text not shown, and the answers not offered whole.
    qsizetype textLettersCut = 0;
    QStringList answersCut;
    // What the author is told of the cut, one sentence a line; empty when
    // nothing is cut.
    QStringList cutNotes() const;
};

QuestionTrial trialOfQuestion(
    const BankDocument& document, int index, int defaultTimeAllowed, int defaultWeighting, QuizRandom& random);
