#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The three formats a question bank file may be written in, and how a file's
// format is told.
enum class BankFormat { Trivolo, Gift, Aiken };

// "trivolo", "gift" or "aiken".
QString bankFormatName(BankFormat format);

// The format of a name as the command line gives it (any case); none for
// another name.
std::optional<BankFormat> bankFormatOfName(const QString& name);

// The format a file's extension stands for: ".gift" and ".aiken"; ".txt" and
// any other extension stand for none.
std::optional<BankFormat> bankFormatOfExtension(const QString& fileName);

// The format of a file. The extensions ".gift" and ".aiken" decide. For any
// other name, a file with a question, answer, time or weighting line of
// Trivolo's own is a Trivolo bank; otherwise Aiken questions (a question
// line, choice lines "A)" or "A." on, then "ANSWER:") count for Aiken, and
// GIFT answer blocks ("{...}") and titles ("::title::") outside those
// questions for GIFT; the larger count wins, GIFT on a tie. A file with
// neither is a Trivolo bank.
BankFormat detectBankFormat(const QStringList& lines, const QString& fileName);
