#pragma once

#include <QByteArray>
#include <QString>

// The rules a question's picture file must meet before anything reads it:
// a regular file under the bank's folder, named by a relative path that does
// not leave that folder, neither a URL nor an absolute path, not a device,
// FIFO or folder, no symbolic link leading out, at most kPictureByteLimit
// bytes, and a PNG, JPEG, GIF or WebP file by its first bytes. The pixels are
// decoded on the window side, which adds the limit on the picture's size.

constexpr qint64 kPictureByteLimit = 10 * 1024 * 1024;
constexpr int kPictureSideLimit = 4096;

// Why the name alone cannot be used ("is a URL, ..."), completing "the
// picture \"NAME\" "; empty when it can.
QString picturePathProblem(const QString& file);

// The format the first bytes of a file announce: "png", "jpeg", "gif" or
// "webp"; empty for anything else.
QString pictureFormatOfBytes(const QByteArray& head);

struct PictureFileReading {
    // Why the picture cannot be used, completing "the picture \"NAME\" ";
    // empty when it can.
    QString problem;
    // The file's path with every symbolic link resolved.
    QString path;
    // As pictureFormatOfBytes.
    QString format;
    // The whole file, when asked for.
    QByteArray bytes;
};

// Checks the picture file (as the bank names it) against the rules, in the
// folder bankFolder; reads the whole file when wholeFile, else only its first
// bytes. Never waits on a FIFO and never throws.
PictureFileReading readPictureFile(const QString& bankFolder, const QString& file, bool wholeFile);

// "the picture \"NAME\" PROBLEM".
QString pictureProblemText(const QString& file, const QString& problem);
