/*
 * Makes real faults for the tests: small file systems that can be filled, a time limit on the
 * process, FIFOs, and actions run without root's rights. A mount that fails does not throw; the
 * constructor keeps the reason and returns, so a test has to ask mounted() before it uses the
 * disk. The destructors unmount before their temporary folder members are destroyed, so the
 * folders are plain again when they are removed.
 */
#include "FaultSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

SmallDisk::SmallDisk(qint64 size, int inodes)
{
    if (!m_folder.isValid()) {
        m_why = QStringLiteral("no temporary folder");
        return;
    }
    // The default disk gives "size=262144,nr_inodes=64".
    const QByteArray options = "size=" + QByteArray::number(size) + ",nr_inodes=" + QByteArray::number(inodes);
    const QByteArray where = QFile::encodeName(m_folder.path());
    if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
        m_why = QStringLiteral("cannot mount a small tmpfs here (%1), so a full disk cannot be made")
                    .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
}

SmallDisk::~SmallDisk()
{
    // MNT_DETACH takes the mount away even while a file on it is still open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
}

// A short or failed write halves the step: 65536, 32768 and so on to 1, then 0, which ends the
// loop. Only the last filler's name is remembered for freeSpace.
bool SmallDisk::fillBytes(const QString& fillerName)
{
    m_filler = filePath(fillerName);
    const int fd = ::open(QFile::encodeName(m_filler).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const QByteArray chunk(64 * 1024, 'f');
    qsizetype step = chunk.size();
    // Large writes first, then ever smaller ones down to one byte.
    while (step > 0) {
        if (::write(fd, chunk.constData(), static_cast<size_t>(step)) != step)
            step /= 2;
    }
    // Only ENOSPC counts as full; another write error gives false.
    const bool full = ::write(fd, "f", 1) < 0 && errno == ENOSPC;
    ::close(fd);
    return full;
}

// Call it after fillBytes, whose filler needs an inode of its own. Numbering goes on from the last
// call, so O_EXCL does not trip over earlier fillers.
bool SmallDisk::fillInodes()
{
    for (;;) {
        const QByteArray name = QFile::encodeName(filePath(QStringLiteral("inode%1").arg(m_inodeFillers)));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
            return errno == ENOSPC;
        ::close(fd);
        ++m_inodeFillers;
    }
}

void SmallDisk::freeSpace()
{
    if (!m_filler.isEmpty())
        QFile::remove(m_filler);
    m_filler.clear();
    for (int i = 0; i < m_inodeFillers; ++i)
        QFile::remove(filePath(QStringLiteral("inode%1").arg(i)));
    m_inodeFillers = 0;
}

TestFileSystem::TestFileSystem(const QString& program, std::optional<qint64> room)
{
    m_mountPoint = m_dir.filePath(QStringLiteral("mnt"));
    if (!m_dir.isValid() || !QDir().mkdir(m_mountPoint)) {
        m_why = QStringLiteral("no temporary folder");
        return;
    }
    QStringList arguments { m_mountPoint };
    if (room)
        arguments.append(QString::number(*room));
    m_fs.start(program, arguments);
    if (!m_fs.waitForStarted(5000)) {
        m_why = QStringLiteral("the test file system does not start");
        return;
    }
    // The mount point has its parent folder's device number until the file system is mounted over
    // it, so a differing st_dev shows that the mount is ready.
    struct stat folder { };
    struct stat mount { };
    ::stat(QFile::encodeName(m_dir.path()).constData(), &folder);
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (::stat(QFile::encodeName(m_mountPoint).constData(), &mount) == 0 && mount.st_dev != folder.st_dev)
            break;
        // Ends the wait early when the program has quit, and after 10 seconds in any case; its
        // error output becomes the reason.
        if (m_fs.state() == QProcess::NotRunning || waited.elapsed() > 10000) {
            m_why
                = QStringLiteral("FUSE cannot be mounted here: ") + QString::fromLocal8Bit(m_fs.readAllStandardError());
            return;
        }
        QThread::msleep(20);
    }
    m_mounted = true;
}

TestFileSystem::~TestFileSystem()
{
    if (m_mounted)
        QProcess::execute(QStringLiteral("fusermount3"), { QStringLiteral("-u"), m_mountPoint });
    // Unmounting lets the program end by itself; one still running after 5 seconds is killed.
    if (m_fs.state() != QProcess::NotRunning && !m_fs.waitForFinished(5000)) {
        m_fs.kill();
        m_fs.waitForFinished();
    }
}

// A process has a single alarm, so watchdogs must not overlap: a second replaces the first's
// limit, and destroying either cancels it. The default action is restored so that SIGALRM really
// ends the process.
Watchdog::Watchdog(unsigned seconds)
{
    ::signal(SIGALRM, SIG_DFL);
    ::alarm(seconds);
}

Watchdog::~Watchdog()
{
    ::alarm(0);
}

QString makeFifo(const QString& path)
{
    if (::mkfifo(QFile::encodeName(path).constData(), 0644) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return {};
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

QString asUnprivilegedUser(const std::function<QString()>& action)
{
    if (!runningAsRoot())
        return action();
    int channel[2];
    if (::pipe(channel) != 0)
        return QStringLiteral("<no pipe>");
    const pid_t child = ::fork();
    if (child < 0)
        return QStringLiteral("<no fork>");
    // The child must leave through _exit, or it would go on running the test suite as a second
    // copy.
    if (child == 0) {
        ::close(channel[0]);
        QByteArray result = "<could not become nobody>";
        // Groups go first and the user last, since after setuid the process no longer has the
        // right to change its groups.
        if (::setgroups(0, nullptr) == 0 && ::setgid(kNoGroup) == 0 && ::setuid(kNobody) == 0)
            result = action().toUtf8();
        const char* data = result.constData();
        qsizetype left = result.size();
        while (left > 0) {
            const ssize_t n = ::write(channel[1], data, static_cast<size_t>(left));
            if (n <= 0)
                break;
            data += n;
            left -= n;
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    QByteArray result;
    char buffer[256];
    ssize_t n;
    // Read to the end before waiting: a child with more text than the pipe holds would block while
    // the parent waited for it. The end comes only because the parent closed its own writing end.
    while ((n = ::read(channel[0], buffer, sizeof buffer)) > 0)
        result.append(buffer, n);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status))
        return QStringLiteral("<the unprivileged process died>");
    return QString::fromUtf8(result);
}
