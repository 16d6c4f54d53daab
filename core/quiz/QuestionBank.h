#pragma once

#include "quiz/QuestionInfo.h"
#include "quiz/QuizQuestion.h"

#include <QString>
#include <QStringList>
#include <vector>

// A question bank as the quiz uses it: the question lines and the answer lines
// in file order (the n-th question goes with the n-th answer line), each
// question read once into its record, and the quiz's per-question table.
// Built by parseQuestionBank from the lines of a bank file; the quiz session
// asks from the records, and the main window shows the lines in its hidden
// lists.
struct QuestionBank {
    // Question lines as read, prefix included.
    QStringList questionLines;
    // Answer lines, prefix included, normalised by normaliseAnswerLine.
    QStringList answerLines;
    // One record per question, and never fewer than 1000.
    std::vector<QuestionInfo> info;
    // One record per question line, in the same order, read from it and its
    // answer line (without answers where the bank has fewer answer lines).
    std::vector<QuizQuestion> questions;
    // The folder the pictures are named from: the bank file's.
    QString pictureFolder;
    // The bank file's name without its folder and the SHA-256 of its bytes
    // in hexadecimal, as the answers file records them; empty for a bank
    // that was not read from a file.
    QString sourceFile;
    QString contentHash;
};

// The bank of lines sorted by sortBankLines, the settings' defaults filling
// in the time limits and weightings the bank does not give. Throws
// ConvertError ("'<text>' is not a valid integer value") for a number that
// does not read.
QuestionBank parseQuestionBank(const QStringList& lines, int defaultTimeAllowed, int defaultWeighting);

// Why a bank cannot be used, as the error box says it; empty when it can.
QString bankProblem(const QuestionBank& bank);
