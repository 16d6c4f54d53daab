/*
 * Asks Linux for process, memory, file and disk facts through Qt, /proc and direct system calls.
 * The functions share no state and can be called in any order. Failure comes back as a plain value
 * (0, empty, nullopt or false), and the descriptors passed in stay open and belong to the caller.
 */
#include "util/Platform.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString platformProgramPath()
{
    // Qt knows the path only once the application object exists; before that, the /proc link is
    // resolved directly.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

int platformFreeMemoryPercent()
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return 0;
    qint64 total = 0;
    qint64 available = 0;
    for (const QByteArray& line : meminfo.readAll().split('\n')) {
        // The padding is collapsed first, so "MemTotal:   16000 kB" splits with its number at
        // index 1.
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2)
            continue;
        if (parts[0] == "MemTotal:")
            total = parts[1].toLongLong();
        else if (parts[0] == "MemAvailable:")
            available = parts[1].toLongLong();
    }
    if (total <= 0)
        return 0;
    // Multiplying before dividing keeps the fraction: 4000 of 16000 gives 400000 / 16000 = 25.
    return static_cast<int>(qBound(qint64(0), available * 100 / total, qint64(100)));
}

QStringList platformTextEditorNames()
{
    // The editors of the common desktops first, then the light ones.
    return { QStringLiteral("gnome-text-editor"), QStringLiteral("gedit"), QStringLiteral("kwrite"),
        QStringLiteral("kate"), QStringLiteral("mousepad"), QStringLiteral("pluma"), QStringLiteral("xed"),
        QStringLiteral("featherpad"), QStringLiteral("l3afpad"), QStringLiteral("leafpad"), QStringLiteral("geany") };
}

QString platformFindTextEditor()
{
    for (const QString& name : platformTextEditorNames()) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

std::optional<PlatformFileIdentity> platformFileIdentity(const QString& path)
{
    struct stat info { };
    // stat follows symbolic links, so the owner, group and link count are the target's.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return PlatformFileIdentity { info.st_uid, info.st_gid, static_cast<quint64>(info.st_nlink) };
}

PlatformFileIdentity platformProcessIdentity()
{
    return { ::geteuid(), ::getegid(), 1 };
}

bool platformMayChangeFolder(const QString& folder)
{
    // The effective ids decide, as they do for the rename itself.
    return ::eaccess(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

bool platformReserveFileSpace(int fd, qint64 size)
{
    // fallocate rejects a length of zero with EINVAL.
    if (size <= 0)
        return true;
    int result;
    do {
        result = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size));
    } while (result != 0 && errno == EINTR);
    // Only a full disk or an exhausted quota counts as failure. A file system without fallocate
    // (EOPNOTSUPP) also yields true, so true does not prove that space was reserved.
    return result == 0 || (errno != ENOSPC && errno != EDQUOT);
}

bool platformSyncFile(int fd)
{
    int result;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}
