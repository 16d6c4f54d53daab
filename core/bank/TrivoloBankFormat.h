#pragma once

#include "bank/BankQuestion.h"

#include <QStringList>

// Trivolo's own bank format as questions, for the converter and the checker.
// The quiz itself loads a Trivolo bank with parseQuestionBank.

// The questions of a Trivolo bank's lines (as readBankLines gives them),
// paired by order as the loader pairs them, with every answer of each answer
// line. A time or weighting line that does not read, and question and answer
// lines that do not pair up, are errors, with the loader's messages.
BankReading readTrivoloBank(const QStringList& lines);

// The lines of a Trivolo bank holding questions: a question line, its own time
// and weighting lines, then its answer line. A question whose answers an
// answer line cannot hold (an empty answer, "::" inside an answer, an answer
// beginning or ending with ":") is skipped; a line longer than 255 characters
// is written whole, with a warning that the loader cuts it, naming the
// answers the cut loses; a question the cut would leave with fewer than two
// answers is skipped.
BankWriting writeTrivoloBank(const std::vector<BankQuestion>& questions);
