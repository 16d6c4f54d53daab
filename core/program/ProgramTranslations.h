#pragma once

#include <QString>
#include <QStringList>

// The translations the application object uses: the English plural forms of
// the source texts ("1 row", "2 rows"), built into the program, always; then
// the program's translation into the first of the candidate languages that
// has one (trivolo_<language>.qm in the translations folder), with Qt's own
// translation of its standard dialogs and buttons into the same language.
// Without a translation the texts stay English.
//
// Installing again replaces what an earlier call installed.
class ProgramTranslations {
public:
    struct Installed {
        // The language the texts are in: the locale name of the translation
        // loaded ("de", "pt_BR"), empty for English.
        QString language;
        // Whether Qt's own translation of that language was found too.
        bool qtTranslation = false;
    };

    static Installed install(const QStringList& candidates, const QString& folder);

    // Where Qt's own translations are installed.
    static QString qtTranslationsFolder();
};
