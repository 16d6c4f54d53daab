// Appends count lines to a log, as one copy of the program among several
// sharing that log does: log-append-helper <log> <writer> <count>.
#include "util/FileUtils.h"
#include "util/TrivoloError.h"

#include <QString>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    const QString log = QString::fromLocal8Bit(argv[1]);
    const QString writer = QString::fromLocal8Bit(argv[2]);
    const int count = QString::fromLocal8Bit(argv[3]).toInt();
    try {
        for (int i = 0; i < count; ++i)
            Append_Line_To_File(
                log, QStringLiteral("Writer%1,Line%2,%3,End").arg(writer).arg(i).arg(QString(180, u'x')));
    } catch (const TrivoloError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
