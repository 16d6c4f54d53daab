#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The few services that differ between operating systems, one small function
// each, so another system's build replaces only this file's source.

// The full path of the running executable.
QString platformProgramPath();

// The share of physical memory still available, 0..100 (the About box's
// free-resources figure).
int platformFreeMemoryPercent();

// Hands the memory the program has freed back to the system (the C
// library otherwise keeps it for later allocations). Called once the start
// is over, whose passing work (font and icon look-ups) frees a good deal.
void platformReturnFreedMemory();

// Once the program's exit has begun, ends it at once, with its exit status,
// when leaveAtOnce() says so: the static objects' clean-up that would follow
// is skipped. For a thread the program has given up waiting for (a sending
// still blocked on the network), whose state that clean-up would take away
// under it. The check runs before every clean-up registered earlier. Call it
// once per such need; it costs nothing when leaveAtOnce() says false.
void platformLeaveAtOnceOnExitWhen(bool (*leaveAtOnce)());

// The names of the plain-text editors looked for, the most usual desktop
// ones first.
QStringList platformTextEditorNames();

// The full path of the first of those editors found on the program search
// path (PATH); empty when none is there.
QString platformFindTextEditor();

// The name of the desktop's opener of files (xdg-open), which starts the
// application the user chose for a file's type.
QString platformDesktopOpenerName();

// The full path of the desktop's opener; empty when it is not on the program
// search path.
QString platformFindDesktopOpener();

// Test seam: with false, platformFindDesktopOpener() finds none, so a test
// sees the editor list whatever the machine has installed.
void setDesktopOpenerEnabledForTesting(bool enabled);

// Takes a POSIX record lock (fcntl) on the whole of the open file fd, shared
// for reading or exclusive for writing, waiting at most timeoutMs for
// another program's lock to be released. Network file systems carry these
// locks to the server (NFS through its lock manager, SMB through the cifs
// client). Returns 0 once locked, ETIMEDOUT when the wait ran out, or the
// system's error, ENOLCK or EOPNOTSUPP when the file system keeps no locks.
// The lock goes with the close of the file.
int platformLockWholeFile(int fd, bool exclusive, int timeoutMs);

// Who owns a file and how many names it has (its hard links).
struct PlatformFileIdentity {
    quint32 owner;
    quint32 group;
    quint64 links;
};

// The identity of the file at path, a symbolic link followed; no value when
// there is no such file or it cannot be examined.
std::optional<PlatformFileIdentity> platformFileIdentity(const QString& path);

// The user and group whose rights the program runs with; a file it creates
// belongs to them.
PlatformFileIdentity platformProcessIdentity();

// True when the program may add and remove names in folder, the right that
// replacing a file by a new one needs.
bool platformMayChangeFolder(const QString& folder);

// Sets aside room on the disk for the first size bytes of the open file fd
// without changing its length, so that writing them cannot find the disk
// full. False only when the disk lacks the room; a file system that cannot
// set room aside counts as success.
bool platformReserveFileSpace(int fd, qint64 size);

// Waits until what was written to the open file fd is on the disk; false when
// the disk reports a failure.
bool platformSyncFile(int fd);

// What a path names, a symbolic link followed.
enum class PlatformFileKind { Missing, Regular, Directory, Fifo, CharacterDevice, Other };

// The kind of what path names; Missing also when it cannot be examined.
PlatformFileKind platformFileKind(const QString& path);

// The kind of the open file fd.
PlatformFileKind platformOpenFileKind(int fd);

// Opens path for reading or for writing (never creating it) without waiting:
// a FIFO that no program has open at the other end does not block the open
// (for writing it fails with ENXIO). Reads and writes on the descriptor then
// wait as usual. The descriptor, or minus the system's error.
int platformOpenWithoutWaiting(const QString& path, bool forWriting);

// Opens path for reading as platformOpenWithoutWaiting does, except that a
// symbolic link in the last step of the path is not followed: it is -ELOOP.
// For the folders another user or program may plant names in.
int platformOpenForReadingNoLink(const QString& path);

// Opens relativePath under folder for reading, without waiting, as
// platformOpenWithoutWaiting does, resolved by the kernel so that no step of
// the path, "..", an absolute symbolic link or one pointing out included, may
// leave folder: such a path is -EXDEV, and the check and the open are one
// step, so nothing can swap a link in between. -ENOSYS where the kernel
// cannot resolve a path so (before Linux 5.6).
int platformOpenBeneath(const QString& folder, const QString& relativePath);

// The permission bits the user's file creation mask (umask) takes away from
// a new file; 077, the narrowest, when it cannot be read.
unsigned platformFileCreationMask();

// Opens path for reading only when it is a regular file of the running user's
// own and not a symbolic link (O_NOFOLLOW), without waiting on a FIFO: what
// another user planted at a name of ours is never read. The descriptor, or
// minus the system's error (ELOOP for a link, EPERM for another's file or
// what is not a regular file).
int platformOpenOwnRegularFile(const QString& path);

// True when path itself (a link not followed) is a regular file of the
// running user's own with no other name (hard link).
bool platformIsOwnRegularFile(const QString& path);

// True when path itself (a link not followed) is a folder of the running
// user's own that no one else may add names to.
bool platformIsOwnPrivateFolder(const QString& path);

// Writes all size bytes of data to fd, as many writes as it takes. A FIFO
// whose reader went away is the error EPIPE, not a signal that ends the
// program. 0, or the system's error (ENOSPC for a full disk).
int platformWriteAll(int fd, const char* data, qint64 size);

// Closes fd; 0, or the system's error (a full disk can show only here).
int platformCloseFile(int fd);
