#include "util/FileUtils.h"

#include "util/Platform.h"
#include "util/TrivoloError.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The file descriptor of an open file, closed on every path; a failing close
// is reported, since it can be where a full disk shows.
class OpenFile {
public:
    OpenFile(const QString& fileName, int flags)
    {
        const QByteArray path = QFile::encodeName(fileName);
        do {
            m_fd = ::open(path.constData(), flags | O_CLOEXEC, 0666);
        } while (m_fd < 0 && errno == EINTR);
        if (m_fd < 0)
            throw InOutError::fromErrno(errno, (flags & O_CREAT) != 0);
    }
    ~OpenFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    void writeAll(const QByteArray& bytes)
    {
        ssize_t written;
        do {
            written = ::write(m_fd, bytes.constData(), static_cast<size_t>(bytes.size()));
        } while (written < 0 && errno == EINTR);
        if (written < 0)
            throw InOutError::fromErrno(errno, false);
        if (written != bytes.size())
            throw InOutError(InOutError::DiskFull);
    }

    void close()
    {
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0 && errno != EINTR)
            throw InOutError::fromErrno(errno, false);
    }

private:
    int m_fd = -1;
};

} // namespace

void Append_Line_To_File(const QString& fileName, const QString& line)
{
    // A file the program does not count as existing (a hidden one) is still
    // appended to, never truncated: a results log must not lose its lines.
    OpenFile file(fileName, O_WRONLY | O_APPEND | O_CREAT);
    file.writeAll(line.toUtf8() + "\r\n");
    file.close();
}

void Create_Empty_File(const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    OpenFile file(fileName, O_WRONLY | O_CREAT | O_TRUNC);
    file.close();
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
