/*
 * Turns the program's arguments into an Outcome: text and an exit code, or the options and file to
 * start the windows with. Options, commands and positional arguments are registered first on one
 * QCommandLineParser, and parse() then reads the arguments against them. Registration has to be
 * finished before parse(), because an option the parser does not know ends in a usage error.
 * parse() itself neither prints nor exits; it leaves both to its caller.
 */
#include "app/CommandLine.h"

#include "app/ProgramIdentity.h"

#include <QFileInfo>

namespace {

// The options Qt's application objects read themselves. They are known here
// only so that they are not taken for unknown ones, and hidden from the help.
const char* const kQtOptionsWithValue[] = { "platform", "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "style", "stylesheet", "display", "geometry", "title",
    "icon", "name", "visual", "qmljsdebugger", "dialogs", "fontengine" };
// These stand alone. A flag listed as taking a value would swallow the argument after it; a value
// option listed here would leave its value behind as a positional argument.
const char* const kQtFlags[] = { "reverse", "widgetcount", "nograb", "dograb", "sync", "testability" };

} // namespace

CommandLine::CommandLine()
{
    // Qt's options are single-dash words (-platform offscreen).
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.setApplicationDescription(QStringLiteral("A desktop quiz program: questions drawn at random from a "
                                                      "plain-text question bank, scored, and logged."));
    m_parser.addHelpOption();
    m_parser.addVersionOption();
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        m_parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        m_parser.addOption(option);
    }
}

// The option's first name serves as the key for its command, which is enough because
// QCommandLineParser::isSet() answers for aliases too. With an empty command the option is only
// parsed and shows up in Outcome::options.
void CommandLine::addOption(const QCommandLineOption& option, Command command)
{
    m_parser.addOption(option);
    if (command)
        m_commands.emplace_back(option.names().constFirst(), std::move(command));
}

void CommandLine::addPositionalArgument(const QString& name, const QString& description, const QString& syntax)
{
    m_parser.addPositionalArgument(name, description, syntax);
}

void CommandLine::acceptFile(const QString& name, const QString& description)
{
    m_acceptsFile = true;
    m_parser.addPositionalArgument(name, description, QStringLiteral("[%1]").arg(name));
}

QString CommandLine::helpText(const QString& programName)
{
    QString text = m_parser.helpText();
    // The parser names the program after the application object's first
    // argument, or a placeholder when there is none yet: the usage line names
    // the program as it was started.
    const QString usage = QStringLiteral("Usage: ");
    if (text.startsWith(usage)) {
        // In "Usage: x [options]" the search starts at 7 and finds the blank at 8, so one
        // character is replaced. Without a blank the result is -1 and the text stays as it is.
        const qsizetype end = text.indexOf(u' ', usage.size());
        if (end > 0)
            text.replace(usage.size(), end - usage.size(), programName);
    }
    return text;
}

// The first match decides: parsing errors, help, version, commands, then positional arguments.
// Thus --help wins over a command, but not over an unknown option.
CommandLine::Outcome CommandLine::parse(const QStringList& arguments)
{
    Outcome outcome;
    const QString programName
        = arguments.isEmpty() ? ProgramIdentity::applicationName : QFileInfo(arguments.constFirst()).fileName();
    const auto usageError = [&](const QString& message) {
        outcome.startProgram = false;
        outcome.exitCode = kUsageError;
        outcome.standardError = programName + QStringLiteral(": ") + message + QStringLiteral("\nTry '") + programName
            + QStringLiteral(" --help' for more information.\n");
        return outcome;
    };

    // QCommandLineParser::parse() only reports errors, where process() would end the program
    // itself. It takes the first entry for the program's name, so an empty list is given one.
    if (!m_parser.parse(arguments.isEmpty() ? QStringList { programName } : arguments))
        return usageError(m_parser.errorText());

    if (m_parser.isSet(QStringLiteral("help")) || m_parser.isSet(QStringLiteral("help-all"))) {
        outcome.startProgram = false;
        outcome.standardOutput = helpText(programName);
        return outcome;
    }
    if (m_parser.isSet(QStringLiteral("version"))) {
        outcome.startProgram = false;
        outcome.standardOutput = ProgramIdentity::applicationName + u' ' + ProgramIdentity::version + u'\n';
        return outcome;
    }

    // Commands are tried in the order they were registered, not as typed, and only the first one
    // set runs.
    for (const auto& [name, command] : m_commands) {
        if (!m_parser.isSet(name))
            continue;
        outcome.startProgram = false;
        QTextStream out(&outcome.standardOutput);
        QTextStream err(&outcome.standardError);
        outcome.exitCode = command(m_parser, out, err);
        return outcome;
    }

    outcome.options = m_parser.optionNames();
    // The windows take no other argument than a file where they accept one.
    if (m_acceptsFile && m_parser.positionalArguments().size() == 1) {
        outcome.file = m_parser.positionalArguments().constFirst();
        return outcome;
    }
    if (m_acceptsFile && m_parser.positionalArguments().size() > 1)
        return usageError(QStringLiteral("Unexpected argument '%1'.").arg(m_parser.positionalArguments().at(1)));
    if (!m_parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("Unexpected argument '%1'.").arg(m_parser.positionalArguments().constFirst()));
    return outcome;
}

QStringList commandLineArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}
