// The check a cue file passes before it is played: whatever the file holds,
// opening it either succeeds with a playable layout or says why not, and
// reading what it decodes ends.
#include "CueStream.h"
#include "FuzzInput.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString path = QDir::tempPath() + QStringLiteral("/trivolo-fuzz-cue-%1.wav").arg(getpid());
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }

    CueStream stream;
    const QString error = stream.openCue(path);
    if (!error.isEmpty()) {
        FUZZ_CHECK(!stream.isOpen());
        return 0;
    }
    FUZZ_CHECK(stream.channelCount() > 0);
    FUZZ_CHECK(stream.sampleRate() > 0);
    const qint64 frameBytes = 2 * stream.channelCount();
    qint64 total = 0;
    char buffer[8192];
    for (int reads = 0; reads < 100000 && !stream.atEnd(); ++reads) {
        const qint64 got = stream.read(buffer, sizeof buffer);
        FUZZ_CHECK(got >= 0);
        if (got == 0)
            break;
        total += got;
    }
    FUZZ_CHECK(stream.atEnd());
    FUZZ_CHECK(total % frameBytes == 0);
    return 0;
}
