#include "program/CommandLine.h"

#include "program/ProgramIdentity.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The options Qt's application objects read themselves. They are known here
// only so that they are not taken for unknown ones, and hidden from the help.
const char* const kQtOptionsWithValue[] = { "platform", "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "style", "stylesheet", "display", "geometry", "title",
    "icon", "name", "visual", "qmljsdebugger", "dialogs", "fontengine" };
const char* const kQtFlags[] = { "reverse", "widgetcount", "nograb", "dograb", "sync", "testability" };

} // namespace

CommandLine::CommandLine()
{
    // Qt's options are single-dash words (-platform offscreen).
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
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
    // Set here rather than when the parser is built, so that it is read in
    // the language installed by the time the help is asked for.
    m_parser.setApplicationDescription(tr("A desktop quiz program: questions drawn at random from a "
                                          "plain-text question bank, scored, and logged."));
    QString text = m_parser.helpText();
    // The parser names the program after the application object's first
    // argument, or a placeholder when there is none yet: the usage line names
    // the program as it was started. The line's own words are the parser's,
    // in the installed language, so the name is found, not its place.
    const QStringList qtArguments = QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
    const QStringList names = qtArguments.isEmpty()
        ? QStringList { QStringLiteral("<executable_name>") }
        : QStringList { qtArguments.constFirst(), QFileInfo(qtArguments.constFirst()).fileName() };
    const qsizetype lineEnd = text.indexOf(u'\n') < 0 ? text.size() : text.indexOf(u'\n');
    for (const QString& named : names) {
        // A whole word of the usage line: a short name may be a part of the
        // line's other words.
        for (qsizetype at = named.isEmpty() ? -1 : text.indexOf(named); at >= 0 && at + named.size() <= lineEnd;
             at = text.indexOf(named, at + 1)) {
            const qsizetype end = at + named.size();
            if ((at == 0 || text.at(at - 1).isSpace()) && (end == text.size() || text.at(end).isSpace())) {
                text.replace(at, named.size(), programName);
                return text;
            }
        }
    }
    return text;
}

CommandLine::Outcome CommandLine::parse(const QStringList& arguments)
{
    Outcome outcome;
    const QString programName
        = arguments.isEmpty() ? ProgramIdentity::applicationName : QFileInfo(arguments.constFirst()).fileName();
    const auto usageError = [&](const QString& message) {
        outcome.startProgram = false;
        outcome.exitCode = kUsageError;
        outcome.standardError = programName + QStringLiteral(": ") + message + u'\n'
            + tr("Try '%1 --help' for more information.").arg(programName) + u'\n';
        return outcome;
    };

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
        return usageError(tr("Unexpected argument '%1'.").arg(m_parser.positionalArguments().at(1)));
    if (!m_parser.positionalArguments().isEmpty())
        return usageError(tr("Unexpected argument '%1'.").arg(m_parser.positionalArguments().constFirst()));
    return outcome;
}

QStringList commandLineArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}
