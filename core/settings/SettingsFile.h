#pragma once

#include "settings/AdminConfig.h"
#include "settings/QuizSettings.h"
#include "settings/WindowPlacement.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

// trivolo.ini, section "quiz": the main window's place and size and the
// settings of the settings table (see SettingsTable), kept from one run to
// the next. Beside the program when it runs
// from a folder of its own, in the user's configuration folder when it is
// installed (see FileLocations). Nothing is written between start and close.

// The settings file's full path: from a folder of its own, the program's
// directory and "trivolo.ini", with doubled separators collapsed.
QString settingsFilePath();

// The results log's full path for the settings: the name resolved against
// the data folder (see FileLocations). Every reader and writer of the log
// (the quiz, View Log, Reset Log, the results window) uses this one.
QString resultsLogPath(const QuizSettings& settings);

// What a load finds: the window's outer place, its outer width and height
// when the file holds them (the first run has none), the settings, and what
// the user must be told (a stored path too long to be used).
struct StoredSettings {
    StoredWindowPlace window;
    QuizSettings::Values values;
    QStringList problems;
    // The values the administrator fixed (see AdminConfig): they hold the
    // administrator's value, whatever the user's file says.
    QList<QuizSettings::Field> locked;
};

// Reads the file once for all the values; a user without a settings file of
// their own starts from the values of admin, the administrator's
// configuration read at the start, when there are any (of every system
// folder's file, the most important first). Never fails:
// anything unreadable is a default. The window's numbers keep their low 16
// bits, the settings are brought into their ranges; a path longer than 255
// characters is not used (cut, it would name another file): its setting
// holds the default and problems says so. An entry the administrator fixed
// is read from the administrator's configuration, never from the user's file.
StoredSettings loadSettingsFile(const AdminConfig& admin);

// The settings file's Language_Option key ("de", "pt_BR"), or the
// administrator's fixed one; empty when neither gives one.
QString storedLanguage(const AdminConfig& admin);
// The language asked for on the command line (--language) as the program may
// use it: the administrator's fixed language wins over it, and then refusal,
// when given, says why the option is not used, naming the file. An option
// that is used leaves refusal empty.
QString usableLanguageOption(const QString& option, const AdminConfig& admin, QString* refusal = nullptr);

// Writes the window's outer frame (when given) and the settings, key by key,
// in the settings table's order. A path key whose stored path was too long to be
// used keeps its line while the setting still holds the default. Throws TrivoloError "Unable to write to <path>"
// at the first key that cannot be written; the keys before it keep their new
// values. The review switch is only read: its line stays as it is. The
// seconds-left switch is written once it is on or has a line, the
// answers file's switch only when off or already in the file. An entry the
// administrator fixed (in admin) is left as the file holds it.
void saveSettingsFile(
    const AdminConfig& admin, const std::optional<QRect>& windowFrame, const QuizSettings::Values& values);
