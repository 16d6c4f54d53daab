#include "about/ui/TextFileViewing.h"

#include "app/FileLocations.h"
#include "app/ui/MessageBoxes.h"
#include "util/FileUtils.h"
#include "util/Platform.h"
#include "util/ShortText.h"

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

} // namespace

void View_Text_File(const QString& fileName)
{
    // The desktop's own choice of application first, today's editor list
    // when the desktop has no opener or it does not start.
    const QString opener = platformFindDesktopOpener();
    QString editor = opener.isEmpty() ? platformFindTextEditor() : QString();
    if (opener.isEmpty() && editor.isEmpty()) {
        Show_Information_Box(QStringLiteral("Windows Notepad could not be found."));
        return;
    }
    if (fileName.isEmpty()) {
        Show_Information_Box(QStringLiteral("No Log File to View."));
        return;
    }
    // The opener gets the full path, so no name is taken for an option or
    // for an address on the web.
    if (!opener.isEmpty() && startWith(opener, QFileInfo(fileName).absoluteFilePath()))
        return;
    if (editor.isEmpty())
        editor = platformFindTextEditor();
    if (editor.isEmpty()) {
        Show_Information_Box(QStringLiteral("Windows Notepad could not be found."));
        return;
    }
    // A name that starts with "-" would be read as an option: it is passed as
    // the same file's full path.
    startWith(editor, fileName.startsWith(u'-') ? QFileInfo(fileName).absoluteFilePath() : fileName);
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
        toShortText(QStringLiteral("Vornix's Shareware Catalog is not in the same directory as ") + productCaption
            + QStringLiteral(".  ") + QStringLiteral("The required file 'catalog.txt' was included in the ")
            + QStringLiteral("distribution ZIP file.  Please unzip this file and try again.")));
}
