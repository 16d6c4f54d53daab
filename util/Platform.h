#pragma once

#include <QString>
#include <QStringList>

// The few services that differ between operating systems, one small function
// each, so another system's build replaces only this file's source.

// The full path of the running executable.
QString platformProgramPath();

// The share of physical memory still available, 0..100 (the About box's
// free-resources figure).
int platformFreeMemoryPercent();

// The names of the plain-text editors looked for, the most usual desktop
// ones first.
QStringList platformTextEditorNames();

// The full path of the first of those editors found on the program search
// path (PATH); empty when none is there.
QString platformFindTextEditor();

// Takes a POSIX record lock (fcntl) on the whole of the open file fd, shared
// for reading or exclusive for writing, waiting at most timeoutMs for
// another program's lock to be released. Network file systems carry these
// locks to the server (NFS through its lock manager, SMB through the cifs
// client). Returns 0 once locked, ETIMEDOUT when the wait ran out, or the
// system's error, ENOLCK or EOPNOTSUPP when the file system keeps no locks.
// The lock goes with the close of the file.
int platformLockWholeFile(int fd, bool exclusive, int timeoutMs);
