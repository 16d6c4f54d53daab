#include "util/FileLocations.h"

#include "util/FileUtils.h"
#include "util/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef TRIVOLO_DATA_FROM_BIN
// Used only when the build does not define its own relative path; it must stay relative, as it is
// appended to the program's folder.
#define TRIVOLO_DATA_FROM_BIN "../share/trivolo"
#endif

namespace {

const QString kFolderName = QStringLiteral("trivolo");
const QString kSettingsName = QStringLiteral("trivolo.ini");
const QString kSampleBank = QStringLiteral("quizqst.txt");

QString joined(const QString& folder, const QString& name)
{
    return folder.endsWith(u'/') ? QString(folder + name) : QString(folder + u'/' + name);
}

// The program file's name up to its first full stop.
QString programBaseName(const QString& programPath)
{
    // directoryOfPath keeps the trailing separator, so its length is where the name starts:
    // "/opt/quiz/trivolo-1.2" gives "trivolo-1".
    QString name = programPath.mid(directoryOfPath(programPath).size());
    const qsizetype stop = name.indexOf(u'.');
    if (stop >= 0)
        name.truncate(stop);
    return name;
}

QString& builtInConfigFolder()
{
    static QString folder = QStringLiteral("/etc/xdg");
    return folder;
}

} // namespace

void setBuiltInConfigFolderForTesting(const QString& folder)
{
    builtInConfigFolder() = folder.isEmpty() ? QStringLiteral("/etc/xdg") : folder;
}

QString FileLocations::installedDataFromProgramFolder()
{
    return QStringLiteral(TRIVOLO_DATA_FROM_BIN);
}

FileLocations FileLocations::forProgram(const QString& programPath)
{
    FileLocations locations;
    locations.m_programPath = programPath;
    locations.m_programFolder = directoryOfPath(programPath);
    // A program path without a separator has no folder; the relative data path would then be
    // tested against the current directory, so the mode stays OwnFolder.
    if (!locations.m_programFolder.isEmpty()) {
        const QFileInfo data(locations.m_programFolder + installedDataFromProgramFolder());
        if (data.isDir()) {
            locations.m_mode = Mode::Installed;
            // Cleaning resolves the step upwards: "/usr/bin/../share/trivolo" is kept as
            // "/usr/share/trivolo".
            locations.m_installedData = QDir::cleanPath(data.absoluteFilePath());
        }
    }
    return locations;
}

FileLocations FileLocations::current()
{
    return forProgram(programPath());
}

QString FileLocations::userConfigFolder() const
{
    return joined(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), kFolderName);
}

QString FileLocations::userDataFolder() const
{
    return joined(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), kFolderName);
}

QString FileLocations::autosaveFolder() const
{
    return joined(userDataFolder(), QStringLiteral("autosave"));
}

QString FileLocations::settingsFile() const
{
    if (installed())
        return joined(userConfigFolder(), kSettingsName);
    // Beside the program, doubled separators collapsed as Replace_All does,
    // but not held to 255 characters: a cut path would name another file.
    QString path = m_programFolder + QStringLiteral("/") + kSettingsName;
    // Repeated because one pass only halves a longer run: "////" becomes "//" first, then "/".
    while (path.contains(QStringLiteral("//")))
        path.replace(QStringLiteral("//"), QStringLiteral("/"));
    return path;
}

QString FileLocations::startingSettingsFile() const
{
    // Empty from a folder of its own even when a system file exists.
    return installed() ? systemSettingsFile() : QString();
}

QString FileLocations::systemSettingsFile() const
{
    const QStringList files = systemSettingsFiles();
    return files.isEmpty() ? QString() : files.constFirst();
}

QStringList FileLocations::systemSettingsFiles() const
{
    // The system folders (XDG_CONFIG_DIRS, /etc/xdg by default) that hold
    // one, each once; the user's own folder comes first in the list and is
    // not one of them.
    const QString own = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    QStringList folders;
    QStringList files;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        const QString clean = QDir::cleanPath(folder);
        // Both sides are compared in cleaned form, so a folder listed twice, or with a trailing
        // separator, keeps only its first and most important position.
        if (clean == own || folders.contains(clean))
            continue;
        folders.append(clean);
        const QString candidate = joined(joined(folder, kFolderName), kSettingsName);
        if (QFileInfo(candidate).isFile())
            files.append(candidate);
    }
    return files;
}

QStringList FileLocations::adminConfigFiles() const
{
    // Every system folder counts, the user's own folder too when
    // XDG_CONFIG_HOME names one of them: a variable of the user's must not
    // take the administrator's file out of the cascade. A name that is not
    // a regular file is listed all the same, so that what cannot be read
    // there fails closed rather than counting as no file.
    QStringList folders;
    QStringList files;
    // XDG_CONFIG_DIRS as the desktops read it: absolute folders only. The
    // machine's own folder (/etc/xdg) is always read; where the variable
    // leaves it out it comes first, so that a variable set to a folder of
    // the candidate's can neither hide it nor outrank it.
    QStringList systemFolders;
    for (const QString& folder : qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(folder))
            systemFolders.append(QDir::cleanPath(folder));
    }
    const QString machineFolder = QDir::cleanPath(builtInConfigFolder());
    if (!systemFolders.contains(machineFolder))
        systemFolders.prepend(machineFolder);
    for (const QString& clean : std::as_const(systemFolders)) {
        if (folders.contains(clean))
            continue;
        folders.append(clean);
        // A trivolo folder the user may not look into may hold a file all the
        // same: reading it then fails closed.
        const QString programFolder = joined(clean, kFolderName);
        const QString candidate = joined(programFolder, kSettingsName);
        if (platformFileKind(candidate) != PlatformFileKind::Missing || QFileInfo(candidate).isSymLink()
            || platformFileKind(programFolder) == PlatformFileKind::Directory)
            files.append(candidate);
    }
    const QString candidate = m_programFolder + QStringLiteral("trivolo-admin.ini");
    if (!installed() && !m_programFolder.isEmpty() && platformFileKind(candidate) != PlatformFileKind::Missing)
        files.append(candidate);
    return files;
}

QString FileLocations::dataFile(const QString& name) const
{
    if (!installed() || name.isEmpty() || QDir::isAbsolutePath(name))
        return name;
    return joined(userDataFolder(), name);
}

QString FileLocations::dataFolder() const
{
    return installed() ? userDataFolder() : QDir::currentPath();
}

QString FileLocations::cueFile(const QString& name) const
{
    // A relative name is tried against the current directory here. An absolute name is decided by
    // this test alone, since the folders below cannot apply to it.
    if (fileExists(name))
        return name;
    if (!installed() || QDir::isAbsolutePath(name))
        return {};
    // The user's folder comes first, so a cue placed there replaces the installed one of the same
    // name.
    for (const QString& folder : { userDataFolder(), m_installedData }) {
        const QString candidate = joined(folder, name);
        if (fileExists(candidate))
            return candidate;
    }
    return {};
}

QString FileLocations::readmeFile() const
{
    const QString name = programBaseName(m_programPath) + QStringLiteral(".txt");
    return installed() ? joined(m_installedData, name) : m_programFolder + name;
}

QString FileLocations::catalogFile() const
{
    const QString name = QStringLiteral("catalog.txt");
    return installed() ? joined(m_installedData, name) : m_programFolder + name;
}

QString FileLocations::translationsFolder() const
{
    const QString name = QStringLiteral("translations");
    return installed() ? joined(m_installedData, name) : m_programFolder + name;
}

bool FileLocations::prepareUserDataFolder() const
{
    if (!installed())
        return true;
    const QString folder = userDataFolder();
    // An existing folder ends the work here, so a sample bank the user deleted is not put back.
    if (QFileInfo(folder).isDir())
        return true;
    if (!QDir().mkpath(folder))
        return false;
    // The first run: the user gets a bank of their own to play and edit.
    const QString copy = joined(folder, kSampleBank);
    // QFile::copy carries the source's permissions over, and an installed bank may be read-only;
    // the owner's rights are added so that the user can edit the copy. A failed copy still returns
    // true, as the folder itself is there.
    if (QFile::copy(joined(m_installedData, kSampleBank), copy))
        QFile::setPermissions(copy, QFile::permissions(copy) | QFile::WriteOwner | QFile::ReadOwner);
    return true;
}

QString FileLocations::displayPath(const QString& path)
{
    const QString home = QDir::homePath();
    if (home.isEmpty() || home == QStringLiteral("/"))
        return path;
    if (path == home)
        return QStringLiteral("~");
    // The separator is part of the test so that, with the home "/home/user", the path
    // "/home/user2/a.txt" is not shortened.
    if (path.startsWith(home + u'/'))
        return u'~' + path.mid(home.size());
    return path;
}
