#include "util/WholeFileWriter.h"

#include "util/Platform.h"
#include "util/TrivoloError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <optional>

namespace {

[[noreturn]] void failWith(int error, bool creating)
{
    throw TrivoloError(InOutError::fromErrno(error, creating).message());
}

[[noreturn]] void failWithKind(const QString& fileName, PlatformFileKind kind)
{
    switch (kind) {
    case PlatformFileKind::Directory:
        throw TrivoloError(QCoreApplication::translate("WholeFileWriter", "%1 is a folder").arg(fileName));
    case PlatformFileKind::Fifo:
    case PlatformFileKind::CharacterDevice:
        throw TrivoloError(QCoreApplication::translate("WholeFileWriter", "%1 is not a regular file").arg(fileName));
    default:
        throw TrivoloError(QCoreApplication::translate(
            "WholeFileWriter", "%1 is neither a regular file, a FIFO nor a character device")
                               .arg(fileName));
    }
}

// The error of a file device that failed without telling why.
[[noreturn]] void failWithDevice(const QFileDevice& file)
{
    throw TrivoloError(
        file.errorString().isEmpty() ? InOutError::textFor(InOutError::AccessDenied) : file.errorString());
}

void writeIntoStream(const QString& fileName, const QByteArray& bytes)
{
    const int fd = platformOpenWithoutWaiting(fileName, true);
    if (fd == -ENXIO && platformFileKind(fileName) == PlatformFileKind::Fifo)
        throw TrivoloError(
            QCoreApplication::translate("WholeFileWriter", "%1 is a FIFO that no program reads from").arg(fileName));
    if (fd < 0)
        failWith(-fd, false);
    const PlatformFileKind kind = platformOpenFileKind(fd);
    if (kind != PlatformFileKind::Fifo && kind != PlatformFileKind::CharacterDevice) {
        // Something else took the name meanwhile; it is not written.
        platformCloseFile(fd);
        failWithKind(fileName, kind);
    }
    const int writeError = platformWriteAll(fd, bytes.constData(), bytes.size());
    const int closeError = platformCloseFile(fd);
    if (writeError != 0)
        failWith(writeError, false);
    if (closeError != 0)
        failWith(closeError, false);
}

bool mustWriteInPlace(const QFileInfo& existing)
{
    // The file a link names is the one saved; a new file goes beside it.
    const QString target = existing.isSymLink() ? existing.canonicalFilePath() : existing.absoluteFilePath();
    const std::optional<PlatformFileIdentity> file = platformFileIdentity(target);
    if (!file)
        return false;
    // A new file in its place would belong to whoever saves (an administrator
    // saving for a user would leave the user a file they cannot write) and
    // would cut the other names of a file that has several.
    const PlatformFileIdentity saver = platformProcessIdentity();
    if (file->owner != saver.owner || file->group != saver.group || file->links > 1)
        return true;
    // A shared folder may leave only the file itself writable; then the file
    // itself is the one place to write.
    return !platformMayChangeFolder(QFileInfo(target).absolutePath());
}

void replaceFile(const QString& fileName, const QByteArray& bytes)
{
    // The bytes go straight to the temporary file's descriptor, so that a
    // write the disk refuses fails right here with its reason; a buffered
    // save file would flush only on commit.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        failWithDevice(file);
    if (const int error = platformWriteAll(file.handle(), bytes.constData(), bytes.size())) {
        file.cancelWriting();
        failWith(error, true);
    }
    if (!platformSyncFile(file.handle())) {
        file.cancelWriting();
        failWith(errno, true);
    }
    if (!file.commit())
        failWithDevice(file);
}

void overwriteFile(const QString& fileName, const QByteArray& bytes)
{
    // Read and write, as write-only would empty the file on opening.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered | QIODevice::ExistingOnly))
        failWithDevice(file);
    const QByteArray previous = file.readAll();
    if (file.error() != QFileDevice::NoError || !file.seek(0))
        failWithDevice(file);
    // With the room set aside first, a full disk fails the write before a
    // byte of the file has changed.
    if (!platformReserveFileSpace(file.handle(), bytes.size()))
        throw TrivoloError(InOutError::textFor(InOutError::DiskFull));
    const int error = platformWriteAll(file.handle(), bytes.constData(), bytes.size());
    if (error == 0 && file.resize(bytes.size()) && platformSyncFile(file.handle()))
        return;
    // Where the disk could not set room aside and filled up part way, the
    // previous contents go back over the bytes they held before, which needs
    // no new room.
    if (file.seek(0) && platformWriteAll(file.handle(), previous.constData(), previous.size()) == 0)
        file.resize(previous.size());
    if (error != 0)
        failWith(error, false);
    failWithDevice(file);
}

} // namespace

void writeWholeFile(const QString& fileName, const QByteArray& bytes, StreamTargets streams)
{
    if (fileName.isEmpty())
        throw TrivoloError(InOutError::textFor(InOutError::PathNotFound));
    const QFileInfo existing(fileName);
    const PlatformFileKind kind = platformFileKind(fileName);
    switch (kind) {
    case PlatformFileKind::Missing:
        // A name that names nothing yet (a link to nothing included).
        replaceFile(fileName, bytes);
        return;
    case PlatformFileKind::Regular: {
        // Replacing by rename would get past a read-only mark.
        constexpr QFile::Permissions writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        if (!(existing.permissions() & writeBits))
            throw TrivoloError(InOutError::textFor(InOutError::AccessDenied));
        if (mustWriteInPlace(existing))
            overwriteFile(fileName, bytes);
        else
            replaceFile(fileName, bytes);
        return;
    }
    case PlatformFileKind::Fifo:
    case PlatformFileKind::CharacterDevice:
        if (streams == StreamTargets::WriteInto) {
            writeIntoStream(fileName, bytes);
            return;
        }
        failWithKind(fileName, kind);
    default:
        failWithKind(fileName, kind);
    }
}

void writeToStream(int fd, const QByteArray& bytes, const QString& name)
{
    if (const int error = platformWriteAll(fd, bytes.constData(), bytes.size())) {
        if (error == EPIPE)
            throw TrivoloError(
                QCoreApplication::translate("WholeFileWriter", "%1: no program reads what is written").arg(name));
        failWith(error, false);
    }
}
