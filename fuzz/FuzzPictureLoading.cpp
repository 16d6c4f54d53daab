// A question's picture as the quiz loads it: whatever the file holds, the
// file rules and the decoder either give a picture within the size limits
// or say why not, in bounded time and memory. The first byte also picks a
// decoder to feed the rest to directly, so every format's reader sees input
// whatever its signature.
#include "FuzzInput.h"
#include "bank/PictureFile.h"
#include "services/PictureDecoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <unistd.h>

namespace {

void checkDecoded(const DecodedPicture& decoded)
{
    FUZZ_CHECK(decoded.image.isNull() != decoded.problem.isEmpty());
    if (!decoded.image.isNull()) {
        FUZZ_CHECK(decoded.image.width() <= kPictureSideLimit);
        FUZZ_CHECK(decoded.image.height() <= kPictureSideLimit);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The image format plugins are found as the program finds them.
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString folder = QDir::tempPath() + QStringLiteral("/trivolo-fuzz-picture-%1").arg(getpid());
    static const bool made = QDir().mkpath(folder);
    if (!made)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile file(folder + QStringLiteral("/picture.png"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(bytes);
    }
    checkDecoded(loadPicture(folder, QStringLiteral("picture.png")));

    if (!bytes.isEmpty()) {
        static const char* const formats[] = { "png", "jpeg", "gif", "webp" };
        checkDecoded(decodePicture(bytes.mid(1), QLatin1String(formats[std::uint8_t(bytes.at(0)) % 4])));
    }
    return 0;
}
