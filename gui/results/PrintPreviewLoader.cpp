/*
 * Calls the preview function of a separately loaded print module and turns a failure into a
 * sentence for the user. One module object serves the preview, the list of candidate paths and the
 * test path, so a path set for a test also governs later previews.
 */
#include "results/PrintPreviewLoader.h"

#include "services/ProgramModule.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString otherVersion(const QString& path)
{
    //: %1 is the print module's file path
    return QCoreApplication::translate("PrintPreviewLoader", "%1 is from another version of the program").arg(path);
}

ProgramModule& printModule()
{
    // Built at the first call and kept until the program ends, so the callers share its state.
    static ProgramModule module(QStringLiteral(TRIVOLO_PRINT_MODULE_FILE), kShowPrintPreviewSymbol, otherVersion);
    return module;
}

QString whyNotOpened(const ProgramModule& module)
{
    // With no failure recorded the module is reported as missing, along with the paths looked at;
    // otherwise the recorded failures are the explanation.
    if (module.failures().isEmpty()) {
        QStringList places;
        for (const QString& path : module.candidates())
            places << QDir::toNativeSeparators(path);
        //: %1 is the print module's file name, %2 the paths looked at, separated by semicolons
        return QCoreApplication::translate("PrintPreviewLoader",
            "The print module %1 is missing (looked for as %2); install the program again to print.")
            .arg(module.fileName(), places.join(QStringLiteral("; ")));
    }
    //: %1 is why, the system's words for each file tried, separated by semicolons
    return QCoreApplication::translate(
        "PrintPreviewLoader", "The print module could not be opened (%1); install the program again to print.")
        .arg(module.failures().join(QStringLiteral("; ")));
}

} // namespace

QStringList printModuleCandidates()
{
    return printModule().candidates();
}

bool showPrintPreview(const PrintPreviewRequest& request, QString& whyNot)
{
    const QString notShown = QCoreApplication::translate("PrintPreviewLoader", "The print preview could not be shown.");
    try {
        ProgramModule& module = printModule();
        // The cast is unchecked: ShowPrintPreviewFunction must match the signature of the function
        // the module exports under kShowPrintPreviewSymbol.
        const auto show = reinterpret_cast<ShowPrintPreviewFunction>(module.entryPoint());
        if (!show) {
            whyNot = whyNotOpened(module);
            return false;
        }
        if (show(request))
            return true;
        whyNot = notShown;
        return false;
    } catch (...) {
        // The sentence was translated before the try block, so the handler only has to assign it.
        whyNot = notShown;
        return false;
    }
}

void setPrintModulePathForTesting(const QString& path)
{
    printModule().setPathForTesting(path);
}
