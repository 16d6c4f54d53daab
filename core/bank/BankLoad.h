#pragma once

#include "quiz/QuestionBank.h"

#include <QString>
#include <QStringList>

// A question bank read afresh from its file for a quiz, as Start Quiz loads
// it: a Trivolo, GIFT or Aiken bank, paired and checked alike.
struct LoadedBank {
    // The bank file as Trivolo lines (a GIFT or Aiken bank converted), as the
    // main window's working list shows them.
    QStringList lines;
    // The bank, with the feedback of each question and of its answers.
    QuestionBank bank;
    // For the information box shown before the quiz begins: how many
    // questions of a GIFT or Aiken bank were skipped and why; empty when
    // none was.
    QString skippedMessage;
    // For the error box: the bank has no questions, or not as many answer
    // lines as question lines (see bankProblem); empty for a usable bank.
    QString problem;
};

// Reads the bank file fileName with the given defaults for questions without
// a time limit or a weighting of their own. A missing file is no error here:
// it holds no questions, and problem says so. A file that cannot be opened or
// is too large, and a bad number, throw TrivoloError.
LoadedBank loadBank(const QString& fileName, int defaultTimeAllowed, int defaultWeighting);
