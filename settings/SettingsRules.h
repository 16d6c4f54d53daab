#pragma once

#include "util/TextUtils.h"

#include <QChar>
#include <QString>
#include <optional>

// The value rules of the settings file and the settings dialog's number
// fields, kept apart from the file and the widgets so they are tested alone.

// A settings-file integer: an optional sign, then decimal digits, or "0x"
// (either case) or "$" and hexadecimal digits; nothing else may follow.
// No value for anything else ("12.5", "true", "", "12abc").
std::optional<qint32> profileInteger(const QString& text);

// value brought into low..high: below becomes low, above becomes high.
qint32 clampInto(qint32 value, qint32 low, qint32 high);

// The characters the letter-delay field takes from the keyboard: digits,
// "+", "-" and the decimal separator.
bool isNumberEntryCharacter(QChar c, QChar decimalSeparator);

// The value of a typed number field: the whole decimal number its text
// holds, or low when it holds none ("12.5", "", "-"), then brought into
// low..high.
qint32 numberFieldValue(const QString& text, qint32 low, qint32 high);
