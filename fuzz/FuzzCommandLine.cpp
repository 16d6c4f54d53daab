// The program's command line, as main reads it before any window: the
// options the program declares, Qt's own, and the bank tools' arguments.
// Arguments are the input's NUL-separated pieces. Every outcome is a start
// of the windows or an exit status of 0, 1 or 2 with something said; the
// bank tools never run on a file the input names (each file argument is put
// under a folder that does not exist, so nothing is read or written).
#include "FuzzInput.h"
#include "program/BankCommands.h"
#include "program/CommandLine.h"

#include <QCommandLineOption>

namespace {

void declareOptions(CommandLine& commandLine)
{
    commandLine.addOption(QCommandLineOption(QStringLiteral("check"), QStringLiteral("checks a bank")));
    commandLine.addOption(QCommandLineOption(QStringLiteral("convert"), QStringLiteral("converts a bank")));
    commandLine.addOption(
        QCommandLineOption(QStringLiteral("to"), QStringLiteral("the format"), QStringLiteral("FORMAT")),
        [](const QCommandLineParser&, QTextStream&, QTextStream& err) {
            err << "trivolo: --to is used with --convert\n";
            return CommandLine::kUsageError;
        });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList arguments { QStringLiteral("trivolo") };
    for (const QByteArray& piece : bytes.split('\0'))
        arguments.append(QString::fromUtf8(piece));
    if (arguments.size() > 64)
        return 0;

    CommandLine commandLine;
    declareOptions(commandLine);
    const CommandLine::Outcome outcome = commandLine.parse(arguments);
    if (!outcome.startProgram) {
        FUZZ_CHECK(outcome.exitCode == 0 || outcome.exitCode == CommandLine::kUsageError);
        FUZZ_CHECK(!(outcome.standardOutput + outcome.standardError).isEmpty());
    }
    // The same command line gives the same outcome.
    CommandLine again;
    declareOptions(again);
    const CommandLine::Outcome second = again.parse(arguments);
    FUZZ_CHECK(second.startProgram == outcome.startProgram && second.exitCode == outcome.exitCode);

    QStringList tools { arguments.first() };
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        const bool option = argument.startsWith(QStringLiteral("--"));
        tools.append(option ? argument : QStringLiteral("/nonexistent-trivolo-fuzz/") + argument);
    }
    const std::optional<BankToolResult> result = runBankCommand(tools);
    const QStringList given = tools.mid(1);
    const bool asked = given.contains(QStringLiteral("--check")) || given.contains(QStringLiteral("--convert"));
    FUZZ_CHECK(result.has_value() == asked);
    if (result) {
        // No file can be read, so no tool succeeds; each says why.
        FUZZ_CHECK(result->exitStatus == 1 || result->exitStatus == 2);
        FUZZ_CHECK(!result->output.isEmpty());
    }
    return 0;
}
