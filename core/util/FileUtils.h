#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// File operations shared by the settings dialog and the results log, and the
// few path services the other subsystems rely on. Failures throw InOutError
// with the user's text; names are used whole (no length cut).

// Adds line and CR LF after the file's last byte with one write to a file
// opened for appending, creating the file when missing. The write is made
// under an exclusive lock on the whole file, so several programs appending to
// one log at once, on one machine or on several sharing a network folder,
// never interleave or cut each other's lines. A lock that another program
// holds for more than a few seconds gives InOutError "File access denied:
// <name> is locked by another program"; a file system that keeps no locks
// gives one saying so, and nothing is written. When
// the disk fills up part way, the part written is taken off again and
// InOutError "Disk full" thrown, so the file keeps only whole lines.
void Append_Line_To_File(const QString& fileName, const QString& line);

// The same append for a block of records (each already ending with its line
// break), with one write under the same lock and the same bounded wait: the
// records of one write never mix with another program's. When the file is
// empty at that moment (just created, or reset), header goes first, in the
// same write, so a file shared by several programs gets it exactly once.
void appendRecordsToFile(const QString& fileName, const QByteArray& records, const QByteArray& header);

// Creates the file, or truncates an existing one to length 0, under the same
// lock as an append, so no line being added is cut in half. An empty name
// does nothing.
//
// Both refuse a FIFO or a socket in the file's place with "File access
// denied" at once, whether or not anything reads from it; a device (such as
// /dev/null) is written like a file.
void Create_Empty_File(const QString& fileName);

// The whole content of the file, read under a shared lock: no append or
// reset runs meanwhile, so it ends with a whole line. Failures as above
// ("File not found" for a missing file).
QByteArray readFileShared(const QString& fileName);
// The same, with no value for a file that does not exist (yet): the results
// log and the answers file before the first quiz. Other failures as above.
std::optional<QByteArray> readFileSharedIfExists(const QString& fileName);

// Test seam: how long a lock is waited for (0: the usual few seconds).
void setFileLockWaitForTesting(int milliseconds);

// Opens the regular file fileName for reading into file (closed with it),
// never waiting: a FIFO, a device, a folder or a socket in its place is
// refused at once, whether or not another program has it open. Throws
// InOutError when it cannot be opened ("File not found", ...), TrivoloError
// "<name> is a FIFO, not a regular file" (or a device, a folder, ...) for
// what is not a regular file.
class QFile;
void openRegularFileForReading(QFile& file, const QString& fileName);

// True when a regular, not hidden file of that name exists. A directory, a
// device, a FIFO and a hidden file (a name starting with ".") do not count;
// an empty name never exists.
bool fileExists(const QString& fileName);

// The leading part of path up to and including its last separator; empty
// when it holds none.
QString directoryOfPath(const QString& path);

// The full path of the running program's executable.
QString programPath();

// Test seam: makes programPath() answer path (empty: the real one again), so
// a test keeps its settings, readme and catalogue in a folder of its own.
void setProgramPathForTesting(const QString& path);
