/*
 * Asks for a file name and remembers the last one confirmed. Both Execute forms lead to run, which
 * settles the start folder, takes a name from the prepared answer or from a modal dialog, and
 * hands it to confirm. Only confirm changes the remembered name and the process's current
 * directory, and it does so after the caller's check has passed.
 */
#include "widgets/TOpenDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

struct NextAnswer {
    // Tells a prepared cancel (set, with no fileName) from no prepared answer at all.
    bool set = false;
    std::optional<QString> fileName;
};
NextAnswer g_nextAnswer;

} // namespace

TOpenDialog::TOpenDialog(QWidget* parent)
    : QObject(parent)
    , m_parent(parent)
{
    setObjectName(QStringLiteral("OpenDialog1"));
}

void TOpenDialog::setNextAnswer(std::optional<QString> fileName)
{
    g_nextAnswer = { true, std::move(fileName) };
}

QString TOpenDialog::initialDirectory() const
{
    return m_fileName.isEmpty() ? QDir::currentPath() : QFileInfo(m_fileName).absolutePath();
}

QString TOpenDialog::initialName() const
{
    return m_fileName.isEmpty() ? QString() : QFileInfo(m_fileName).fileName();
}

bool TOpenDialog::Execute(const std::function<bool(const QString&)>& acceptable)
{
    return run(acceptable, {}, {});
}

bool TOpenDialog::Execute(
    const std::function<bool(const QString&)>& acceptable, const QStringList& nameFilters, const QString& startFile)
{
    return run(acceptable, nameFilters, startFile);
}

bool TOpenDialog::run(
    const std::function<bool(const QString&)>& acceptable, const QStringList& nameFilters, const QString& startFile)
{
    // A start "file" ending in a slash is the folder to start in, with no name.
    const bool startFolder = startFile.endsWith(u'/');
    // "/banks/" starts in /banks; "/banks/a.txt" also starts in /banks, with a.txt as the name.
    const QString folder = startFile.isEmpty() ? initialDirectory()
        : startFolder                          ? QDir(startFile).absolutePath()
                                               : QFileInfo(startFile).absolutePath();
    if (g_nextAnswer.set) {
        const std::optional<QString> answer = std::move(g_nextAnswer.fileName);
        // Cleared before confirm calls acceptable, so a dialog run from that callback does not get
        // the same answer again.
        g_nextAnswer = {};
        return answer ? confirm(QDir(folder).absoluteFilePath(*answer), acceptable) : false;
    }

    QFileDialog dialog(m_parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Desktop dialogs asked to open take only existing files; Qt's own
    // takes a new log name too.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!nameFilters.isEmpty())
        dialog.setNameFilters(nameFilters);
    dialog.setDirectory(folder);
    if (!startFile.isEmpty() && !startFolder)
        dialog.selectFile(QFileInfo(startFile).fileName());
    else if (!m_fileName.isEmpty())
        dialog.selectFile(initialName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    return confirm(dialog.selectedFiles().constFirst(), acceptable);
}

bool TOpenDialog::confirm(const QString& chosen, const std::function<bool(const QString&)>& acceptable)
{
    // Made absolute while the old current directory still holds, since a relative name would mean
    // another file after setCurrent. "/a/b/../c.txt" becomes "/a/c.txt".
    const QString fileName = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());
    if (acceptable && !acceptable(fileName))
        return false;
    m_fileName = fileName;
    QDir::setCurrent(QFileInfo(m_fileName).absolutePath());
    return true;
}
