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

// A file path the settings file holds (stored: the whole text, no value when
// the key is missing). A path longer than 255 characters is not used: cut, it
// would name another file. Its setting then holds defaultPath for the run,
// and problem says so, naming the key and the settings file.
struct StoredPath {
    QString path;
    QString problem; // empty when the stored path is used
};
StoredPath storedPath(
    const std::optional<QString>& stored, const QString& key, const QString& defaultPath, const QString& settingsFile);

// Whether a save leaves the key's line as the file holds it: its path was too
// long to be used and the setting still holds what stood in for it, so the
// user's path is not lost.
bool keepsStoredPath(const std::optional<QString>& stored, const QString& current, const QString& defaultPath);
