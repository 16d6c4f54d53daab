/*
 * Builds the exceptions that carry a failure's text to whoever catches them. System error numbers
 * go through fromErrno, which folds many of them into a few table codes, and textFor turns a code
 * into its translated sentence. Both end in the two-argument constructor, which stores text and
 * code side by side.
 */
#include "util/TrivoloError.h"

#include <cerrno>

// m_utf8 is made from the member, not the parameter, which has been moved from by then. This
// relies on m_message being declared first in the class.
TrivoloError::TrivoloError(QString message)
    : m_message(std::move(message))
    , m_utf8(m_message.toUtf8())
{
}

InOutError::InOutError(int code)
    : InOutError(code, textFor(code))
{
}

// Takes the text as given, so it may differ from textFor(code): fromErrno(EIO) keeps code 5 but
// reads "I/O error 5".
InOutError::InOutError(int code, QString text)
    : TrivoloError(std::move(text))
    , m_code(code)
{
}

InOutError InOutError::lockedByAnotherProgram(const QString& fileName)
{
    return InOutError(AccessDenied, tr("File access denied: %1 is locked by another program").arg(fileName));
}

InOutError InOutError::locksNotSupported(const QString& fileName)
{
    return InOutError(AccessDenied,
        tr("File access denied: %1 cannot be locked, its file system does not support file locks").arg(fileName));
}

QString InOutError::textFor(int code)
{
    switch (code) {
    case FileNotFound:
        return tr("File not found");
    case PathNotFound:
        return tr("Invalid filename");
    case TooManyOpenFiles:
        return tr("Too many open files");
    case AccessDenied:
        return tr("File access denied");
    case InvalidDrive:
        return tr("Invalid drive");
    case DiskFull:
        return tr("Disk full");
    default:
        return tr("I/O error %1").arg(code);
    }
}

InOutError InOutError::fromErrno(int error, bool creating)
{
    switch (error) {
    case ENOENT:
        return InOutError(creating ? PathNotFound : FileNotFound);
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
        return InOutError(PathNotFound);
    case EMFILE:
    case ENFILE:
        return InOutError(TooManyOpenFiles);
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
    case EBUSY:
        return InOutError(AccessDenied);
    case ENXIO:
    case ENODEV:
        return InOutError(InvalidDrive);
    // A used-up quota and a file past its size limit also count as a full disk.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return InOutError(DiskFull);
    default:
        // A system error number of its own, even where it equals a number of
        // the table (EIO is 5, not "File access denied").
        return InOutError(error, tr("I/O error %1").arg(error));
    }
}

ConvertError::ConvertError(const QString& text)
    : TrivoloError(tr("'%1' is not a valid integer value").arg(text))
{
}
