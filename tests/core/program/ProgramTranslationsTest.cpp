/*
 * Installs translations and compares the texts Qt then gives with those in the .ts sources, which
 * a small reader here parses on its own. Each message read keeps the context, source and comment
 * that Qt needs to look it up again, so the same record serves as key and as expected result. The
 * installed translation is state of the whole process: a test installs the language it needs
 * before it looks up a text, and the fixture clears it afterwards.
 */
#include "program/ProgramTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <vector>

// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Both macros must expand to string literals, as QStringLiteral accepts nothing else.
const QString kShipped = QStringLiteral(TRIVOLO_TRANSLATIONS_DIR);
const QString kSources = QStringLiteral(TRIVOLO_TRANSLATION_SOURCES);
// Each name is used three ways: as the candidate to install, as the language install must report,
// and in the file name trivolo_<name>.ts.
const char* const kLanguages[] = { "de", "fr", "es", "it", "pt_BR" };

// One text of a .ts file as its translator finished it.
struct TsMessage {
    // Context, source and comment are kept as UTF-8 bytes because QCoreApplication::translate
    // takes them as C strings.
    QByteArray context;
    QByteArray source;
    QByteArray comment;
    QStringList forms; // one, or the plural forms
    bool numerus = false;
    // True only if the translation element has no type attribute.
    bool finished = false;
};

// Goes through the start elements in file order. A context's name applies to the messages after
// it, and a message is stored once its translation has been read, so its source and comment must
// come before the translation in the file.
std::vector<TsMessage> readTs(const QString& path)
{
    std::vector<TsMessage> messages;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QByteArray context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        if (name == u"name")
            context = xml.readElementText().toUtf8();
        else if (name == u"message")
            message = { context, {}, {}, {}, xml.attributes().value(QLatin1String("numerus")) == u"yes", false };
        else if (name == u"source")
            message.source = xml.readElementText().toUtf8();
        else if (name == u"comment")
            message.comment = xml.readElementText().toUtf8();
        else if (name == u"translation") {
            message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            // A plural translation has child elements, on which readElementText would raise an
            // error, so its texts are collected from the numerusform elements instead.
            if (!message.numerus) {
                message.forms = QStringList { xml.readElementText() };
                messages.push_back(message);
            }
        } else if (name == u"numerusform") {
            message.forms.append(xml.readElementText());
            // Stored at the second form, so the reader suits languages with exactly two plural
            // forms, as those used here have.
            if (message.forms.size() == 2)
                messages.push_back(message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString();
    return messages;
}

// With n left at -1 no number is involved; from 0 up, Qt picks the plural form for n and puts the
// number in place of %n.
QString translated(const TsMessage& message, int n = -1)
{
    return QCoreApplication::translate(
        message.context.constData(), message.source.constData(), message.comment.constData(), n);
}

class ProgramTranslationsTest : public ::testing::Test {
protected:
    // Installing with no candidates leaves no language in place for the next test.
    void TearDown() override { ProgramTranslations::install({}, QString()); }
};

// Each language's translation is what its .ts says, plural forms by the
// language's own rule (French and Brazilian Portuguese take the singular for 0), and an unfinished
// text stays English.
TEST_F(ProgramTranslationsTest, EachLanguageGivesItsTextsAndPluralForms)
{
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        // Fatal, because with another language installed every comparison below would fail as
        // well.
        ASSERT_EQ(ProgramTranslations::install({ QString::fromLatin1(language) }, kShipped).language,
            QString::fromLatin1(language));
        // French and Brazilian Portuguese count 0 as one, the others as many.
        const bool zeroIsSingular = QByteArrayView(language) == "fr" || QByteArrayView(language) == "pt_BR";
        int finished = 0;
        for (const TsMessage& message :
            readTs(kSources + QStringLiteral("/trivolo_%1.ts").arg(QLatin1String(language)))) {
            SCOPED_TRACE(message.source.toStdString());
            if (!message.finished) {
                if (!message.numerus) {
                    EXPECT_EQ(translated(message), QString::fromUtf8(message.source));
                }
                continue;
            }
            ++finished;
            if (!message.numerus) {
                EXPECT_EQ(translated(message), message.forms.first());
                continue;
            }
            // The expected text: form 0 is the singular, form 1 the plural, with the number filled
            // in as Qt does it. The form is copied first because replace changes the string it is
            // called on.
            const auto form = [&](int index, int n) {
                return QString(message.forms.at(index)).replace(u"%n"_qs, QString::number(n));
            };
            EXPECT_EQ(translated(message, 1), form(0, 1));
            EXPECT_EQ(translated(message, 2), form(1, 2));
            // For n = 0 French expects form 0 and German form 1, both with "0" filled in.
            EXPECT_EQ(translated(message, 0), zeroIsSingular ? form(0, 0) : form(1, 0));
        }
        // Without this, a file with no finished text would pass with its translations unchecked.
        EXPECT_GT(finished, 0);
    }
}

// English needs no file: its plural forms are built in.
TEST_F(ProgramTranslationsTest, EnglishPluralFormsAreBuiltIn)
{
    const ProgramTranslations::Installed english = ProgramTranslations::install({ QStringLiteral("en_GB") }, kShipped);
    // English is reported as an empty language name, the same as when no translation is found.
    EXPECT_TRUE(english.language.isEmpty());
    for (const TsMessage& message : readTs(kSources + QStringLiteral("/trivolo_en.ts"))) {
        SCOPED_TRACE(message.source.toStdString());
        ASSERT_TRUE(message.finished);
        EXPECT_EQ(translated(message, 1), QString(message.forms.at(0)).replace(u"%n"_qs, u"1"_qs));
        // Each text in this file must be a plural one, since at(1) needs a second form.
        EXPECT_EQ(translated(message, 3), QString(message.forms.at(1)).replace(u"%n"_qs, u"3"_qs));
    }
}

// A language without a translation falls back to the next one asked for,
// then to English; a country's variant finds its language's file.
TEST_F(ProgramTranslationsTest, AMissingTranslationFallsBack)
{
    struct Case {
        QStringList candidates;
        QString language;
    };
    // Candidates are tried in turn: sv_SE and xx have no translation, so fr_CA is reached and
    // finds "fr". English ends the search, so en_US before de gives English and not German.
    const Case cases[] = {
        { { "sv_SE" }, "" },
        { { "sv_SE", "xx", "fr_CA" }, "fr" },
        { { "de_AT" }, "de" },
        { { "pt_BR" }, "pt_BR" },
        { { "en_US", "de" }, "" },
        { {}, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.candidates.join(u',').toStdString());
        // The cases follow each other without a TearDown between them, so each install must also
        // replace the language left by the one before.
        EXPECT_EQ(ProgramTranslations::install(c.candidates, kShipped).language, c.language);
    }
    // A folder without the files: English, with its plural forms.
    EXPECT_TRUE(ProgramTranslations::install({ QStringLiteral("de") }, QDir::tempPath()).language.isEmpty());
    // n = 1 turns "%n problem(s)" into "1 problem"; %1 and %2 stay in the text because nothing
    // fills them in here.
    EXPECT_EQ(QCoreApplication::translate("BankEditorWindow",
                  "A %1 bank cannot hold all of this bank (%n problem(s)):\n%2\nSave it anyway?", nullptr, 1),
        QStringLiteral("A %1 bank cannot hold all of this bank (1 problem):\n%2\nSave it anyway?"));
}

} // namespace
