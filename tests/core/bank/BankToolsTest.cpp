/*
 * Runs the bank checker, the bank converter and the command line in front of them on small banks
 * written to a temporary folder, and compares their output lines, exit statuses and converted
 * files. The fixture writes the input, reads back what a conversion left, and takes the folder's
 * path off the output so that the expected texts can be fixed. Two tests put a translation in
 * place for the whole process, so they must take it out again before the English texts are
 * compared. The last test looks at the process itself, to see that no GUI library came in with the
 * tools.
 */
#include "bank/BankCheck.h"
#include "bank/BankText.h"
#include "program/BankCommands.h"
#include "program/ProgramTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>
#include <optional>

namespace {

class BankToolsTest : public ::testing::Test {
protected:
    // Returns the full path. The local QFile closes on return, which flushes the bytes before a
    // tool opens the file.
    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // A file that cannot be opened reads as empty, so comparing with a non-empty text also proves
    // that the file was written.
    QByteArray read(const QString& name) const
    {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The output with the folder's path taken off the file names.
    QStringList shown(const BankToolResult& result) const
    {
        // The result is const and replaceInStrings works in place, so the lines are copied first.
        QStringList lines = result.output;
        lines.replaceInStrings(folder.path() + u'/', QString());
        return lines;
    }

    QTemporaryDir folder;
};

TEST_F(BankToolsTest, TheCheckerListsEveryProblemWithItsLine)
{
    // One bank with the output and exit status expected for it. The name matters beyond the
    // messages: its extension takes part in the choice of format, though code.txt shows that the
    // contents count too.
    struct Row {
        const char* name;
        QByteArray bytes;
        QStringList output;
        int status;
    };
    // The low 8 bits are the remainder modulo 256: 300 gives 300 - 256 = 44, -1 gives 255 and 256
    // gives 0. The long question line is 3 characters of "Q::" and 300 of text, so 303. The byte
    // counts after a NUL include the NUL itself: 1 + 23 = 24 in nul.txt and 1 + 14 = 15 in
    // nul.gift. The large bank has kBankSizeLimit newlines after its 14 bytes of questions, so it
    // stays over the limit if the constant changes. Warnings alone leave the status at 0; an error
    // makes it 1.
    const Row rows[] = {
        { "good.txt", "Q::a?\nA::x::y\n",
            { "good.txt: trivolo bank, 1 question, 0 skipped, 0 errors, 0 warnings: Start Quiz can use it" }, 0 },
        { "odd.txt",
            "T::300\n Q::indented\nNote Q::inside\nQ::one?\nA::only\nQ::two?\nS::-1\nA::1::2::3::4::5::6\nQ::"
                + QByteArray(300, 'x') + "\nA::x::y\n",
            { "odd.txt:1: warning: the time limit 300 keeps only its low 8 bits: the question gets 44",
                "odd.txt:2: warning: \"Q::\" is not at the start of the line; the line is ignored",
                "odd.txt:3: warning: \"Q::\" is not at the start of the line; the line is ignored",
                "odd.txt:5: warning: the answer line has 1 answer; with fewer than two there is nothing to choose",
                "odd.txt:7: warning: the weighting -1 keeps only its low 8 bits: the question gets 255",
                "odd.txt:8: warning: the answer line has 6 answers; only the first 5 are offered",
                "odd.txt:9: warning: the line is 303 characters long; only its first 255 are read",
                "odd.txt: trivolo bank, 3 questions, 0 skipped, 0 errors, 7 warnings: Start Quiz can use it" },
            0 },
        { "refused.txt", "Q::a?\nT::ten\nA::x::y\nQ::b?\n",
            { "refused.txt:2: error: 'ten' is not a valid integer value",
                "refused.txt:4: error: Error : The Number of Questions (2) is different to the number of sets of "
                "Answers (1) !!",
                "refused.txt: trivolo bank, 0 questions, 0 skipped, 2 errors, 0 warnings: Start Quiz would "
                "refuse it" },
            1 },
        { "empty.txt", "just a comment\n",
            { "empty.txt: error: Error : No Questions were found !",
                "empty.txt: trivolo bank, 0 questions, 0 skipped, 1 error, 0 warnings: Start Quiz would refuse "
                "it" },
            1 },
        { "large.txt", "Q::a?\nA::x::y\n" + QByteArray(kBankSizeLimit, '\n'),
            { "large.txt: error: the file holds more than 32758 bytes; Start Quiz refuses it with \"Text greater than "
              "32K\"",
                "large.txt: trivolo bank, 1 question, 0 skipped, 1 error, 0 warnings: Start Quiz would refuse "
                "it" },
            1 },
        { "bank.gift", "// Trivolo: S::256\nWho? {=a ~b}\n\nEssay? {}\n",
            { "bank.gift:1: warning: the weighting 256 keeps only its low 8 bits: the question gets 0",
                "bank.gift:4: warning: question skipped: an essay question",
                "bank.gift: gift bank, 1 question, 1 skipped, 0 errors, 2 warnings: Start Quiz can use it" },
            0 },
        // A NUL byte ends the bank, with a warning naming its line.
        { "nul.txt", QByteArray("Q::a?\nA::x::y\nQ::b?", 18) + QByteArray(1, '\0') + "\nA::x::y\nQ::c?\nA::z::w\n",
            { "nul.txt:3: warning: a NUL byte ends the bank here: the last 24 bytes of the file, from the NUL byte "
              "on, are not read",
                "nul.txt:3: error: Error : The Number of Questions (2) is different to the number of sets of Answers "
                "(1) "
                "!!",
                "nul.txt: trivolo bank, 0 questions, 0 skipped, 1 error, 1 warning: Start Quiz would refuse "
                "it" },
            1 },
        { "nul.gift", QByteArray("Who? {=a ~b}\n\n", 14) + QByteArray(1, '\0') + "What? {=c ~d}\n",
            { "nul.gift:3: warning: a NUL byte ends the bank here: the last 15 bytes of the file, from the NUL byte "
              "on, are not read",
                "nul.gift: gift bank, 1 question, 0 skipped, 0 errors, 1 warning: Start Quiz can use it" },
            0 },
        // What the GIFT reader once mangled, and what it now says.
        { "text.gift",
            "::a::Which holds for x \\= 0?{=x < 1 ~x < -1}\n\n::t::{=a ~b}\n\n$CATEGORY: c\nUnder {=a ~b}\n\n"
            "Unmarked {~a ~b}\n",
            { "text.gift:3: warning: the question has no text to show",
                "text.gift:6: warning: question skipped: the question stands right under the \"$CATEGORY:\" line 5 "
                "with no blank line between, so it is read as part of that line (the platforms drop it too)",
                "text.gift:8: warning: question skipped: no answer is marked right (=)",
                "text.gift: gift bank, 2 questions, 2 skipped, 0 errors, 3 warnings: Start Quiz can use it" },
            0 },
        // An Aiken bank about code, named .txt, is read as Aiken.
        { "code.txt", "What does int f() { return 1; } return?\nA) 1\nB) 0\nANSWER: A\n",
            { "code.txt: aiken bank, 1 question, 0 skipped, 0 errors, 0 warnings: Start Quiz can use it" }, 0 },
        { "bank.aiken", "Which?\nA) x\nB) y\nANSWER: C\n",
            { "bank.aiken:1: warning: question skipped: \"ANSWER: C\" on line 4 names no choice",
                "bank.aiken: error: Error : No Questions were found !",
                "bank.aiken: aiken bank, 0 questions, 1 skipped, 1 error, 1 warning: Start Quiz would refuse "
                "it" },
            1 },
    };
    for (const Row& row : rows) {
        // Names the bank in a failure message, since the checks below are the same lines for all
        // rows.
        SCOPED_TRACE(row.name);
        const BankToolResult result = checkBankFile(write(QLatin1String(row.name), row.bytes));
        EXPECT_EQ(shown(result), row.output);
        EXPECT_EQ(result.exitStatus, row.status);
    }

    // A file that cannot be read has status 2, apart from the 1 of a bank that was read and found
    // wrong. It also gets no summary line, as there is nothing to count.
    const BankToolResult missing = checkBankFile(folder.filePath(QStringLiteral("missing.txt")));
    EXPECT_EQ(shown(missing), QStringList({ "missing.txt: error: Cannot open file missing.txt" }));
    EXPECT_EQ(missing.exitStatus, 2);
    // A folder exists but cannot be read as a bank, so it counts as unreadable too.
    EXPECT_EQ(checkBankFile(folder.path()).exitStatus, 2);
}

// A translation of the checker's summary, for the texts it takes apart:
// the counts pick their forms, and the parts may stand in another order.
class SummaryTranslator : public QTranslator {
public:
    // A QTranslator that has loaded no file reports itself empty, and installTranslator returns
    // false for an empty one. This class answers from code, so it has to say that it is not empty.
    bool isEmpty() const override { return false; }
    // A null string tells Qt that this translator has no text, and Qt then falls back to the
    // source text. A "%n" left in the returned text is filled in by Qt with the count, so only the
    // forms without a number spell it out.
    QString translate(const char* context, const char* source, const char*, int n) const override
    {
        if (qstrcmp(context, "BankCheck") != 0)
            return {};
        const QByteArray text(source);
        // Moves the verdict to the front and the skipped count to the end. The text can only come
        // out right if the parts are filled in by number and not by their position.
        if (text == "%1: %2 bank, %3, %4, %5, %6: %7")
            return QStringLiteral("%7 | %1 (%2): %3; %5; %6; %4");
        // Zero has its own wording here, so the test can tell that the count reached the
        // translator and was not just pasted into a finished text.
        if (text == "%n skipped")
            return n == 0 ? QStringLiteral("none skipped") : QStringLiteral("%n skipped");
        if (text == "%n question(s)")
            return n == 1 ? QStringLiteral("one question") : QStringLiteral("%n questions");
        if (text == "%n error(s)")
            return n == 1 ? QStringLiteral("one error") : QStringLiteral("%n errors");
        if (text == "%n warning(s)")
            return n == 1 ? QStringLiteral("one warning") : QStringLiteral("%n warnings");
        if (text == "warning")
            return QStringLiteral("WARNING");
        return {};
    }
};

TEST_F(BankToolsTest, TheCheckersLinesFollowTheTranslationAndKeepFileNamesAsTheyAre)
{
    // A file name holding placeholders is printed as it is.
    const QString odd = write(QStringLiteral("q%1%2.txt"), "Q::One?\nA::a::b\nQ::Two?\nA::a\n");
    EXPECT_EQ(shown(checkBankFile(odd)),
        QStringList({ "q%1%2.txt:4: warning: the answer line has 1 answer; with fewer than two there is nothing to "
                      "choose",
            "q%1%2.txt: trivolo bank, 2 questions, 0 skipped, 0 errors, 1 warning: Start Quiz can use it" }));

    // The tools run without an application object here; translators need one.
    int argc = 1;
    // QCoreApplication keeps a reference to argc and uses argv for as long as it lives. Both are
    // declared before the application and are therefore destroyed after it.
    char name[] = "test";
    char* argv[] = { name, nullptr };
    std::optional<QCoreApplication> application;
    // A process may have only one application object, so one is made only if none exists yet. The
    // optional then destroys just the one made here.
    if (!QCoreApplication::instance())
        application.emplace(argc, argv);
    SummaryTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    // The same file is checked a second time, so any difference from the first output comes from
    // the translator alone.
    const QStringList translated = shown(checkBankFile(odd));
    QCoreApplication::removeTranslator(&translator);
    ASSERT_EQ(translated.size(), 2);
    EXPECT_TRUE(translated.at(0).startsWith(QStringLiteral("q%1%2.txt:4: WARNING: ")))
        << translated.at(0).toStdString();
    // The file name keeps its placeholders even though "%1" is no longer at the start of the
    // pattern. Two questions and zero errors take the plural forms, one warning the singular, and
    // zero skipped its own wording.
    EXPECT_EQ(translated.at(1),
        "Start Quiz can use it | q%1%2.txt (trivolo): 2 questions; 0 errors; one warning; none skipped");
}

// The summaries' count of skipped questions takes each language's forms of
// its count: one skipped question is singular, and in French and Brazilian
// Portuguese none is too.
TEST_F(BankToolsTest, TheSummariesCountTheSkippedQuestionsInEachLanguagesForms)
{
    // The texts for one language. Two banks are needed because one skipped question and none can
    // take different forms: Spanish has "1 omitida" but "0 omitidas", French "1 ignorée" and "0
    // ignorée".
    struct Case {
        const char* language;
        const char* oneSkipped; // checking a bank with one question skipped
        const char* noneSkipped; // converting a bank with none skipped
    };
    const Case cases[] = {
        { "de", "one.gift: Katalog im Format gift, 1 Frage, 1 übersprungen, 0 Fehler, 1 Warnung:",
            "out.txt: 1 Frage von gift nach trivolo umgewandelt, 0 übersprungen" },
        { "fr", "one.gift: banque gift, 1 question, 1 ignorée, 0 erreur, 1 avertissement",
            "out.txt: 1 question convertie de gift en trivolo, 0 ignorée" },
        { "es", "one.gift: banco gift, 1 pregunta, 1 omitida, 0 errores, 1 advertencia:",
            "out.txt: 1 pregunta convertida de gift a trivolo, 0 omitidas" },
        { "it", "one.gift: banca gift, 1 domanda, 1 saltata, 0 errori, 1 avviso:",
            "out.txt: 1 domanda convertita da gift a trivolo, 0 saltate" },
        { "pt_BR", "one.gift: banco gift, 1 pergunta, 1 ignorada, 0 erro, 1 aviso:",
            "out.txt: 1 pergunta convertida de gift para trivolo, 0 ignorada" },
    };
    const QString one = write(QStringLiteral("one.gift"), "Who? {=a ~b}\n\nEssay? {}\n");
    const QString none = write(QStringLiteral("none.gift"), "Who? {=a ~b}\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // If the language could not be installed, the texts below would be compared with the wrong
        // language, so the test stops here with a clear message.
        ASSERT_EQ(
            ProgramTranslations::install({ QString::fromLatin1(c.language) }, QStringLiteral(TRIVOLO_TRANSLATIONS_DIR))
                .language,
            QString::fromLatin1(c.language));
        // Both tools must run while the language is installed, since their output is finished text
        // and is not translated later.
        const QStringList checked = shown(checkBankFile(one));
        const QStringList converted
            = shown(convertBankFile(none, folder.filePath(QStringLiteral("out.txt")), BankFormat::Trivolo));
        // The empty list goes in before the checks below, because a failing ASSERT leaves the
        // function and would skip it.
        ProgramTranslations::install({}, QString());
        ASSERT_FALSE(checked.isEmpty());
        // Only the start is compared, so the verdict that ends the summary does not have to be
        // repeated for each language.
        EXPECT_TRUE(checked.last().startsWith(QString::fromUtf8(c.oneSkipped))) << checked.last().toStdString();
        EXPECT_EQ(converted, QStringList { QString::fromUtf8(c.noneSkipped) });
    }
}

TEST_F(BankToolsTest, TheConverterWritesTheOtherFormatAndCountsWhatItSkips)
{
    const QString gift = write(QStringLiteral("in.gift"),
        "// Trivolo: T::30 S::2\n::Capital::What is the capital of France? {\n=Paris#Right.\n~Berlin\n}\n\n"
        "Essay {}\n");
    const BankToolResult toTrivolo
        = convertBankFile(gift, folder.filePath(QStringLiteral("out.txt")), BankFormat::Trivolo);
    // Warnings name the input file, as that is where the lines are, while the summary names the
    // output file.
    EXPECT_EQ(shown(toTrivolo),
        QStringList({ "in.gift:2: warning: 1 question loses its feedback: a Trivolo bank has no place for it",
            "in.gift:7: warning: question skipped: an essay question",
            "out.txt: 1 question converted from gift to trivolo, 1 skipped" }));
    EXPECT_EQ(toTrivolo.exitStatus, 0);
    // The limit and weighting from the GIFT comment become lines of their own, and the right
    // answer comes first. The title "Capital" and the feedback are not written.
    EXPECT_EQ(read(QStringLiteral("out.txt")), "Q::What is the capital of France?\nT::30\nS::2\nA::Paris::Berlin\n");

    // Reads the file the first conversion wrote, so it depends on that step having worked.
    const BankToolResult toAiken = convertBankFile(
        folder.filePath(QStringLiteral("out.txt")), folder.filePath(QStringLiteral("out.aiken")), BankFormat::Aiken);
    EXPECT_EQ(toAiken.exitStatus, 0);
    EXPECT_EQ(read(QStringLiteral("out.aiken")), "What is the capital of France?\nA) Paris\nB) Berlin\nANSWER: A\n\n");
    EXPECT_EQ(shown(toAiken).first(),
        "out.txt:1: warning: 1 question loses its time limit or weighting: Aiken has no place for them");
    // Starts from the GIFT bank again, because the feedback is already gone from out.txt and its
    // loss could not be reported from there.
    const BankToolResult giftToAiken
        = convertBankFile(gift, folder.filePath(QStringLiteral("out2.aiken")), BankFormat::Aiken);
    EXPECT_TRUE(
        shown(giftToAiken).contains("in.gift:2: warning: 1 question loses its feedback: Aiken has no place for it"));

    // Nothing to convert: the output is not written and the status is 1.
    const QString essays = write(QStringLiteral("essays.gift"), "Essay {}\n");
    const BankToolResult none
        = convertBankFile(essays, folder.filePath(QStringLiteral("none.txt")), BankFormat::Trivolo);
    EXPECT_EQ(none.exitStatus, 1);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("none.txt"))));
    // The converter answers an unreadable input with 1, where the checker answers with 2.
    const BankToolResult unreadable = convertBankFile(
        folder.filePath(QStringLiteral("missing.gift")), folder.filePath(QStringLiteral("x.txt")), BankFormat::Trivolo);
    EXPECT_EQ(unreadable.exitStatus, 1);
}

TEST_F(BankToolsTest, TheCommandLineChoosesTheToolAndTheFormat)
{
    const QString gift = write(QStringLiteral("in.gift"), "Who? {=a ~b}\n");
    // An empty optional means that the arguments ask for no bank tool. An option that belongs to
    // something else, such as "-style", must not be taken for a mistake in a tool's arguments.
    EXPECT_FALSE(runBankCommand({ "trivolo" }));
    EXPECT_FALSE(runBankCommand({ "trivolo", "-style", "fusion" }));
    EXPECT_EQ(runBankCommand({ "trivolo", "--check", gift })->exitStatus, 0);

    const QString byExtension = folder.filePath(QStringLiteral("out.aiken"));
    // Without "--to" the extension of the output file chooses the format.
    EXPECT_EQ(runBankCommand({ "trivolo", "--convert", gift, byExtension })->exitStatus, 0);
    EXPECT_EQ(read(QStringLiteral("out.aiken")), "Who?\nA) a\nB) b\nANSWER: A\n\n");
    const QString forced = folder.filePath(QStringLiteral("out.txt"));
    // "--to" wins over the .txt extension, and the format's name is accepted in capitals. The next
    // call uses the form with "=" and writes to the same path, so it also shows that an existing
    // file is replaced.
    EXPECT_EQ(runBankCommand({ "trivolo", "--convert", gift, forced, "--to", "GIFT" })->exitStatus, 0);
    EXPECT_EQ(read(QStringLiteral("out.txt")), "Who?{\n\t=a\n\t~b\n}\n\n");
    EXPECT_EQ(runBankCommand({ "trivolo", "--convert", gift, forced, "--to=trivolo" })->exitStatus, 0);
    EXPECT_EQ(read(QStringLiteral("out.txt")), "Q::Who?\nA::a::b\n");

    // In order: no file to check, one file too many, no output file, an unknown format, both tools
    // at once and an unknown option. Each must give a result with status 2 and not an empty
    // optional, which would mean that no tool was asked for.
    for (const QStringList& wrong : { QStringList { "trivolo", "--check" },
             QStringList { "trivolo", "--check", "a", "b" }, QStringList { "trivolo", "--convert", gift },
             QStringList { "trivolo", "--convert", gift, forced, "--to", "csv" },
             QStringList { "trivolo", "--check", gift, "--convert" },
             QStringList { "trivolo", "--check", gift, "--fast" } }) {
        SCOPED_TRACE(wrong.join(u' ').toStdString());
        const std::optional<BankToolResult> result = runBankCommand(wrong);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->exitStatus, 2);
        EXPECT_TRUE(result->output.last().startsWith(QStringLiteral("usage: trivolo --convert")));
    }
}

// The tools read HTML and Markdown without any GUI module: their application
// object is Qt's core one and Qt's GUI library is not even loaded.
TEST_F(BankToolsTest, TheToolsNeedNoGuiModule)
{
    // One question in HTML and one in Markdown, so both readers run. The expected file shows the
    // tags and marks removed and "&lt;" turned into "<".
    const QString gift = write(QStringLiteral("rich.gift"),
        "[html]<p>Is <tt>2 &lt; 3</tt>?</p>{=yes ~no}\n\n[markdown]Is **this** `code`?{=yes ~no}\n");
    EXPECT_EQ(checkBankFile(gift).exitStatus, 0);
    EXPECT_EQ(convertBankFile(gift, folder.filePath(QStringLiteral("rich.txt")), BankFormat::Trivolo).exitStatus, 0);
    EXPECT_EQ(read(QStringLiteral("rich.txt")), "Q::Is 2 < 3?\nA::yes::no\nQ::Is this code?\nA::yes::no\n");
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    // Asks by class name, so the test needs no GUI header, which would work against what it
    // checks.
    EXPECT_FALSE(QCoreApplication::instance()->inherits("QGuiApplication"));
    // Linux lists the files mapped into the process here. The answer covers the whole test
    // program, so linking it with Qt's GUI library, or loading that in another test of the same
    // process, would fail this check.
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_FALSE(maps.readAll().contains("libQt6Gui"));
}

} // namespace
