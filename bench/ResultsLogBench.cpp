// Times the results window's work on logs of 10^4, 10^5 and 10^6 lines:
// reading (the file under its lock, then parsing), sorting by percentage,
// filtering by a name, and the figures of the rows shown. Also prints the
// time to read a log of the size the window starts reading on a thread of
// its own, and the memory the largest log takes.
//
//   results_log_bench [repetitions, default 3]

#include "BestTime.h"
#include "quiz/ResultsFigures.h"
#include "results/ResultsFilterModel.h"
#include "results/ResultsLogReader.h"
#include "results/ResultsTableModel.h"
#include "results/ResultsWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Lines as the program writes them in a classroom's log: US forms, a few
// names with a comma (quoted), now and then a German line.
QByteArray makeLog(int lines)
{
    static const char* surnames[] = { "Smith", "Jones", "Taylor", "Brown", "Williams", "Wilson", "Johnson", "Davies",
        "Robinson", "Wright", "Thompson", "Evans", "Walker", "White", "Roberts", "Green", "Hall", "Wood", "Jackson",
        "Clarke", "\"O'Neil, Jr.\"", "Müller", "Schmidt", "Dubois", "Rossi" };
    static const char* firstNames[] = { "Anna", "Bob", "Carla", "David", "Emma", "Frank", "Grace", "Henry", "Isla",
        "Jack", "Kim", "Liam", "Mia", "Noah", "Olivia", "Paul" };
    QRandomGenerator random(42);
    QByteArray log;
    log.reserve(static_cast<qsizetype>(lines) * 64);
    for (int i = 0; i < lines; ++i) {
        const char* surname = surnames[random.bounded(int(std::size(surnames)))];
        const char* first = firstNames[random.bounded(int(std::size(firstNames)))];
        const int month = random.bounded(1, 13);
        const int day = random.bounded(1, 29);
        const int year = random.bounded(20, 27);
        const int hour = random.bounded(8, 17);
        const int minute = random.bounded(0, 50);
        const int seconds = random.bounded(30, 600);
        const int percent = random.bounded(0, 101);
        char line[200];
        if (i % 10 == 9)
            std::snprintf(line, sizeof line, "%s,%s,%02d.%02d.%02d,%02d:%02d:00,%02d:%02d:%02d,\"%d,0\",%d%%\r\n",
                surname, first, day, month, year, hour, minute, hour, minute + seconds / 60, seconds % 60, seconds,
                percent);
        else
            std::snprintf(line, sizeof line, "%s,%s,%d/%d/%02d,%d:%02d:00 %s,%d:%02d:%02d %s,%d.0,%d%%\r\n", surname,
                first, month, day, year, hour % 12 == 0 ? 12 : hour % 12, minute, hour < 12 ? "AM" : "PM",
                hour % 12 == 0 ? 12 : hour % 12, minute + seconds / 60, seconds % 60, hour < 12 ? "AM" : "PM", seconds,
                percent);
        log += line;
    }
    return log;
}

long peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    const QLocale locale(QStringLiteral("en_US"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("trivolo.log"));

    {
        QByteArray frame = makeLog(int(ResultsWindow::kBackgroundReadBytes / 56));
        frame.truncate(ResultsWindow::kBackgroundReadBytes);
        writeFile(path, frame);
        const double ms = bestMs(repetitions, [&] { readResultsLog(path, locale); });
        std::printf("read of %lld bytes (the size read on a thread from): %.2f ms\n\n",
            static_cast<long long>(frame.size()), ms);
    }

    std::printf("%10s %10s %10s %14s %12s %12s\n", "lines", "MB", "read ms", "sort by % ms", "filter ms", "figures ms");
    for (const int lines : { 10000, 100000, 1000000 }) {
        const QByteArray bytes = makeLog(lines);
        writeFile(path, bytes);
        const double readMs = bestMs(repetitions, [&] { readResultsLog(path, locale); });

        ResultsTableModel model;
        ResultsFilterModel proxy(&model);
        model.setRows(readResultsLog(path, locale).rows);
        // The sort and the filter's new mapping over it, as the view asks.
        const double sortMs = bestMs(
            repetitions,
            [&] {
                proxy.sort(ResultsRow::Percentage, Qt::DescendingOrder);
                proxy.rowCount();
            },
            [&] {
                proxy.sort(-1);
                proxy.rowCount();
            });
        // Filtering the rows sorted by percentage, as the window shows them.
        const double filterMs = bestMs(
            repetitions,
            [&] {
                proxy.setFilterText(QStringLiteral("smi"));
                proxy.rowCount();
            },
            [&] {
                proxy.setFilterText({});
                proxy.rowCount();
            });
        const double figuresMs = bestMs(repetitions, [&] {
            std::vector<int> percentages;
            percentages.reserve(static_cast<std::size_t>(proxy.rowCount()));
            for (int row = 0; row < proxy.rowCount(); ++row)
                percentages.push_back(proxy.shownRow(row).percent());
            resultsFigures(std::move(percentages));
        });
        std::printf("%10d %10.1f %10.1f %14.1f %12.1f %12.1f\n", lines, bytes.size() / 1e6, readMs, sortMs, filterMs,
            figuresMs);
    }
    std::printf("\npeak memory: %ld MB\n", peakMemoryKb() / 1024);
    return 0;
}
