/*
 * Works out which locale names to try for the program's texts. takeOption removes the language
 * option from the argument list it is given and returns its value; candidates weighs such a value
 * against the setting and the environment. Names pass through localeName there, so C and POSIX
 * count as no choice, just as an empty value does.
 */
#include "program/ProgramLanguage.h"

QString ProgramLanguage::localeName(const QString& value)
{
    QString name = value.trimmed();
    for (const QChar end : { u'@', u'.' }) {
        const qsizetype at = name.indexOf(end);
        if (at >= 0)
            name.truncate(at);
    }
    if (name == u"C" || name == u"POSIX")
        return QString();
    return name;
}

bool ProgramLanguage::isEnglish(const QString& name)
{
    // The separator is part of the test, so a longer language code that merely begins with "en"
    // does not match.
    return name == u"en" || name.startsWith(u"en_") || name.startsWith(u"en-");
}

QStringList ProgramLanguage::candidates(const QString& option, const QString& setting, const Environment& environment)
{
    for (const QString& chosen : { option, setting }) {
        const QString name = localeName(chosen);
        if (!name.isEmpty())
            return { name };
    }
    QString locale;
    // The first variable with a value ends the search even if it is C: LC_ALL=C with LANG=de_DE
    // gives no candidates.
    for (const char* variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        locale = environment(variable);
        if (!locale.isEmpty())
            break;
    }
    locale = localeName(locale);
    if (locale.isEmpty())
        return {};
    QStringList names;
    for (const QString& entry : environment("LANGUAGE").split(u':', Qt::SkipEmptyParts)) {
        const QString name = localeName(entry);
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    }
    // LANGUAGE=de:fr with LANG=fr_FR gives de, fr, fr_FR.
    if (!names.contains(locale))
        names.append(locale);
    return names;
}

QStringList ProgramLanguage::candidates(const QString& option, const QString& setting)
{
    return candidates(option, setting, [](const char* name) { return qEnvironmentVariable(name); });
}

QString ProgramLanguage::takeOption(QStringList& arguments)
{
    const QString option = QStringLiteral("--language");
    QString language;
    for (qsizetype i = 1; i < arguments.size();) {
        const QString& argument = arguments.at(i);
        if (argument == u"--")
            break;
        // After a removal i stays put, because the next argument has moved into its place. A last
        // "--language" with no value after it is left in the list.
        if (argument == option && i + 1 < arguments.size()) {
            language = arguments.at(i + 1);
            arguments.remove(i, 2);
        } else if (argument.startsWith(option + u'=')) {
            language = argument.mid(option.size() + 1);
            arguments.remove(i);
        } else {
            ++i;
        }
    }
    return language;
}
