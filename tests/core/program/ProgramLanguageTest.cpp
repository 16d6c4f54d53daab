/*
 * Runs tables of cases through the choice of interface language: which candidates come out of an
 * option, a settings key and the environment, what taking the option out of an argument list
 * leaves behind, and which names count as English. The environment is passed in as a lookup
 * function, so a case supplies its variables from a map instead of changing those of the process.
 * Each case is independent of the others, and its trace names it when it fails.
 */
#include "program/ProgramLanguage.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

struct LanguageCase {
    const char* what;
    QString option;
    QString setting;
    QMap<QString, QString> environment;
    // In order of preference, the first wanted most; an empty list means that English is used.
    QStringList expected;
};

// The choice as gettext makes it from the desktop's variables, with the
// option and the settings key before it.
TEST(ProgramLanguageTest, TheLanguageFollowsTheOptionTheSettingAndTheDesktop)
{
    const QString none;
    const LanguageCase cases[] = {
        { "nothing set: English", none, none, {}, {} },
        { "LANG", none, none, { { "LANG", "de_DE.UTF-8" } }, { "de_DE" } },
        { "LC_MESSAGES before LANG", none, none, { { "LANG", "de_DE.UTF-8" }, { "LC_MESSAGES", "fr_FR.UTF-8" } },
            { "fr_FR" } },
        { "LC_ALL before all", none, none,
            { { "LANG", "de_DE.UTF-8" }, { "LC_MESSAGES", "fr_FR" }, { "LC_ALL", "it_IT.UTF-8@euro" } }, { "it_IT" } },
        { "LANGUAGE's list first", none, none, { { "LANG", "de_DE.UTF-8" }, { "LANGUAGE", "pt_BR:es::fr" } },
            { "pt_BR", "es", "fr", "de_DE" } },
        { "the C locale ignores LANGUAGE", none, none, { { "LC_ALL", "C" }, { "LANGUAGE", "de" } }, {} },
        { "C.UTF-8 too", none, none, { { "LANG", "C.UTF-8" }, { "LANGUAGE", "de" } }, {} },
        { "no locale ignores LANGUAGE", none, none, { { "LANGUAGE", "de" } }, {} },
        { "the settings key", none, "es", { { "LANG", "de_DE.UTF-8" } }, { "es" } },
        { "the option before the key", "fr", "es", { { "LANG", "de_DE.UTF-8" } }, { "fr" } },
        { "--language en", "en", none, { { "LANG", "de_DE.UTF-8" } }, { "en" } },
        { "a blank key is no choice", none, "  ", { { "LANG", "it_IT" } }, { "it_IT" } },
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A variable missing from the map reads as an empty string, so a case lists only the
        // variables it sets.
        const auto environment = [&c](const char* name) { return c.environment.value(QString::fromLatin1(name)); };
        // With LANG=de_DE.UTF-8 and LANGUAGE=pt_BR:es::fr the result is pt_BR, es, fr, de_DE: the
        // empty entry between the two colons is dropped, the encoding is cut off, and the locale
        // itself comes last.
        EXPECT_EQ(ProgramLanguage::candidates(c.option, c.setting, environment), c.expected);
    }
}

// The tools that read their own arguments get them without --language.
TEST(ProgramLanguageTest, TheOptionIsTakenOutOfAToolsArguments)
{
    struct Case {
        QStringList arguments;
        // The last value given wins; empty if the option is absent or has no value after it.
        QString language;
        // An option without a value stays in the list, and so does whatever follows "--".
        QStringList left;
    };
    const Case cases[] = {
        { { "trivolo", "--check", "a.txt" }, "", { "trivolo", "--check", "a.txt" } },
        { { "trivolo", "--language", "de", "--check", "a.txt" }, "de", { "trivolo", "--check", "a.txt" } },
        { { "trivolo", "--check", "a.txt", "--language=fr" }, "fr", { "trivolo", "--check", "a.txt" } },
        { { "trivolo", "--language", "de", "--language", "it", "--check", "a" }, "it", { "trivolo", "--check", "a" } },
        { { "trivolo", "--check", "a", "--language" }, "", { "trivolo", "--check", "a", "--language" } },
        { { "trivolo", "--convert", "--", "--language", "x" }, "",
            { "trivolo", "--convert", "--", "--language", "x" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        // takeOption edits the list it is given, so it works on a copy and the case stays as
        // written.
        QStringList arguments = c.arguments;
        EXPECT_EQ(ProgramLanguage::takeOption(arguments), c.language);
        EXPECT_EQ(arguments, c.left);
    }
}

TEST(ProgramLanguageTest, EnglishNeedsNoTranslation)
{
    for (const char* name : { "en", "en_US", "en_GB" })
        EXPECT_TRUE(ProgramLanguage::isEnglish(QString::fromLatin1(name))) << name;
    // "eng" must fail although it begins with "en": the whole language part counts, not its first
    // two letters.
    for (const char* name : { "de", "es", "fr_FR", "pt_BR", "eng" })
        EXPECT_FALSE(ProgramLanguage::isEnglish(QString::fromLatin1(name))) << name;
}

} // namespace
