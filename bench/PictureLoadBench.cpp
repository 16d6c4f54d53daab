// What a question's picture costs: for the largest picture allowed (4096 x
// 4096) and a usual one (800 x 200) in each format, the time to read and
// decode it, and the longest the window's thread goes without handling
// events while the loader decodes it on its own thread.
//
//   picture_load_bench [repetitions, default 3]

#include "services/PictureDecoding.h"
#include "services/PictureLoader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

QImage testImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(1, Qt::yellow);
    painter.fillRect(image.rect(), gradient);
    // Some detail, so the encoders cannot make it trivially small.
    QRandomGenerator random(7);
    for (int i = 0; i < 2000; ++i)
        painter.fillRect(random.bounded(width), random.bounded(height), 1 + random.bounded(width / 20 + 1),
            1 + random.bounded(height / 20 + 1), QColor::fromRgb(random.generate()));
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QTemporaryDir folder;

    std::printf("%-6s %-11s %10s %12s %16s\n", "format", "size", "file KB", "load ms", "longest stall ms");
    for (const QSize size : { QSize(4096, 4096), QSize(800, 200) }) {
        const QImage image = testImage(size.width(), size.height());
        for (const char* format : { "png", "jpeg", "gif", "webp" }) {
            const QString name = QStringLiteral("picture.") + QLatin1String(format);
            if (!image.save(folder.filePath(name), format)) {
                // Qt writes no GIF; the other three are enough for the figures.
                continue;
            }
            double best = 1e9;
            for (int i = 0; i < repetitions; ++i) {
                QElapsedTimer clock;
                clock.start();
                const DecodedPicture decoded = loadPicture(folder.path(), name);
                best = std::min(best, double(clock.nsecsElapsed()) / 1e6);
                if (decoded.image.isNull())
                    std::printf("%s: %s\n", format, qPrintable(decoded.problem));
            }
            // The window's side: events handled every millisecond while the
            // loader works; the longest gap between two of them.
            PictureLoader loader;
            bool done = false;
            QObject::connect(&loader, &PictureLoader::loaded, [&done] { done = true; });
            QElapsedTimer gap;
            qint64 longest = 0;
            QTimer tick;
            tick.setInterval(1);
            QObject::connect(&tick, &QTimer::timeout, [&] {
                longest = std::max(longest, gap.nsecsElapsed());
                gap.restart();
            });
            gap.start();
            tick.start();
            loader.load(folder.path(), name);
            while (!done)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            tick.stop();
            std::printf("%-6s %4dx%-6d %10lld %12.1f %16.1f\n", format, size.width(), size.height(),
                QFileInfo(folder.filePath(name)).size() / 1024, best, double(longest) / 1e6);
        }
    }
    return 0;
}
