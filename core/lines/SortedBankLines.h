#pragma once

#include "lines/QuestionPicture.h"

#include <QStringList>
#include <optional>
#include <vector>

// A bank's lines sorted by kind: the question lines and the answer lines in
// file order (the n-th question goes with the n-th answer line), and what the
// time, weighting and picture lines give each question. The quiz's loader and
// the reader of Trivolo banks sort a bank so.
struct SortedBankLines {
    // Question lines as read, prefix included.
    QStringList questionLines;
    // Answer lines, prefix included, normalised by normaliseAnswerLine.
    QStringList answerLines;
    // One entry per question line: the time limit and the weighting the bank
    // itself gives the question (its own line or the bank-wide one); none
    // where the settings' default applies.
    std::vector<std::optional<quint8>> ownTime;
    std::vector<std::optional<quint8>> ownWeighting;
    // The values the lines above the first question line give every question.
    std::optional<quint8> bankTime;
    std::optional<quint8> bankWeighting;
    // One entry per question line: the picture an "I::" line gives it (by
    // the rule of the time and weighting lines); none where it has none.
    std::vector<std::optional<QuestionPicture>> pictures;
};

// Sorts the lines of a bank. A time ("T::") or weighting ("S::") line sets the
// question whose question line it follows; one above the first question line
// sets the value for every question that sets none of its own. A picture
// ("I::file" or "I::file::alternative text") goes to the questions by the
// same rule. Values keep their low 8 bits. Throws ConvertError ("'<text>' is
// not a valid integer value") for a number that does not read.
SortedBankLines sortBankLines(const QStringList& lines);
