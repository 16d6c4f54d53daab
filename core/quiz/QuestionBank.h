#pragma once

#include "lines/QuestionPicture.h"
#include "quiz/QuestionInfo.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A question bank as the quiz uses it: the question lines and the answer lines
// in file order (the n-th question goes with the n-th answer line) and one
// record per question. Built by parseQuestionBank from the lines of a bank
// file; the quiz session asks from it, and the main window shows its lines
// in its hidden lists.
struct QuestionBank {
    // Question lines as read, prefix included.
    QStringList questionLines;
    // Answer lines, prefix included, normalised by normaliseAnswerLine.
    QStringList answerLines;
    // One record per question, and never fewer than 1000.
    std::vector<QuestionInfo> info;
    // One entry per question line: the time limit and the weighting the bank
    // itself gives the question (its own line or the bank-wide one); none
    // where the settings' default applies. The converter writes these.
    std::vector<std::optional<quint8>> ownTime;
    std::vector<std::optional<quint8>> ownWeighting;
    // Per question, a remark to show once it has been answered; empty (or
    // shorter than the bank) when the bank gives none, as a plain bank never does.
    QStringList feedback;
    // Per question, a remark for each answer in the order of its answer line
    // (the right answer first), shown once that answer has been chosen; empty
    // (or shorter) as feedback is.
    std::vector<QStringList> answerFeedback;
    // One entry per question line: the picture an "I::" line gives it (by
    // the rule of the time and weighting lines); none where it has none.
    std::vector<std::optional<QuestionPicture>> pictures;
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
