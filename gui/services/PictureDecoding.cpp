#include "services/PictureDecoding.h"

#include "bank/PictureFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

namespace {

// Room for the largest picture allowed at four bytes a pixel, in megabytes.
constexpr int kAllocationLimitMb = (kPictureSideLimit * kPictureSideLimit * 4) / (1024 * 1024);

void limit(QImageReader& reader, const QString& format)
{
    reader.setFormat(format.toLatin1());
    reader.setAllocationLimit(kAllocationLimitMb);
    // The file's own idea of its orientation is applied, as a viewer does.
    reader.setAutoTransform(true);
}

QString tooLarge(QSize size)
{
    //: Completes "Question 3: the picture "NAME" …"; %1 x %2 is the picture's size, %3 x %3 the largest allowed
    return QCoreApplication::translate("PictureDecoding", "is %1 x %2 pixels, larger than %3 x %3")
        .arg(size.width())
        .arg(size.height())
        .arg(kPictureSideLimit);
}

} // namespace

DecodedPicture decodePicture(const QByteArray& bytes, const QString& format, const PictureSizeKnown& sizeKnown)
{
    DecodedPicture decoded;
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    limit(reader, format);
    if (!reader.canRead()) {
        //: Completes "Question 3: the picture "NAME" …"
        decoded.problem = QCoreApplication::translate(
            "PictureDecoding", "is not a PNG, JPEG, GIF or WebP picture that can be read");
        return decoded;
    }
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kPictureSideLimit || size.height() > kPictureSideLimit || size.isEmpty())) {
        decoded.problem = tooLarge(size);
        return decoded;
    }
    if (sizeKnown && size.isValid())
        sizeKnown(size);
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        //: Completes "Question 3: the picture "NAME" …"; %1 is the image reader's own reason
        decoded.problem
            = QCoreApplication::translate("PictureDecoding", "cannot be decoded (%1)").arg(reader.errorString());
        return decoded;
    }
    // A header may claim less than the pixels give.
    if (image.width() > kPictureSideLimit || image.height() > kPictureSideLimit) {
        decoded.problem = tooLarge(image.size());
        return decoded;
    }
    decoded.image = std::move(image);
    return decoded;
}

DecodedPicture loadPicture(const QString& bankFolder, const QString& file, const PictureSizeKnown& sizeKnown)
{
    const PictureFileReading reading = readPictureFile(bankFolder, file, true);
    if (!reading.problem.isEmpty())
        return DecodedPicture { QImage(), reading.problem };
    return decodePicture(reading.bytes, reading.format, sizeKnown);
}
