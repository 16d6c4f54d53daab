#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

class QByteArray;

// A question's picture read from its file and decoded, or why it cannot be
// shown. Safe on any thread: the loader runs it off the window's thread.
struct DecodedPicture {
    QImage image;
    // Completes "the picture \"NAME\" "; empty when image holds the picture.
    QString problem;
};

// Decodes bytes (a whole file, of the format its first bytes announce) with
// Qt's image reader: the size is read from the header and a picture larger
// than 4096 x 4096 pixels is refused before any pixel is decoded, and the
// reader's allocation limit bounds the memory it may take whatever the header
// says. sizeKnown, when given, hears the header's size (within the limit)
// before the pixels are decoded.
using PictureSizeKnown = std::function<void(QSize)>;
DecodedPicture decodePicture(
    const QByteArray& bytes, const QString& format, const PictureSizeKnown& sizeKnown = PictureSizeKnown());

// The picture file (as the bank names it) under bankFolder, checked by the
// rules of readPictureFile and then decoded.
DecodedPicture loadPicture(
    const QString& bankFolder, const QString& file, const PictureSizeKnown& sizeKnown = PictureSizeKnown());
