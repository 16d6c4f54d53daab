#include "util/FileUtils.h"

#include "util/Platform.h"
#include "util/TrivoloError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kDefaultLockWaitMs = 4000;
int g_lockWaitMs = kDefaultLockWaitMs;

// Record locks belong to the whole process, and closing any descriptor of a
// file drops all of them: the program's own threads (the results window
// reads on one of its own) therefore take turns here before they lock.
std::mutex g_lockedFileMutex;

// The file descriptor of an open file, closed on every path; a failing close
// is reported, since it can be where a full disk shows.
class OpenFile {
public:
    // A FIFO or a socket in the file's place is refused: opening a FIFO for
    // writing would wait for a reader that may never come, and neither keeps
    // what is written. The open itself never waits (O_NONBLOCK); the file is
    // then used as usual.
    OpenFile(const QString& fileName, int flags)
    {
        const QByteArray path = QFile::encodeName(fileName);
        do {
            m_fd = ::open(path.constData(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
        } while (m_fd < 0 && errno == EINTR);
        if (m_fd < 0) {
            const int error = errno;
            struct stat info { };
            // A FIFO without a reader, or a socket, fails with ENXIO.
            if (error == ENXIO && ::stat(path.constData(), &info) == 0
                && (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode)))
                throw InOutError(InOutError::AccessDenied);
            throw InOutError::fromErrno(error, (flags & O_CREAT) != 0);
        }
        struct stat info { };
        if (::fstat(m_fd, &info) != 0)
            throw InOutError::fromErrno(errno, false);
        if (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode))
            throw InOutError(InOutError::AccessDenied);
        const int status = ::fcntl(m_fd, F_GETFL);
        if (status < 0 || ::fcntl(m_fd, F_SETFL, status & ~O_NONBLOCK) < 0)
            throw InOutError::fromErrno(errno, false);
    }
    ~OpenFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // Locks the whole file against the other programs that share it, shared
    // for reading, exclusive for writing. Only a regular file is locked: a
    // device written in a log's place keeps nothing to share.
    void lock(const QString& fileName, bool exclusive)
    {
        struct stat info { };
        if (::fstat(m_fd, &info) != 0)
            throw InOutError::fromErrno(errno, false);
        if (!S_ISREG(info.st_mode))
            return;
        const int error = platformLockWholeFile(m_fd, exclusive, g_lockWaitMs);
        if (error == 0)
            return;
        if (error == ETIMEDOUT || error == EDEADLK)
            throw InOutError::lockedByAnotherProgram(fileName);
        if (error == ENOLCK || error == EOPNOTSUPP || error == EINVAL)
            throw InOutError::locksNotSupported(fileName);
        throw InOutError::fromErrno(error, false);
    }

    // The file is a regular one holding no byte yet.
    bool isEmptyRegularFile() const
    {
        struct stat info { };
        if (::fstat(m_fd, &info) != 0)
            throw InOutError::fromErrno(errno, false);
        return S_ISREG(info.st_mode) && info.st_size == 0;
    }

    void truncate()
    {
        struct stat info { };
        if (::fstat(m_fd, &info) != 0)
            throw InOutError::fromErrno(errno, false);
        if (!S_ISREG(info.st_mode))
            return;
        int result;
        do {
            result = ::ftruncate(m_fd, 0);
        } while (result != 0 && errno == EINTR);
        if (result != 0)
            throw InOutError::fromErrno(errno, false);
    }

    QByteArray readAll()
    {
        QByteArray bytes;
        char buffer[1 << 16];
        for (;;) {
            const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                throw InOutError::fromErrno(errno, false);
            if (got == 0)
                return bytes;
            bytes.append(buffer, got);
        }
    }

    void writeAll(const QByteArray& bytes)
    {
        ssize_t written;
        do {
            written = ::write(m_fd, bytes.constData(), static_cast<size_t>(bytes.size()));
        } while (written < 0 && errno == EINTR);
        if (written < 0)
            throw InOutError::fromErrno(errno, false);
        if (written != bytes.size()) {
            removeOwnTail(written);
            throw InOutError(InOutError::DiskFull);
        }
    }

    void close()
    {
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0 && errno != EINTR)
            throw InOutError::fromErrno(errno, false);
    }

private:
    // After a short append (a disk that filled up), takes the part of the
    // line that did get written off the file again, so the log never keeps a
    // half line that the next line would run on from. Done only while the
    // file still ends with that part: another program's line after it stays.
    void removeOwnTail(ssize_t written) const
    {
        if (written <= 0)
            return;
        const off_t end = ::lseek(m_fd, 0, SEEK_CUR);
        struct stat info { };
        if (end >= written && ::fstat(m_fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size == end) {
            while (::ftruncate(m_fd, end - written) != 0 && errno == EINTR) { }
        }
    }

    int m_fd = -1;
};

} // namespace

void Append_Line_To_File(const QString& fileName, const QString& line)
{
    // A file the program does not count as existing (a hidden one) is still
    // appended to, never truncated: a results log must not lose its lines.
    const std::lock_guard<std::mutex> turn(g_lockedFileMutex);
    OpenFile file(fileName, O_WRONLY | O_APPEND | O_CREAT);
    file.lock(fileName, true);
    file.writeAll(line.toUtf8() + "\r\n");
    file.close();
}

void appendRecordsToFile(const QString& fileName, const QByteArray& records, const QByteArray& header)
{
    const std::lock_guard<std::mutex> turn(g_lockedFileMutex);
    OpenFile file(fileName, O_WRONLY | O_APPEND | O_CREAT);
    file.lock(fileName, true);
    // Looked at only once locked: no other program adds its header meanwhile.
    file.writeAll(file.isEmptyRegularFile() ? header + records : records);
    file.close();
}

void Create_Empty_File(const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    // Emptied only once locked, so a line another program is appending at
    // this moment is either kept whole or goes with the rest.
    const std::lock_guard<std::mutex> turn(g_lockedFileMutex);
    OpenFile file(fileName, O_WRONLY | O_CREAT);
    file.lock(fileName, true);
    file.truncate();
    file.close();
}

QByteArray readFileShared(const QString& fileName)
{
    const std::lock_guard<std::mutex> turn(g_lockedFileMutex);
    OpenFile file(fileName, O_RDONLY);
    file.lock(fileName, false);
    QByteArray bytes = file.readAll();
    file.close();
    return bytes;
}

std::optional<QByteArray> readFileSharedIfExists(const QString& fileName)
{
    try {
        return readFileShared(fileName);
    } catch (const InOutError& error) {
        if (error.code() != InOutError::FileNotFound)
            throw;
        return std::nullopt;
    }
}

void setFileLockWaitForTesting(int milliseconds)
{
    g_lockWaitMs = milliseconds > 0 ? milliseconds : kDefaultLockWaitMs;
}

void openRegularFileForReading(QFile& file, const QString& fileName)
{
    const int fd = platformOpenWithoutWaiting(fileName, false);
    if (fd < 0)
        throw InOutError::fromErrno(-fd, false);
    const PlatformFileKind kind = platformOpenFileKind(fd);
    if (kind != PlatformFileKind::Regular) {
        platformCloseFile(fd);
        const QString message = kind == PlatformFileKind::Fifo
            ? QCoreApplication::translate("FileUtils", "%1 is a FIFO, not a regular file")
            : kind == PlatformFileKind::CharacterDevice
            ? QCoreApplication::translate("FileUtils", "%1 is a device, not a regular file")
            : kind == PlatformFileKind::Directory
            ? QCoreApplication::translate("FileUtils", "%1 is a folder, not a regular file")
            : QCoreApplication::translate("FileUtils", "%1 is not a file, not a regular file");
        throw TrivoloError(message.arg(fileName));
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        platformCloseFile(fd);
        throw InOutError(InOutError::AccessDenied);
    }
}

bool fileExists(const QString& fileName)
{
    if (fileName.isEmpty())
        return false;
    const QFileInfo info(fileName);
    return info.isFile() && !info.fileName().startsWith(u'.');
}

QString directoryOfPath(const QString& path)
{
    const qsizetype at = path.lastIndexOf(u'/');
    return at < 0 ? QString() : path.left(at + 1);
}

namespace {
QString g_programPathForTesting;
}

QString programPath()
{
    return g_programPathForTesting.isEmpty() ? platformProgramPath() : g_programPathForTesting;
}

void setProgramPathForTesting(const QString& path)
{
    g_programPathForTesting = path;
}
