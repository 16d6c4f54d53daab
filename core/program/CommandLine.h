#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <vector>

// The program's command line, read before the application object exists, so
// that --help, --version and the commands that work on files need no
// display. Qt's own options (-platform, -style, -display and the others) are
// accepted here and left for the application object to act on.
//
// main() builds one, lets each subsystem add its options, and calls parse():
// either the windows start, or the program ends at once with the status and
// the texts parse() returns (0 after --help and --version, 2 for an option
// or an argument it does not know).
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // A command that runs instead of the windows: writes to out and err and
    // returns the program's exit status. The parser holds the options and
    // positional arguments given; a command checks its own arguments.
    using Command = std::function<int(const QCommandLineParser& parser, QTextStream& out, QTextStream& err)>;

    struct Outcome {
        bool startProgram = true;
        int exitCode = 0;
        QString standardOutput;
        QString standardError;
        // The options given (their first names), for the windows to act on.
        QStringList options;
        // The one file argument, where the windows take one (acceptFile).
        QString file;
    };

    // The status of a wrong command line, as most command-line programs use.
    static constexpr int kUsageError = 2;

    CommandLine();

    // Adds an option of the program's own. With a command, giving the option
    // runs the command instead of starting the windows.
    void addOption(const QCommandLineOption& option, Command command = {});
    // Describes a positional argument in the help text (for the commands).
    void addPositionalArgument(const QString& name, const QString& description, const QString& syntax = {});

    // The windows take one file argument, named name in the help text.
    void acceptFile(const QString& name, const QString& description);

    // arguments: the whole command line, the program's name first.
    Outcome parse(const QStringList& arguments);

    // Whether an option of the program's own was given (after parse()).
    bool isSet(const QString& name) const { return m_parser.isSet(name); }
    // The value given to an option of the program's own (after parse()).
    QString value(const QString& name) const { return m_parser.value(name); }

    // The help text (as --help prints it) for the program named programName.
    QString helpText(const QString& programName);

private:
    QCommandLineParser m_parser;
    std::vector<std::pair<QString, Command>> m_commands;
    bool m_acceptsFile = false;
};

// The command line as the operating system handed it over.
QStringList commandLineArguments(int argc, char** argv);
