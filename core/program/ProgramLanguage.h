#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The language of the program's texts, as a list of locale names to try in
// order ("de_DE", "pt_BR", "fr"); the first with a translation wins, and
// English, the language of the source texts, is the fallback.
//
// The --language option chooses, else the settings file's Language_Option
// key, else the desktop, read the way gettext reads it: the first of LC_ALL,
// LC_MESSAGES and LANG that is set gives the locale; in the C or POSIX locale,
// or with none set, the texts are English and LANGUAGE is not looked at;
// otherwise LANGUAGE's colon-separated list comes first, then the locale.
class ProgramLanguage {
public:
    using Environment = std::function<QString(const char* name)>;

    static QStringList candidates(const QString& option, const QString& setting, const Environment& environment);
    // The candidates with the process's own environment.
    static QStringList candidates(const QString& option, const QString& setting);

    // A locale value as the environment writes it, without its code set and
    // modifier ("de_DE.UTF-8@euro" is "de_DE"); empty for C and POSIX.
    static QString localeName(const QString& value);

    // Takes "--language NAME" and "--language=NAME" out of a command line
    // (the program's name first; nothing after "--"), for the tools that read
    // their own arguments; the last one given counts. Empty when none.
    static QString takeOption(QStringList& arguments);

    // Whether a locale name is English, for which no translation is loaded.
    static bool isEnglish(const QString& name);
};
