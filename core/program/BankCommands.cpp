/*
 * Recognises the command lines of the bank tools, checks their arguments and passes the work to
 * checkBankFile or convertBankFile. A command line with neither option gives no result, which
 * leaves it to the caller; a wrong one gives the problem and the usage text, and no file is
 * touched.
 */
#include "program/BankCommands.h"

#include "bank/BankFormat.h"

#include <QCoreApplication>

namespace {

BankToolResult usageError(const QString& problem)
{
    //: The bank tools' usage: the program's name, the option names and the
    //: format names stay as they are; IN, OUT and FILE may be translated.
    const QString usage = QCoreApplication::translate("BankCommands",
        "usage: trivolo --convert IN OUT [--to gift|aiken|trivolo]\n"
        "       trivolo --check FILE");
    return BankToolResult { { QStringLiteral("trivolo: ") + problem, usage }, 2 };
}

} // namespace

bool isBankCommand(const QStringList& arguments)
{
    // The first argument is the program's name and is left out.
    const QStringList args = arguments.mid(1);
    return args.contains(QStringLiteral("--check")) || args.contains(QStringLiteral("--convert"));
}

std::optional<BankToolResult> runBankCommand(const QStringList& arguments, const PictureDecodeCheck& decodes)
{
    if (!isBankCommand(arguments))
        return std::nullopt;
    const QStringList args = arguments.mid(1);
    const bool check = args.contains(QStringLiteral("--check"));
    const bool convert = args.contains(QStringLiteral("--convert"));
    if (check && convert)
        return usageError(QCoreApplication::translate("BankCommands", "--check and --convert cannot be used together"));

    QStringList files;
    std::optional<BankFormat> to;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QStringLiteral("--check") || arg == QStringLiteral("--convert"))
            continue;
        if (arg == QStringLiteral("--to") || arg.startsWith(QStringLiteral("--to="))) {
            // In the form "--to gift" the step of i also passes over the name, so it is not taken
            // for a file; value gives an empty text instead of failing when "--to" comes last. In
            // "--to=gift" the name starts after five characters. A later --to replaces an earlier
            // one.
            const QString name = arg == QStringLiteral("--to") ? args.value(++i) : arg.mid(5);
            to = bankFormatOfName(name);
            if (!to)
                return usageError(
                    QCoreApplication::translate("BankCommands", "unknown format \"%1\" for --to").arg(name));
            continue;
        }
        // Whatever follows "--" is a file, so names that begin with two dashes can be given.
        if (arg == QStringLiteral("--")) {
            files += args.mid(i + 1);
            break;
        }
        // Only two dashes mark an option; an argument with a single one is taken as a file.
        if (arg.startsWith(QStringLiteral("--")))
            return usageError(QCoreApplication::translate("BankCommands", "unknown option %1").arg(arg));
        files.append(arg);
    }

    if (check) {
        // A check writes nothing, so an output format given with it is refused.
        if (files.size() != 1 || to)
            return usageError(QCoreApplication::translate("BankCommands", "--check takes one file"));
        return checkBankFile(files.first(), decodes);
    }
    if (files.size() != 2)
        return usageError(QCoreApplication::translate("BankCommands", "--convert takes an input and an output file"));
    // The output format is the one --to names, else the one the output file's extension tells,
    // else Trivolo.
    return convertBankFile(
        files.at(0), files.at(1), to.value_or(bankFormatOfExtension(files.at(1)).value_or(BankFormat::Trivolo)));
}
