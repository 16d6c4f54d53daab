#include "ProgramWindows.h"
#include "mainwindow/BankEditing.h"
#include "program/BankCommands.h"
#include "program/CommandLine.h"
#include "program/ProgramIdentity.h"
#include "program/ProgramLanguage.h"
#include "program/ProgramTranslations.h"
#include "program/RunningAction.h"
#include "server/Outbox.h"
#include "server/ResultsDatabaseSetting.h"
#include "server/SchemaMigrations.h"
#include "server/ServerStatus.h"
#include "services/BuildInfo.h"
#include "services/FontWarmUp.h"
#include "services/PictureDecoding.h"
#include "services/TApplication.h"
#include "settings/AdminConfig.h"
#include "settings/SettingsFile.h"
#include "util/FileLocations.h"
#include "util/Platform.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QScopeGuard>
#include <QTimer>
#include <cstdio>
#include <optional>

namespace {

// The program's texts in the language of the settings file or the desktop
// (or of --language, for the windows, unless the administrator fixed the
// language in admin, which standard error then says).
void installTranslations(const QString& option, const AdminConfig& admin)
{
    QString refusal;
    const QString usable = usableLanguageOption(option, admin, &refusal);
    if (!refusal.isEmpty())
        std::fprintf(stderr, "trivolo: %s\n", refusal.toLocal8Bit().constData());
    ProgramTranslations::install(
        ProgramLanguage::candidates(usable, storedLanguage(admin)), FileLocations::current().translationsFolder());
}

// The question-bank tools read their own arguments (see runBankCommand);
// they run with an application object of Qt's core only, for their
// translations, and need no display.
std::optional<int> runCommandLineTool(int& argc, char** argv, const QStringList& arguments)
{
    if (!isBankCommand(arguments))
        return std::nullopt;
    const QCoreApplication application(argc, argv);
    QStringList toolArguments = arguments;
    installTranslations(ProgramLanguage::takeOption(toolArguments), AdminConfig::current());
    std::optional<BankToolResult> result;
    try {
        // The checker decodes each picture as the quiz would.
        result = runBankCommand(toolArguments,
            [](const QByteArray& bytes, const QString& format) { return decodePicture(bytes, format).problem; });
    } catch (const std::exception& error) {
        std::fprintf(stderr, "trivolo: %s\n", error.what());
        return 2;
    }
    if (!result)
        return std::nullopt;
    for (const QString& line : result->output)
        std::fprintf(result->exitStatus == 2 || result->messagesToStandardError ? stderr : stdout, "%s\n",
            line.toLocal8Bit().constData());
    return result->exitStatus;
}

// The bank tools' options as --help lists them. --to alone, without
// --convert, reaches the parser and is refused there.
void describeBankTools(CommandLine& commandLine)
{
    commandLine.addOption(QCommandLineOption(QStringLiteral("check"),
        QCoreApplication::translate(
            "main", "trivolo --check FILE: checks the question bank FILE and reports its problems.")));
    commandLine.addOption(QCommandLineOption(QStringLiteral("convert"),
        QCoreApplication::translate(
            "main", "trivolo --convert IN OUT [--to FORMAT]: converts the question bank IN to OUT.")));
    commandLine.addOption(
        QCommandLineOption(QStringLiteral("to"),
            QCoreApplication::translate("main", "The format --convert writes: gift, aiken or trivolo."),
            QStringLiteral("FORMAT")),
        [](const QCommandLineParser&, QTextStream&, QTextStream& err) {
            err << "trivolo: --to is used with --convert\nTry 'trivolo --help' for more information.\n";
            return CommandLine::kUsageError;
        });
}

// The bank editor's option and file: "trivolo FILE" and "trivolo --edit
// [FILE]" open the editor on FILE (--edit alone on the bank in the settings)
// beside the main window, as a double-click on a bank in a file manager does.
void describeBankEditor(CommandLine& commandLine)
{
    commandLine.addOption(QCommandLineOption(QStringLiteral("edit"),
        QCoreApplication::translate(
            "main", "trivolo --edit [FILE]: opens the question bank editor on FILE, or on the bank in the settings.")));
    commandLine.acceptFile(
        QStringLiteral("FILE"), QCoreApplication::translate("main", "A question bank to open in the editor."));
}

// Whether the command line asks for the help text.
bool asksForHelp(const QStringList& arguments)
{
    for (const QString& argument : arguments.mid(1)) {
        if (argument == u"--")
            return false;
        if (argument == u"-h" || argument == u"--help" || argument == u"-?" || argument == u"--help-all")
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    const QStringList arguments = commandLineArguments(argc, argv);
    if (const std::optional<int> status = runCommandLineTool(argc, argv, arguments))
        return *status;
    // The results server's schema, for the database's administrator to
    // review and apply with psql (the file share/trivolo/sql/ installs).
    if (arguments.size() == 2 && arguments.at(1) == u"--server-schema") {
        const QByteArray script = serverSchemaScript().toUtf8();
        return std::fwrite(script.constData(), 1, static_cast<std::size_t>(script.size()), stdout)
                    == static_cast<std::size_t>(script.size())
                && std::fflush(stdout) == 0
            ? 0
            : 1;
    }
    // The results server as this machine's user reaches it, for the
    // administrator (the windows may be locked down).
    if (arguments.size() == 2 && arguments.at(1) == u"--server-status") {
        const QCoreApplication application(argc, argv);
        const AdminConfig admin = AdminConfig::current();
        installTranslations({}, admin);
        const ServerStatus status = ServerStatus::check(resultsDatabaseUrl(admin), Outbox::defaultFolder());
        for (const QString& line : status.lines)
            std::fprintf(stdout, "%s\n", line.toLocal8Bit().constData());
        return status.exitCode;
    }

    // The rest of the command line is read before the application object
    // exists too, so --help and --version need no display.
    // The help text is printed in the user's language too: for it alone, an
    // application object of Qt's core carries the translations.
    std::optional<QCoreApplication> helpApplication;
    if (asksForHelp(arguments)) {
        helpApplication.emplace(argc, argv);
        QStringList helpArguments = arguments;
        installTranslations(ProgramLanguage::takeOption(helpArguments), AdminConfig::current());
    }
    CommandLine commandLine;
    describeBankTools(commandLine);
    const QString fullScreen = QStringLiteral("fullscreen");
    commandLine.addOption(
        QCommandLineOption(fullScreen, QCoreApplication::translate("main", "Starts the main window full screen.")));
    describeBankEditor(commandLine);
    commandLine.addOption(QCommandLineOption(QStringLiteral("server-schema"),
        QCoreApplication::translate(
            "main", "Prints the results server's schema, roles' rights included, as a script for psql, and exits.")));
    commandLine.addOption(QCommandLineOption(QStringLiteral("server-status"),
        QCoreApplication::translate(
            "main", "Says whether this machine's quizzes reach the results server, and why not, and exits.")));
    const QString language = QStringLiteral("language");
    commandLine.addOption(QCommandLineOption(language,
        QCoreApplication::translate("main",
            "Shows the program in LANGUAGE (de, es, fr, it, pt_BR, or en for English) instead of the desktop's "
            "language."),
        QStringLiteral("LANGUAGE")));
    const CommandLine::Outcome outcome = commandLine.parse(arguments);
    std::fputs(outcome.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(outcome.standardError.toLocal8Bit().constData(), stderr);
    if (!outcome.startProgram)
        return outcome.exitCode;
    helpApplication.reset();

    // The fonts are prepared alongside the start (see FontWarmUp).
    FontWarmUp fontWarmUp;
    QCoreApplication::setApplicationName(ProgramIdentity::applicationName);
    QCoreApplication::setApplicationVersion(ProgramIdentity::version);
    QGuiApplication::setDesktopFileName(ProgramIdentity::desktopId);
    TApplication application(argc, argv);
    // The administrator's files are read here, once a run: the language,
    // the windows, every load and save of the settings and the results
    // server's address take what they held at the start.
    const AdminConfig admin = AdminConfig::current();
    // Before any window is built, so that every text is in the language.
    installTranslations(commandLine.value(language), admin);
    // What of the administrator's files could not be read as written, for
    // whoever starts the program from a terminal or reads the session's log;
    // the About box says the same.
    for (const QString& problem : admin.problems())
        std::fprintf(stderr, "trivolo: %s\n", problem.toLocal8Bit().constData());
    // However main is left, the warm-up has ended before the application
    // object takes its font database down.
    const auto warmUpEnded = qScopeGuard([&fontWarmUp] { fontWarmUp.finish(); });
    fontWarmUp.applicationReady();
    // Closing the main window quits only once a running reveal or Next action
    // has finished (see quitWhenIdle).
    application.setQuitOnLastWindowClosed(false);
    setQuitAction([] { QCoreApplication::quit(); });

    // Installed, the user's data folder is made on the first run, with a copy
    // of the sample bank.
    FileLocations::current().prepareUserDataFolder();

    // All three windows live until the program ends.
    ProgramWindows windows(admin);
    windows.mainForm.setStartFullScreen(commandLine.isSet(fullScreen));
    windows.mainForm.show();
    // The icon comes once the window is on the screen: the look-up in the
    // desktop's icon theme and the drawing of the picture would hold the
    // first window back by several milliseconds, and the window system takes
    // a window's icon at any time. Only the installed program has its icon
    // in the theme, where the desktop's theme may also give its own; run
    // from a folder of its own, the program draws it and reads no theme (an
    // index of the desktop's icons it would keep for the whole run). The
    // memory the start freed goes back to the system after it.
    QObject::connect(
        &windows.mainForm, &TMainForm1::firstPainted, &application,
        [&application] {
            const QIcon picture(BuildInfo::programPicture());
            application.setWindowIcon(
                FileLocations::current().installed() ? QIcon::fromTheme(ProgramIdentity::desktopId, picture) : picture);
            platformReturnFreedMemory();
        },
        Qt::SingleShotConnection);
    if (outcome.options.contains(QStringLiteral("edit")) || !outcome.file.isEmpty()) {
        const QString file = outcome.file.isEmpty() ? QString() : QFileInfo(outcome.file).absoluteFilePath();
        // Once the main window has loaded its settings.
        QTimer::singleShot(0, &windows.mainForm,
            [&windows, file] { runGuarded([&] { windows.mainForm.bankEditing()->open(file, file.isEmpty()); }); });
    }
    return application.exec();
}
