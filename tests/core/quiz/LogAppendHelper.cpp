// The other programs sharing one results log, for the tests of its locking:
//   log-append-helper <log> <writer> <count>      appends count lines
//   log-append-helper --reset <log> <times> <ms>  empties the log times times, ms apart
//   log-append-helper --read <log> <stop file>    reads the log under its shared lock
//                                                 until the stop file exists; fails on
//                                                 a line that is not whole
//   log-append-helper --hold <log> <ms>           holds the log's exclusive lock for ms,
//                                                 saying "locked" once it has it
#include "util/FileUtils.h"
#include "util/Platform.h"
#include "util/TrivoloError.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QThread>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString writerLine(const QString& writer, int i)
{
    return QStringLiteral("Writer%1,Line%2,%3,End").arg(writer).arg(i).arg(QString(180, u'x'));
}

int reset(const QString& log, int times, int pauseMs)
{
    for (int i = 0; i < times; ++i) {
        Create_Empty_File(log);
        QThread::msleep(static_cast<unsigned long>(pauseMs));
    }
    return 0;
}

int read(const QString& log, const QString& stopFile)
{
    const QRegularExpression shape(QStringLiteral("^Writer\\d+,Line\\d+,x{180},End\\r$"));
    int reads = 0;
    bool stop = false;
    while (!stop) {
        // Whatever is read after the stop file appeared covers the end too.
        stop = QFile::exists(stopFile);
        QByteArray content;
        try {
            content = readFileShared(log);
        } catch (const InOutError& error) {
            // The writers may not have made the log yet.
            if (error.code() != InOutError::FileNotFound)
                throw;
        }
        ++reads;
        if (content.isEmpty())
            continue;
        if (!content.endsWith("\r\n")) {
            std::fprintf(stderr, "read %d ends inside a line\n", reads);
            return 1;
        }
        for (const QByteArray& line : content.chopped(1).split('\n')) {
            if (!shape.match(QString::fromLatin1(line)).hasMatch()) {
                std::fprintf(stderr, "read %d holds a broken line: %s\n", reads, line.constData());
                return 1;
            }
        }
    }
    std::printf("%d reads\n", reads);
    return 0;
}

int hold(const QString& log, int ms)
{
    const int fd = ::open(QFile::encodeName(log).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0 || platformLockWholeFile(fd, true, 10000) != 0)
        return 1;
    std::printf("locked\n");
    std::fflush(stdout);
    QThread::msleep(static_cast<unsigned long>(ms));
    ::close(fd);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    try {
        if (mode == QStringLiteral("--reset") && argc == 5)
            return reset(QString::fromLocal8Bit(argv[2]), atoi(argv[3]), atoi(argv[4]));
        if (mode == QStringLiteral("--read"))
            return read(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
        if (mode == QStringLiteral("--hold"))
            return hold(QString::fromLocal8Bit(argv[2]), atoi(argv[3]));
        const QString log = QString::fromLocal8Bit(argv[1]);
        const QString writer = QString::fromLocal8Bit(argv[2]);
        const int count = QString::fromLocal8Bit(argv[3]).toInt();
        for (int i = 0; i < count; ++i)
            Append_Line_To_File(log, writerLine(writer, i));
    } catch (const TrivoloError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
