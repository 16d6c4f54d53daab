#pragma once

#include "bank/BankQuestion.h"

#include <QStringList>

// The Aiken format of the learning platforms: a question line, its choice
// lines "A) text" or "A. text", then "ANSWER: X".
//
//     What is the capital of France?
//     A) Berlin
//     B) Paris
//     ANSWER: B

// The questions of an Aiken file's lines, following the platforms' importer:
// each line is trimmed and one of fewer than two characters is skipped; a
// line that is no choice and no "ANSWER:" line starts a new question. A
// question is skipped, with the reason and its line, when it is not complete
// (no "ANSWER:" line before the next question or the end), when a choice or
// "ANSWER:" line stands outside a question, when it has fewer than two
// choices or more than five, when its labels do not run A, B, C..., or when
// its "ANSWER:" letter names no choice. The right answer comes first, the
// others keep their order.
BankReading readAikenBank(const QStringList& lines);

// The lines of an Aiken file holding questions, as the platforms' exporter
// writes them: the question, "A) " and each answer, "ANSWER: A" (the right
// answer is the first), and a blank line. Skipped: a question with fewer than
// two answers or more than 26, and one whose text would read back as another
// kind of line. Time limits and weightings have no place in Aiken and are
// left out, with one warning.
BankWriting writeAikenBank(const std::vector<BankQuestion>& questions);
