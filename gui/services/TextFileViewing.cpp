#include "services/TextFileViewing.h"

#include "services/TApplication.h"
#include "util/FileLocations.h"
#include "util/FileUtils.h"
#include "util/Platform.h"
#include "util/ShortText.h"
#include "widgets/MessageBoxes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace {

// Starts program with the one argument; never through a shell. Whether it
// then opens the file is not followed up: it reports its own troubles, and
// the program does not wait for it.
bool startWith(const QString& program, const QString& argument)
{
    return QProcess::startDetached(program, { argument });
}

// "gnome-text-editor, gedit, … and geany"
QString editorNamesText()
{
    QStringList names = platformTextEditorNames();
    const QString last = names.takeLast();
    //: The end of a list of program names: %1 is all names but the last, separated by commas, %2 the last
    return QCoreApplication::translate("TextFileViewing", "%1 and %2").arg(names.join(QStringLiteral(", ")), last);
}

QString openByHandText(const QString& fileName)
{
    //: Follows another sentence, hence the leading space; %1 is a file's full path
    return QCoreApplication::translate("TextFileViewing", " Please open %1 with a text editor of your choice.")
        .arg(QFileInfo(fileName).absoluteFilePath());
}

// Neither the opener nor an editor is there: what was looked for, and the
// file to open by hand.
void reportNothingToShowWith(const QString& fileName)
{
    //: %1 is the name of the desktop's opener program (as xdg-open), %2 a list of text editors' names
    QString text = QCoreApplication::translate("TextFileViewing",
        "No program to show text files was found: neither the desktop's opener %1 nor one of the text editors %2 is "
        "on the program search path (PATH).")
                       .arg(platformDesktopOpenerName(), editorNamesText());
    if (!fileName.isEmpty())
        text += openByHandText(fileName);
    Show_Information_Box(text);
}

void startEditor(const QString& fileName)
{
    const QString editor = platformFindTextEditor();
    if (editor.isEmpty()) {
        reportNothingToShowWith(fileName);
        return;
    }
    // A name that starts with "-" would be read as an option: it is passed as
    // the same file's full path.
    startWith(editor, fileName.startsWith(u'-') ? QFileInfo(fileName).absoluteFilePath() : fileName);
}

// The opener ended without opening the file (no application for the type,
// a file it cannot read): the editor list, or else a message with the
// opener's exit status, so that the failure is not silent.
void openerFailed(const QString& fileName, const QString& outcome)
{
    const QString editor = platformFindTextEditor();
    if (!editor.isEmpty()) {
        startEditor(fileName);
        return;
    }
    //: %1 is the desktop's opener program (as xdg-open), %2 a file's full path, %3 how the opener ended (as
    //: "exit status 4"), %4 a list of text editors' names
    Show_Information_Box(
        QCoreApplication::translate("TextFileViewing",
            "The desktop's opener %1 could not open %2 (%3), and none of the text editors %4 is on the program search "
            "path (PATH).")
            .arg(platformDesktopOpenerName(), QFileInfo(fileName).absoluteFilePath(), outcome, editorNamesText())
        + openByHandText(fileName));
}

// Starts the opener on the file's full path (so no name is taken for an
// option or for an address on the web) and follows it to its end without
// waiting for it: it hands the file to the application and ends at once.
// False when it cannot be started at all.
bool startOpener(const QString& opener, const QString& fileName)
{
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({ QFileInfo(fileName).absoluteFilePath() });
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(
        process, &QProcess::finished, process, [process, fileName](int exitCode, QProcess::ExitStatus status) {
            process->deleteLater();
            if (status == QProcess::NormalExit && exitCode == 0)
                return;
            QString outcome;
            if (status == QProcess::NormalExit) {
                //: How the desktop's opener ended: %1 is its exit status, a number
                outcome = QCoreApplication::translate("TextFileViewing", "exit status %1").arg(exitCode);
            } else {
                //: How the desktop's opener ended
                outcome = QCoreApplication::translate("TextFileViewing", "it stopped before it had finished");
            }
            runGuarded([&] { openerFailed(fileName, outcome); });
        });
    process->start();
    if (process->waitForStarted(5000))
        return true;
    process->disconnect();
    delete process;
    return false;
}

} // namespace

void View_Text_File(const QString& fileName)
{
    // The desktop's own choice of application first, today's editor list
    // when the desktop has no opener or it does not start.
    const QString opener = platformFindDesktopOpener();
    const QString editor = opener.isEmpty() ? platformFindTextEditor() : QString();
    if (opener.isEmpty() && editor.isEmpty()) {
        reportNothingToShowWith(fileName);
        return;
    }
    if (fileName.isEmpty()) {
        //: Told when the settings name no results log to show
        Show_Information_Box(QCoreApplication::translate("TextFileViewing", "No Log File to View."));
        return;
    }
    if (!opener.isEmpty() && startOpener(opener, fileName))
        return;
    startEditor(fileName);
}

QString readmeFilePath()
{
    return FileLocations::current().readmeFile();
}

void View_Readme_File()
{
    View_Text_File(readmeFilePath());
}

void View_Catalog_File(const QString& productCaption)
{
    const QString catalog = FileLocations::current().catalogFile();
    if (fileExists(catalog)) {
        View_Text_File(catalog);
        return;
    }
    Show_Information_Box(
        //: %1 is the program's product name
        toShortText(QCoreApplication::translate("TextFileViewing",
            "Vornix's Shareware Catalog is not in the same directory as %1.  The required file 'catalog.txt' was "
            "included in the distribution ZIP file.  Please unzip this file and try again.")
                        .arg(productCaption)));
}
