#pragma once

#include <QByteArray>
#include <QString>

// The one writer of every whole file the program writes: the settings file,
// the converter's output, the results window's export. (The results log is
// appended to, see FileUtils.)
//
// A regular file, or a name that names nothing yet, is replaced whole or not
// at all: the new contents go to a temporary file beside it, every write and
// the flush to the disk are checked, and only then does it take the old
// file's place, so a full disk or a crash leaves the old file as it was.
// Where a new file would not be the same file, the contents are written over
// the old ones instead: when the folder is closed to the writing user, when
// the file belongs to another user or group, and when it has other names
// (hard links). The room is set aside first, so a full disk fails before
// anything changed; a short write puts the old contents back as far as the
// disk allows. Owner, group, mode and links stay as they were either way. A
// file whose write permissions are all off counts as read-only and is never
// written, whoever runs the program.
//
// What is not a regular file is never replaced by one. A FIFO or a character
// device (a terminal, /dev/null) is written into as a stream when the caller
// allows it: opened without waiting, so a FIFO that no program reads from is
// refused at once instead of hanging. A folder, a socket or a block device is
// always refused.
//
// Every failure throws TrivoloError with a reason the user can act on ("Disk
// full", "File access denied", "<name> is a folder", ...).

enum class StreamTargets {
    Refuse, // only a regular file (or a new one) may be written
    WriteInto, // a FIFO or a character device gets the bytes as a stream
};

void writeWholeFile(const QString& fileName, const QByteArray& bytes, StreamTargets streams);

// Writes bytes to the open descriptor fd as a stream (the program's standard
// output), every write checked. Throws TrivoloError as above; name is the
// stream's name in the message.
void writeToStream(int fd, const QByteArray& bytes, const QString& name);
