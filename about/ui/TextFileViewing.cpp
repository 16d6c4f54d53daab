#include "about/ui/TextFileViewing.h"

#include "app/ui/MessageBoxes.h"
#include "util/FileUtils.h"
#include "util/Platform.h"
#include "util/ShortText.h"

#include <QFileInfo>
#include <QProcess>

void View_Text_File(const QString& fileName)
{
    const QString editor = platformFindTextEditor();
    if (editor.isEmpty()) {
        Show_Information_Box(QStringLiteral("Windows Notepad could not be found."));
        return;
    }
    if (fileName.isEmpty()) {
        Show_Information_Box(QStringLiteral("No Log File to View."));
        return;
    }
    // Whether the editor starts is not followed up: it reports its own
    // troubles, and the program does not wait for it.
    // A name that starts with "-" would be read as an option: it is passed as
    // the same file's full path.
    QProcess::startDetached(editor, { fileName.startsWith(u'-') ? QFileInfo(fileName).absoluteFilePath() : fileName });
}

QString readmeFilePath()
{
    const QString path = programPath();
    const QString directory = directoryOfPath(path);
    QString name = path.mid(directory.size());
    const qsizetype stop = name.indexOf(u'.');
    if (stop >= 0)
        name.truncate(stop);
    return directory + name + QStringLiteral(".txt");
}

void View_Readme_File()
{
    View_Text_File(readmeFilePath());
}

void View_Catalog_File(const QString& productCaption)
{
    const QString catalog = directoryOfPath(programPath()) + QStringLiteral("catalog.txt");
    if (fileExists(catalog)) {
        View_Text_File(catalog);
        return;
    }
    Show_Information_Box(
        toShortText(QStringLiteral("Vornix's Shareware Catalog is not in the same directory as ") + productCaption
            + QStringLiteral(".  ") + QStringLiteral("The required file 'catalog.txt' was included in the ")
            + QStringLiteral("distribution ZIP file.  Please unzip this file and try again.")));
}
