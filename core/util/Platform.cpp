/*
 * Wraps Linux and glibc calls for program start and exit, for finding helper programs, for memory
 * figures and above all for work on files. The openers hand back a plain descriptor that the
 * caller owns and must close; a negative result is minus the errno value, whereas the lock, write
 * and close functions return the errno value itself, with 0 for success. An opened descriptor can
 * go on to the functions that take one, to be examined, locked, written, synced and finally
 * closed. Calls that a signal can interrupt are mostly repeated on EINTR, while the lock wait uses
 * that interruption to notice its time limit.
 */
#include "util/Platform.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <linux/openat2.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

void platformReturnFreedMemory()
{
    // The argument is the slack to leave at the top of the heap; 0 keeps as little as possible.
    malloc_trim(0);
}

// Exit handlers run in the reverse order of their registration, so the moment of this call decides
// which clean-ups are skipped: those registered before it. The function pointer travels as the
// handler's void pointer argument and is cast back before the call, so the answer is taken at exit
// and not at registration.
void platformLeaveAtOnceOnExitWhen(bool (*leaveAtOnce)())
{
    // glibc's on_exit hands the handler the status given to exit().
    on_exit(
        [](int status, void* check) {
            if (reinterpret_cast<bool (*)()>(check)()) {
                // _Exit does not flush the C streams, so what they still buffer is written out
                // first.
                std::fflush(nullptr);
                std::_Exit(status);
            }
        },
        reinterpret_cast<void*>(leaveAtOnce));
}

QString platformProgramPath()
{
    // applicationFilePath() needs an application object; before one exists, or after it has gone,
    // the link in /proc gives the path.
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
        // simplified() turns the run of spaces after the label into one, so the label is parts[0]
        // and the number parts[1].
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2)
            continue;
        if (parts[0] == "MemTotal:")
            total = parts[1].toLongLong();
        else if (parts[0] == "MemAvailable:")
            available = parts[1].toLongLong();
    }
    // Still 0 when the MemTotal line was not found; returning here also avoids a division by zero
    // below.
    if (total <= 0)
        return 0;
    // Both figures have the same unit, so it cancels out: 4000000 available of 16000000 gives 25.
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
    // The order of the list is the order of preference, as the first name found wins.
    for (const QString& name : platformTextEditorNames()) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

namespace {
bool g_desktopOpenerEnabled = true;
} // namespace

QString platformDesktopOpenerName()
{
    return QStringLiteral("xdg-open");
}

QString platformFindDesktopOpener()
{
    if (!g_desktopOpenerEnabled)
        return {};
    return QStandardPaths::findExecutable(platformDesktopOpenerName());
}

void setDesktopOpenerEnabledForTesting(bool enabled)
{
    g_desktopOpenerEnabled = enabled;
}

namespace {

void onLockWaitExpired(int)
{
}

// A real-time signal of the program's own that ends a lock wait: its handler
// does nothing and is installed without SA_RESTART, so the waiting fcntl
// returns EINTR.
int lockWaitSignal()
{
    // The static's initialiser runs once even when several threads arrive together, and the
    // handler is in place before any caller gets the number. Without a handler the signal's
    // default action would end the program.
    static const int signal = [] {
        const int number = SIGRTMIN + 3;
        struct sigaction action { };
        action.sa_handler = onLockWaitExpired;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        ::sigaction(number, &action, nullptr);
        return number;
    }();
    return signal;
}

} // namespace

int platformLockWholeFile(int fd, bool exclusive, int timeoutMs)
{
    struct flock lock { };
    lock.l_type = static_cast<short>(exclusive ? F_WRLCK : F_RDLCK);
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0; // to the end of the file, however far it grows
    // Tried first without waiting, so a free lock costs no timer and no change to the signal mask.
    if (::fcntl(fd, F_SETLK, &lock) == 0)
        return 0;
    // POSIX lets a system report a conflicting lock by either of these two errors; another one
    // means that waiting would not help.
    if (errno != EACCES && errno != EAGAIN)
        return errno;

    // Held by another program: wait for it in F_SETLKW, which queues this
    // request, until a one-shot timer of this thread interrupts the wait.
    const int signal = lockWaitSignal();
    sigevent event {};
    // Sends the expiry to this very thread, the one that waits in fcntl; a signal to the process
    // could be taken by another thread and leave the wait undisturbed.
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = signal;
    event._sigev_un._tid = ::gettid(); // glibc 2.36 names no macro for it
    timer_t timer;
    if (::timer_create(CLOCK_MONOTONIC, &event, &timer) != 0)
        return errno;
    // The calling thread may have the signal blocked, and then it could not interrupt the wait.
    // The old mask is kept in previous and put back once the timer is deleted.
    sigset_t only;
    sigset_t previous;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, &previous);
    itimerspec expiry {};
    // Splits the time into whole seconds and nanoseconds: 1500 gives 1 s and 500000000 ns.
    // it_interval stays zero, which makes the timer fire once. timeoutMs must be above 0, since an
    // all-zero it_value disarms a timer.
    expiry.it_value.tv_sec = timeoutMs / 1000;
    expiry.it_value.tv_nsec = static_cast<long>(timeoutMs % 1000) * 1000000L;
    int result = 0;
    if (::timer_settime(timer, 0, &expiry, nullptr) != 0) {
        result = errno;
    } else {
        while (::fcntl(fd, F_SETLKW, &lock) != 0) {
            if (errno != EINTR) {
                result = errno;
                break;
            }
            // Another signal may have interrupted the wait: go on waiting
            // until the timer itself has run out.
            itimerspec left {};
            // A one-shot timer that has expired reports no time left, which tells its own signal
            // from an unrelated one.
            if (::timer_gettime(timer, &left) != 0 || (left.it_value.tv_sec == 0 && left.it_value.tv_nsec == 0)) {
                result = ETIMEDOUT;
                break;
            }
        }
    }
    ::timer_delete(timer);
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return result;
}

std::optional<PlatformFileIdentity> platformFileIdentity(const QString& path)
{
    struct stat info { };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return PlatformFileIdentity { info.st_uid, info.st_gid, static_cast<quint64>(info.st_nlink) };
}

PlatformFileIdentity platformProcessIdentity()
{
    // A newly created file has a single name, hence the link count of 1.
    return { ::geteuid(), ::getegid(), 1 };
}

bool platformMayChangeFolder(const QString& folder)
{
    // The effective ids decide, as they do for the rename itself.
    return ::eaccess(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

bool platformReserveFileSpace(int fd, qint64 size)
{
    // fallocate refuses a length of 0 with EINVAL, and there is nothing to reserve anyway.
    if (size <= 0)
        return true;
    int result;
    do {
        result = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size));
    } while (result != 0 && errno == EINTR);
    // An exhausted disk quota counts as lack of room too. Other errors, such as EOPNOTSUPP, give
    // true, so true does not prove that room was set aside.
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

namespace {

PlatformFileKind kindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return PlatformFileKind::Regular;
    if (S_ISDIR(mode))
        return PlatformFileKind::Directory;
    if (S_ISFIFO(mode))
        return PlatformFileKind::Fifo;
    if (S_ISCHR(mode))
        return PlatformFileKind::CharacterDevice;
    // Sockets and block devices end here.
    return PlatformFileKind::Other;
}

} // namespace

PlatformFileKind platformFileKind(const QString& path)
{
    struct stat info { };
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return PlatformFileKind::Missing;
    return kindOfMode(info.st_mode);
}

PlatformFileKind platformOpenFileKind(int fd)
{
    struct stat info { };
    if (::fstat(fd, &info) != 0)
        return PlatformFileKind::Missing;
    return kindOfMode(info.st_mode);
}

namespace {

// Shared by the openers that take a plain path. O_NONBLOCK serves the open alone and is cleared
// afterwards, and O_NOCTTY keeps a terminal opened by name from becoming the program's controlling
// terminal.
int openWithoutWaiting(const QString& path, int flags)
{
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(name.constData(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return -errno;
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) < 0) {
        // Saved before close, which may overwrite errno.
        const int error = errno;
        ::close(fd);
        return -error;
    }
    return fd;
}

} // namespace

int platformOpenWithoutWaiting(const QString& path, bool forWriting)
{
    return openWithoutWaiting(path, forWriting ? O_WRONLY : O_RDONLY);
}

int platformOpenForReadingNoLink(const QString& path)
{
    return openWithoutWaiting(path, O_RDONLY | O_NOFOLLOW);
}

unsigned platformFileCreationMask()
{
    // Read, not set and put back: umask() would change it for every thread
    // for a moment.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (!line.startsWith("Umask:"))
                continue;
            bool ok = false;
            // The line holds an octal number after the six characters of the label: "Umask: 0022"
            // leaves "0022", read in base 8 as 18, the bits for group and other write.
            const unsigned mask = line.mid(6).trimmed().toUInt(&ok, 8);
            if (ok)
                return mask & 0777U;
        }
    }
    return 077U;
}

int platformOpenOwnRegularFile(const QString& path)
{
    const int fd = openWithoutWaiting(path, O_RDONLY | O_NOFOLLOW);
    if (fd < 0)
        return fd;
    struct stat info { };
    // Examines the open descriptor and not the path again, so the checks below apply to the very
    // file that will be read, even if the name is changed meanwhile.
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return -error;
    }
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(fd);
        return -EPERM;
    }
    return fd;
}

bool platformIsOwnRegularFile(const QString& path)
{
    struct stat info { };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode)
        && info.st_uid == ::geteuid() && info.st_nlink == 1;
}

bool platformIsOwnPrivateFolder(const QString& path)
{
    struct stat info { };
    // Mode 0755 passes, while 0775 fails on the group's write bit.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

int platformOpenBeneath(const QString& folder, const QString& relativePath)
{
    const QByteArray folderName = QFile::encodeName(folder);
    const int folderFd = ::open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return -errno;
    const QByteArray name = QFile::encodeName(relativePath);
    // Zeroed as a whole because openat2 refuses a nonzero mode when no file is to be created.
    open_how how {};
    how.flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    // The second flag also refuses the special links of /proc, such as those to open descriptors,
    // which jump straight to their target.
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    long fd;
    do {
        fd = ::syscall(SYS_openat2, folderFd, name.constData(), &how, sizeof how);
    } while (fd < 0 && errno == EINTR);
    // Kept before folderFd is closed; it has a meaning only when fd is negative.
    const int error = errno;
    ::close(folderFd);
    if (fd < 0)
        return -error;
    const int status = ::fcntl(int(fd), F_GETFL);
    if (status < 0 || ::fcntl(int(fd), F_SETFL, status & ~O_NONBLOCK) < 0) {
        const int failed = errno;
        ::close(int(fd));
        return -failed;
    }
    return int(fd);
}

int platformWriteAll(int fd, const char* data, qint64 size)
{
    // SIGPIPE is held back on this thread while writing, and one it raised
    // is taken off again, so a reader that went away gives EPIPE.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    // A SIGPIPE that was waiting before the first write is not this function's to take away, so it
    // is remembered and left pending.
    const bool alreadyPending = sigismember(&pending, SIGPIPE) == 1;
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    int error = 0;
    qint64 done = 0;
    while (done < size) {
        const ssize_t written = ::write(fd, data + done, static_cast<size_t>(size - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0) {
            error = errno;
            break;
        }
        // No progress without an error would repeat the loop forever, so it is reported as a full
        // disk.
        if (written == 0) {
            error = ENOSPC;
            break;
        }
        // A write may take only a part: of 10 bytes with 4 taken, the next round offers the
        // remaining 6. Bytes written before an error stay written, and the caller is not told how
        // many.
        done += written;
    }
    if (error == EPIPE && !alreadyPending) {
        const timespec noWait { 0, 0 };
        // The zero timeout makes this a poll that removes the pending signal without waiting. It
        // must come before the old mask returns, or the signal would be delivered then.
        while (sigtimedwait(&pipeSignal, nullptr, &noWait) < 0 && errno == EINTR) { }
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return error;
}

// An interrupted close therefore counts as success and must not be repeated, as another thread may
// have been given the same descriptor number by then.
int platformCloseFile(int fd)
{
    // Linux frees the descriptor even when close is interrupted.
    if (::close(fd) != 0 && errno != EINTR)
        return errno;
    return 0;
}
