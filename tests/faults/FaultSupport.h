#pragma once

#include "util/TrivoloError.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <optional>

// Faults the tests inject, for a suite that runs as root: permission bits do
// not stop root, so a full disk is a small file system of our own that is
// filled up, and a wait that could block for ever runs under a watchdog.

// A small in-memory file system (tmpfs) mounted over a temporary folder for
// the object's lifetime. Mounting needs the right to mount; where the machine
// does not give it, mounted() is false and why() says so.
class SmallDisk {
public:
    // size in bytes; inodes: the most files and folders it holds.
    explicit SmallDisk(qint64 size = 256 * 1024, int inodes = 64);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }

    // Fills every free byte with a file of the given name; true when the
    // disk then refuses a single byte more.
    bool fillBytes(const QString& fillerName = QStringLiteral("filler"));
    // Takes the files made by fillBytes and fillInodes away again.
    void freeSpace();
    // Uses up every free inode with empty files; true when none is left.
    bool fillInodes();

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
    QString m_why;
    QString m_filler;
    int m_inodeFillers = 0;
};

// The tests' own FUSE file system (LocklessFs.cpp, the program given)
// mounted over a temporary folder for the object's lifetime: it refuses file
// locks and, with room, holds at most that many bytes, a full disk that needs
// no right to mount a tmpfs. Where FUSE cannot be mounted, mounted() is false
// and why() says so.
class TestFileSystem {
public:
    TestFileSystem(const QString& program, std::optional<qint64> room = std::nullopt);
    ~TestFileSystem();
    TestFileSystem(const TestFileSystem&) = delete;
    TestFileSystem& operator=(const TestFileSystem&) = delete;

    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }
    QString path() const { return m_mountPoint; }
    QString filePath(const QString& name) const { return m_mountPoint + u'/' + name; }

private:
    QTemporaryDir m_dir;
    QString m_mountPoint;
    QProcess m_fs;
    bool m_mounted = false;
    QString m_why;
};

// The unprivileged account of the machine.
constexpr quint32 kNobody = 65534;
constexpr quint32 kNoGroup = 65534;

bool runningAsRoot();

// Runs action with an unprivileged user's rights and gives its result. Root
// ignores file and folder permissions, so as root the action runs in a child
// process that has become nobody; any other user runs it as it is. A child
// that could not become nobody or died gives a text in angle brackets.
QString asUnprivilegedUser(const std::function<QString()>& action);

// Ends the process with SIGALRM unless destroyed within seconds, so an action
// that hangs fails its test instead of stalling the whole run.
class Watchdog {
public:
    explicit Watchdog(unsigned seconds);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
};

// Creates a FIFO; empty on success, else the reason.
QString makeFifo(const QString& path);

// The whole contents of a file, or "<unreadable>".
QByteArray fileBytes(const QString& path);
void writeFileBytes(const QString& path, const QByteArray& bytes);

// The error text of the action; empty when it succeeded.
inline QString failureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const TrivoloError& error) {
        return error.message();
    }
    return {};
}
