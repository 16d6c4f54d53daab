#include "bank/PictureFile.h"

#include "util/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <limits>

// The problems below complete "the picture "NAME" ..." (pictureProblemText).
QString picturePathProblem(const QString& file)
{
    if (file.trimmed().isEmpty())
        //: Completes "the picture "NAME" ...".
        return QCoreApplication::translate("PictureFile", "names no file");
    if (file.contains(QChar(0)))
        //: Completes "the picture "NAME" ...".
        return QCoreApplication::translate("PictureFile", "holds a NUL character");
    // "http://...", "data:image/png;...", "file:/..." and the like; a
    // Windows drive ("C:") is an absolute path.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(file).hasMatch())
        //: Completes "the picture "NAME" ...".
        return QCoreApplication::translate("PictureFile", "is a URL, not a file beside the bank");
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (file.startsWith(u'/') || file.startsWith(u'\\') || file.startsWith(u'~') || drive.match(file).hasMatch())
        //: Completes "the picture "NAME" ...".
        return QCoreApplication::translate("PictureFile", "is an absolute path, not one relative to the bank's folder");
    const QString cleaned = QDir::cleanPath(file);
    if (cleaned == QStringLiteral("..") || cleaned.startsWith(QStringLiteral("../")))
        //: Completes "the picture "NAME" ...".
        return QCoreApplication::translate("PictureFile", "leaves the bank's folder (\"..\")");
    if (cleaned == QStringLiteral("."))
        //: Completes "the picture "NAME" ...".
        return QCoreApplication::translate("PictureFile", "names the bank's folder, not a file");
    return {};
}

QString pictureFormatOfBytes(const QByteArray& head)
{
    if (head.startsWith("\x89PNG\r\n\x1a\n"))
        return QStringLiteral("png");
    if (head.startsWith("\xff\xd8\xff"))
        return QStringLiteral("jpeg");
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return QStringLiteral("gif");
    if (head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        return QStringLiteral("webp");
    return {};
}

PictureFileReading readPictureFile(const QString& bankFolder, const QString& file, bool wholeFile)
{
    PictureFileReading reading;
    reading.problem = picturePathProblem(file);
    if (!reading.problem.isEmpty())
        return reading;
    const QString folder = QFileInfo(bankFolder.isEmpty() ? QStringLiteral(".") : bankFolder).canonicalFilePath();
    if (folder.isEmpty()) {
        //: Completes "the picture "NAME" ...".
        reading.problem = QCoreApplication::translate("PictureFile", "is missing: the bank's folder cannot be found");
        return reading;
    }
    const QFileInfo named(folder + u'/' + QDir::cleanPath(file));
    if (!named.exists()) {
        reading.problem = named.isSymLink()
            //: Completes "the picture "NAME" ...".
            ? QCoreApplication::translate("PictureFile", "is a symbolic link to nothing")
            //: Completes "the picture "NAME" ...".
            : QCoreApplication::translate("PictureFile", "is missing");
        return reading;
    }
    // Every link on the way resolved: the file itself must still lie in the
    // bank's folder.
    const QString path = named.canonicalFilePath();
    const QString inside = folder.endsWith(u'/') ? folder : folder + u'/';
    if (path.isEmpty() || !path.startsWith(inside)) {
        reading.problem
            //: Completes "the picture "NAME" ...".
            = QCoreApplication::translate("PictureFile", "leads outside the bank's folder (a symbolic link)");
        return reading;
    }
    reading.path = path;
    // Opened by the kernel beneath the bank's folder, so a link swapped in
    // after the checks above cannot lead out either.
    QFile opened;
    int fd = platformOpenBeneath(folder, QDir::cleanPath(file));
    if (fd == -ENOSYS)
        fd = platformOpenWithoutWaiting(path, false);
    if (fd == -EXDEV || fd == -ELOOP) {
        reading.problem
            //: Completes "the picture "NAME" ...".
            = QCoreApplication::translate("PictureFile", "leads outside the bank's folder (a symbolic link)");
        return reading;
    }
    if (fd < 0) {
        //: Completes "the picture "NAME" ...".
        reading.problem = fd == -ENOENT ? QCoreApplication::translate("PictureFile", "is missing")
                                        //: Completes "the picture "NAME" ...".
                                        : QCoreApplication::translate("PictureFile", "cannot be read");
        return reading;
    }
    const PlatformFileKind kind = platformOpenFileKind(fd);
    if (kind != PlatformFileKind::Regular) {
        platformCloseFile(fd);
        reading.problem = kind == PlatformFileKind::Directory
            //: Completes "the picture "NAME" ...".
            ? QCoreApplication::translate("PictureFile", "is a folder, not a picture file")
            //: Completes "the picture "NAME" ...".
            : QCoreApplication::translate("PictureFile", "is not a regular file (a device or a FIFO)");
        return reading;
    }
    if (!opened.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        platformCloseFile(fd);
        //: Completes "the picture "NAME" ...".
        reading.problem = QCoreApplication::translate("PictureFile", "cannot be read");
        return reading;
    }
    if (opened.size() > kPictureByteLimit) {
        const int forms = static_cast<int>(std::min<qint64>(opened.size(), std::numeric_limits<int>::max()));
        //: Completes "the picture "NAME" ...".
        reading.problem = QCoreApplication::translate("PictureFile", "is larger than 10 MB (%1 bytes)", nullptr, forms)
                              .arg(opened.size());
        return reading;
    }
    // Read to a byte past the limit: a file that grew since is caught too.
    const QByteArray bytes = opened.read(wholeFile ? kPictureByteLimit + 1 : 16);
    if (opened.error() != QFileDevice::NoError) {
        //: Completes "the picture "NAME" ...".
        reading.problem = QCoreApplication::translate("PictureFile", "cannot be read");
        return reading;
    }
    if (bytes.size() > kPictureByteLimit) {
        //: Completes "the picture "NAME" ...".
        reading.problem = QCoreApplication::translate("PictureFile", "is larger than 10 MB");
        return reading;
    }
    reading.format = pictureFormatOfBytes(bytes);
    if (reading.format.isEmpty()) {
        //: Completes "the picture "NAME" ...".
        reading.problem = QCoreApplication::translate("PictureFile", "is not a PNG, JPEG, GIF or WebP picture");
        return reading;
    }
    if (wholeFile)
        reading.bytes = bytes;
    return reading;
}

QString pictureProblemText(const QString& file, const QString& problem)
{
    //: %1 is the picture's file name, %2 what is wrong with it ("is missing",
    //: "cannot be read", ...).
    return QCoreApplication::translate("PictureFile", "the picture \"%1\" %2").arg(file, problem);
}
