#pragma once

#include <QString>
#include <optional>

// Text operations shared by the settings store, the bank loader, the quiz
// flow and the layout scaler. All take and give short texts (255 characters).

// Replaces the leftmost occurrence of pattern by replacement until none is
// left, searching again from the start after each replacement, so text that
// a replacement forms with its neighbours is replaced in turn ("::::" -> "::"
// turns six colons into two). An empty text or pattern gives text unchanged.
// A replacement that contains the pattern would never end; it is applied in
// a single left-to-right pass instead.
QString Replace_All(const QString& text, const QString& pattern, const QString& replacement);

// The decimal number formed by the digits of text, every other character
// dropped ("-12" gives 12, "3.7" gives 37); 0 without digits. Throws
// ConvertError with the digit string when it exceeds 2147483647.
qint32 Digits_Value(const QString& text);

// The number in field n (from 1) of line, fields ending at separator: the
// Digits_Value of that field, cut to its low 16 bits. A field number beyond
// the last field gives the last field; n of 0 or less gives the first.
qint16 Field_Value(const QString& line, const QString& separator, qint16 n);

// The low 16 bits of value as a signed number: 70000 gives 4464, -20 stays
// -20 (a field of the layout snapshot, the window's stored place and size).
qint16 lowWord(qint32 value);

// The whole-number conversion used for time and weighting lines and for the
// settings file: leading blanks skipped, an optional sign, then decimal digits
// or "$" and hexadecimal digits; nothing may follow; the value must fit 32
// bits (hexadecimal up to 8 digits, read as a 32-bit pattern). No value for
// anything else.
std::optional<qint32> parseWholeNumber(const QString& text);

// parseWholeNumber, throwing ConvertError with text for anything that is not
// a whole number.
qint32 toWholeNumber(const QString& text);

// text without its control characters (NUL, tabs, line breaks, escape, DEL
// and the C1 controls) and line or paragraph separators: what a name may not
// hold, since every file it goes into is a text of lines.
QString withoutControlCharacters(const QString& text);
