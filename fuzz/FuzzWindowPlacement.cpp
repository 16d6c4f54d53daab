// The main window's place and size as read from the settings file, on raw
// file contents and a screen of any place and size: the window is always at
// least half the design size and at most the screen, at least 100 pixels of
// it (or all, when smaller) lie on the screen each way, and what it gives is
// what it gives again when saved and read back, so nothing absurd is saved.
#include "FuzzInput.h"
#include "settings/IniFile.h"
#include "settings/WindowPlacement.h"

#include <QTemporaryDir>
#include <algorithm>

namespace {

const QSize kDesign(558, 464);

QString settingsFile()
{
    static QTemporaryDir folder;
    return folder.filePath(QStringLiteral("trivolo.ini"));
}

StoredWindowPlace placeOfContents(const QByteArray& contents)
{
    QFile file(settingsFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(contents);
    file.close();
    return readStoredWindowPlace(IniFile(settingsFile()));
}

// How much of [place, place + size) lies on [from, from + extent).
int overlap(int place, int size, int from, int extent)
{
    return std::max(0, std::min(place + size, from + extent) - std::max(place, from));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const QRect screen(input.ConsumeIntegralInRange(-20000, 20000), input.ConsumeIntegralInRange(-20000, 20000),
        input.ConsumeIntegralInRange(0, 16000), input.ConsumeIntegralInRange(0, 16000));
    const std::string rest = input.ConsumeRemainingBytesAsString();
    const StoredWindowPlace stored = placeOfContents(QByteArray(rest.data(), static_cast<qsizetype>(rest.size())));

    const QRect window = usableWindowGeometry(stored, kDesign, screen);
    FUZZ_CHECK(window.width() >= kDesign.width() / 2 && window.height() >= kDesign.height() / 2);
    if (screen.isValid()) {
        FUZZ_CHECK(window.width() <= std::max(screen.width(), kDesign.width() / 2));
        FUZZ_CHECK(window.height() <= std::max(screen.height(), kDesign.height() / 2));
        const int across = overlap(window.left(), window.width(), screen.left(), screen.width());
        const int down = overlap(window.top(), window.height(), screen.top(), screen.height());
        FUZZ_CHECK(across >= std::min({ kWindowPartOnScreen, window.width(), screen.width() }));
        FUZZ_CHECK(down >= std::min({ kWindowPartOnScreen, window.height(), screen.height() }));
    }

    // Saved as the settings store saves it and read back: the same window.
    if (window.left() >= -32768 && window.right() <= 32767 && window.top() >= -32768 && window.bottom() <= 32767) {
        const QByteArray saved = "[quiz]\nwindow_top_posn=" + QByteArray::number(window.top()) + "\nwindow_left_posn="
            + QByteArray::number(window.left()) + "\nwindow_Width=" + QByteArray::number(window.width())
            + "\nwindow_Height=" + QByteArray::number(window.height()) + "\n";
        FUZZ_CHECK(usableWindowGeometry(placeOfContents(saved), kDesign, screen) == window);
    }
    return 0;
}
