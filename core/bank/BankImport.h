#pragma once

#include "bank/BankFormat.h"
#include "bank/BankQuestion.h"
#include "bank/QuestionFeedback.h"

#include <QStringList>
#include <vector>

// A bank file of any of the three formats made ready for the quiz: the lines
// of a Trivolo bank that parseQuestionBank takes, so every format is loaded,
// paired and checked the same way. Called by the bank loader and the checker.
struct ImportedBank {
    BankFormat format = BankFormat::Trivolo;
    // Trivolo lines, each cut to 255 characters as the loader reads them.
    QStringList lines;
    // One entry per question line of lines.
    std::vector<QuestionFeedback> feedback;
    // Every question read from a GIFT or Aiken file, those the Trivolo lines
    // leave out too (for a Trivolo bank, none).
    std::vector<BankQuestion> questions;
    // The questions skipped, with their reasons, and other remarks (for a
    // Trivolo bank, none: its loader's own checks apply).
    std::vector<BankIssue> issues;
};

// The bank in text (as readBankText gives it) of the file fileName, whose
// extension breaks a tie between GIFT and Aiken.
ImportedBank importBank(const QString& text, const QString& fileName);

// The questions of text in whichever format it is written, as the converter
// takes them.
BankReading readBankQuestions(const QString& text, BankFormat format);

// The skipped questions of issues.
int skippedCount(const std::vector<BankIssue>& issues);

// The text for the information box that Start Quiz shows before the
// introduction when questions were skipped or the bank was warned about:
// the number of questions skipped and the first few reasons with their line
// numbers, then the number of warnings and the first few of them; empty when
// there is neither.
QString skippedQuestionsMessage(const std::vector<BankIssue>& issues);
