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

// The format of a file, told by its lines. A file with a question, answer,
// time or weighting line of Trivolo's own is always a Trivolo bank. Otherwise
// GIFT answer blocks ("{...}") or titles ("::title::") point to GIFT, and
// choice lines ("A)" or "A.") with "ANSWER:" lines point to Aiken; where both
// appear, or neither, the extension decides; then the more frequent kind of
// evidence. A file with neither and no telling extension is a Trivolo bank.
BankFormat detectBankFormat(const QStringList& lines, const QString& fileName);
