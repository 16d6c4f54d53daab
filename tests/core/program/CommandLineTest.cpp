/*
 * Gives argument lists to CommandLine and checks the outcome: start the windows, or end with an
 * exit code and text for the two output streams. Options, commands and the accepted file are
 * registered first, because parse judges the arguments by what is known at that moment. The first
 * argument is the program's own path, as in a real start. A table covers the built-in behaviour;
 * the later tests add options, commands, a file and a translation.
 */
#include "program/CommandLine.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    QStringList arguments;
    bool startProgram;
    int exitCode;
    const char* standardOutputHas;
    const char* standardErrorHas;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// Case. Without it a failing row would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class CommandLineCases : public ::testing::TestWithParam<Case> { };

TEST_P(CommandLineCases, AnswersAsExpected)
{
    const Case& c = GetParam();
    CommandLine commandLine;
    QStringList arguments { "/usr/bin/trivolo" };
    arguments << c.arguments;
    const CommandLine::Outcome outcome = commandLine.parse(arguments);
    EXPECT_EQ(outcome.startProgram, c.startProgram);
    EXPECT_EQ(outcome.exitCode, c.exitCode);
    // A fragment is compared and not the whole text, so the rest of the help may change without
    // touching the rows.
    EXPECT_TRUE(outcome.standardOutput.contains(QString::fromUtf8(c.standardOutputHas)))
        << outcome.standardOutput.toStdString();
    EXPECT_TRUE(outcome.standardError.contains(QString::fromUtf8(c.standardErrorHas)))
        << outcome.standardError.toStdString();
    // Any text contains an empty fragment, so the checks above cannot prove silence. A start of
    // the windows must leave both streams empty, which is tested here.
    if (c.startProgram) {
        EXPECT_TRUE(outcome.standardOutput.isEmpty());
        EXPECT_TRUE(outcome.standardError.isEmpty());
    }
}

// Help and version end with 0, wrong usage with 2. An option such as -platform consumes the next
// word, which must then not count as a stray argument; with no word after it, it is an error. The
// closing function turns each row's name into the test's name, so names must be unique and free of
// blanks and dashes.
INSTANTIATE_TEST_SUITE_P(CommandLineTest, CommandLineCases,
    ::testing::Values(Case { "nothing", {}, true, 0, "", "" },
        Case { "help", { "--help" }, false, 0, "Usage: trivolo [options]", "" },
        Case { "helpShort", { "-h" }, false, 0, "--version", "" },
        Case { "version", { "--version" }, false, 0, "trivolo 1.0\n", "" },
        Case { "versionShort", { "-v" }, false, 0, "trivolo 1.0\n", "" },
        Case { "unknownOption", { "--bogus" }, false, 2, "", "trivolo: Unknown option 'bogus'." },
        Case { "unknownShortOption", { "-x" }, false, 2, "", "Try 'trivolo --help'" },
        Case { "strayArgument", { "quiz.txt" }, false, 2, "", "Unexpected argument 'quiz.txt'." },
        // Qt's own options pass to the application object, in each of their forms.
        Case { "qtPlatform", { "-platform", "offscreen" }, true, 0, "", "" },
        Case { "qtPlatformDoubleDash", { "--platform", "offscreen" }, true, 0, "", "" },
        Case { "qtStyleAssigned", { "-style=fusion", "-reverse" }, true, 0, "", "" },
        Case { "qtGeometryAndTitle", { "-qwindowgeometry", "300x200+0+0", "-qwindowtitle", "x" }, true, 0, "", "" },
        Case { "qtX11", { "-display", ":1", "-geometry", "300x200", "-name", "quiz" }, true, 0, "", "" },
        Case { "qtOptionWithoutItsValue", { "-platform" }, false, 2, "", "Missing value after '-platform'." }),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(CommandLineTest, QtsOptionsAreLeftOutOfTheHelp)
{
    CommandLine commandLine;
    const QString help = commandLine.parse({ "trivolo", "--help" }).standardOutput;
    EXPECT_FALSE(help.contains("platform"));
    EXPECT_FALSE(help.contains("style"));
}

TEST(CommandLineTest, AnAddedCommandRunsInsteadOfTheWindowsWithItsArgumentsAndStatus)
{
    CommandLine commandLine;
    QStringList seen;
    // The command runs inside parse. What it writes to the two streams becomes the outcome's
    // texts, and the number it returns becomes the exit code. It holds a reference to seen, which
    // must therefore still exist whenever parse is called with this option.
    commandLine.addOption(QCommandLineOption("check", "Checks a bank.", "file"),
        [&](const QCommandLineParser& parser, QTextStream& out, QTextStream& err) {
            // With a command present, further arguments are passed on to it: "extra" arrives here,
            // where a plain start would refuse it as unexpected.
            seen << parser.value("check") << parser.positionalArguments();
            out << "checked\n";
            err << "one problem\n";
            return 1;
        });
    commandLine.addOption(QCommandLineOption("to", "A format.", "format"));

    const CommandLine::Outcome outcome = commandLine.parse({ "trivolo", "--check", "bank.txt", "extra", "--to", "x" });
    EXPECT_FALSE(outcome.startProgram);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.standardOutput, "checked\n");
    EXPECT_EQ(outcome.standardError, "one problem\n");
    EXPECT_EQ(seen, (QStringList { "bank.txt", "extra" }));

    // An option without a command is only a value for the others: alone it
    // starts the windows.
    EXPECT_TRUE(commandLine.parse({ "trivolo", "--to", "x" }).startProgram);
    EXPECT_TRUE(commandLine.parse({ "trivolo", "--help" }).standardOutput.contains("Checks a bank."));
}

TEST(CommandLineTest, AFlagOfTheWindowsStartsThemAndIsToldAfterwards)
{
    CommandLine commandLine;
    commandLine.addOption(QCommandLineOption("fullscreen", "Starts the main window full screen."));
    EXPECT_TRUE(commandLine.parse({ "trivolo", "-platform", "offscreen" }).startProgram);
    // isSet answers from the latest parse, so each check has to directly follow the call it is
    // about.
    EXPECT_FALSE(commandLine.isSet("fullscreen"));
    EXPECT_TRUE(commandLine.parse({ "trivolo", "--fullscreen" }).startProgram);
    EXPECT_TRUE(commandLine.isSet("fullscreen"));
}

} // namespace

namespace {

TEST(CommandLineTest, TheWindowsTakeOneFileWhereTheyAcceptOne)
{
    struct Row {
        QStringList arguments;
        bool startProgram;
        QString file;
        bool edit;
    };
    const Row rows[] = {
        { { "trivolo" }, true, "", false },
        { { "trivolo", "bank.gift" }, true, "bank.gift", false },
        { { "trivolo", "--edit" }, true, "", true },
        { { "trivolo", "--edit", "bank.txt" }, true, "bank.txt", true },
        { { "trivolo", "a.txt", "b.txt" }, false, "", false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        // A fresh object for each row, so no flag or file can carry over from the row before.
        CommandLine commandLine;
        commandLine.addOption(QCommandLineOption("edit", "Edits a bank."));
        // Without this call even a single file name is refused, as the stray argument in the table
        // above shows. With it one is taken, and a second is the one the error names.
        commandLine.acceptFile("FILE", "A bank.");
        const CommandLine::Outcome outcome = commandLine.parse(row.arguments);
        EXPECT_EQ(outcome.startProgram, row.startProgram);
        EXPECT_EQ(outcome.file, row.file);
        EXPECT_EQ(outcome.options.contains("edit"), row.edit);
        if (!row.startProgram) {
            EXPECT_TRUE(outcome.standardError.contains("Unexpected argument 'b.txt'."))
                << outcome.standardError.toStdString();
        }
    }
}

} // namespace

namespace {

// The words of the help that come from Qt's own translation of the parser,
// and this program's own texts, in another language.
class HelpTranslator : public QTranslator {
public:
    // A translator with nothing loaded counts as empty, and installTranslator would then return
    // false and fail the test.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "QCommandLineParser") == 0 && qstrcmp(source, "Usage: %1") == 0)
            return QStringLiteral("Aufruf: %1");
        if (qstrcmp(context, "CommandLine") == 0 && qstrcmp(source, "Unexpected argument '%1'.") == 0)
            return QStringLiteral("Unerwartetes Argument \u201e%1\u201c.");
        // A null string means no translation here, so Qt falls back to the source text. That is
        // why "[options]" and the "Try" line stay in English.
        return {};
    }
};

TEST(CommandLineTest, TheHelpAndTheErrorsNameTheProgramInAnyLanguage)
{
    // Translators are installed on the application object, so the test cannot work without one.
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    HelpTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    CommandLine commandLine;
    const CommandLine::Outcome help = commandLine.parse({ "/usr/bin/trivolo", "--help" });
    const CommandLine::Outcome stray = commandLine.parse({ "/usr/bin/trivolo", "quiz.txt" });
    // Both outcomes already hold finished texts, so removing the translator does not change them,
    // and tests that run later get English again.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_TRUE(help.standardOutput.startsWith(QStringLiteral("Aufruf: trivolo [options]")))
        << help.standardOutput.toStdString();
    EXPECT_TRUE(help.standardOutput.contains(QStringLiteral("A desktop quiz program")));
    EXPECT_EQ(stray.standardError,
        QStringLiteral(
            "trivolo: Unerwartetes Argument \u201equiz.txt\u201c.\nTry 'trivolo --help' for more information.\n"));
}

} // namespace
