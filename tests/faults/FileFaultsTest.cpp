// The results log and its reset against full disks, FIFOs, devices and
// folders in the file's place.
#include "FaultSupport.h"
#include "util/FileUtils.h"
#include "util/TrivoloError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Lines of the given total length, each whole with its CR LF.
QByteArray linesOfLength(qsizetype total)
{
    QByteArray lines;
    int n = 0;
    while (total - lines.size() > 60)
        lines += "Smith,Anna,14.03.24,10:00:00,10:00:05,\"5,0\",100%," + QByteArray::number(n++).rightJustified(8, '0')
            + "\r\n";
    lines += QByteArray(total - lines.size() - 2, 'z') + "\r\n";
    return lines;
}

TEST(FileFaultsTest, AnAppendOnAFullDiskKeepsOnlyWholeLines)
{
    const qsizetype page = ::sysconf(_SC_PAGESIZE);
    // The log's end on a page boundary: the append gets no byte written; ten
    // bytes before one: the write stops part way through the line.
    for (const qsizetype size : { page, page - 10, 3 * page - 1 }) {
        SCOPED_TRACE(size);
        SmallDisk disk;
        if (!disk.mounted())
            GTEST_SKIP() << disk.why().toStdString();
        const QString log = disk.filePath("trivolo.log");
        const QByteArray earlier = linesOfLength(size);
        writeFileBytes(log, earlier);
        ASSERT_TRUE(disk.fillBytes());

        EXPECT_EQ(failureOf([&] { Append_Line_To_File(log, "Jones,Bob,14.03.24,11:00:00,11:01:00,\"60,0\",50%"); }),
            "Disk full");
        EXPECT_EQ(fileBytes(log), earlier);

        // Once there is room again the next line follows the earlier ones whole.
        disk.freeSpace();
        Append_Line_To_File(log, "Jones,Bob,next");
        EXPECT_EQ(fileBytes(log), earlier + "Jones,Bob,next\r\n");
    }
}

TEST(FileFaultsTest, AResetOnADiskWithoutRoomStillEmptiesAnExistingLog)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    const QString log = disk.filePath("trivolo.log");
    writeFileBytes(log, linesOfLength(5000));
    ASSERT_TRUE(disk.fillBytes());
    ASSERT_TRUE(disk.fillInodes());

    // Emptying needs no room; a new log needs a file the disk cannot hold.
    EXPECT_EQ(failureOf([&] { Create_Empty_File(log); }), "");
    EXPECT_EQ(QFileInfo(log).size(), 0);
    EXPECT_EQ(failureOf([&] { Create_Empty_File(disk.filePath("new.log")); }), "Disk full");
    EXPECT_FALSE(QFileInfo::exists(disk.filePath("new.log")));
    EXPECT_EQ(failureOf([&] { Append_Line_To_File(disk.filePath("new.log"), "x"); }), "Disk full");
}

class FileFaultsInFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        writeFileBytes(path("plain"), "plain\r\n");
        ASSERT_EQ(makeFifo(path("fifo")), "");
    }
    QString path(const QString& name) const { return folder.filePath(name); }
    QTemporaryDir folder;
};

TEST_F(FileFaultsInFolderTest, TheLogAndItsResetNeverWaitOnAFifoAndNameEachFault)
{
    const struct {
        QString name;
        const char* appendFailure;
        const char* resetFailure;
    } cases[] = {
        { path("fifo"), "File access denied", "File access denied" },
        { folder.path(), "File access denied", "File access denied" },
        { path("missing/trivolo.log"), "Invalid filename", "Invalid filename" },
        { path("plain/trivolo.log"), "Invalid filename", "Invalid filename" },
        { "/dev/full", "Disk full", "" },
        { "/dev/null", "", "" },
        { "/dev/zero", "", "" },
    };
    const Watchdog watchdog(20);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name.toStdString());
        EXPECT_EQ(failureOf([&] { Append_Line_To_File(row.name, "Smith,Anna"); }), row.appendFailure);
        EXPECT_EQ(failureOf([&] { Create_Empty_File(row.name); }), row.resetFailure);
    }
    EXPECT_FALSE(QFileInfo::exists(path("missing")));
    EXPECT_EQ(fileBytes(path("plain")), "plain\r\n");
}

TEST_F(FileFaultsInFolderTest, AFifoWithAReaderIsRefusedAndGetsNothing)
{
    const Watchdog watchdog(20);
    const int reader = ::open(QFile::encodeName(path("fifo")).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(failureOf([&] { Append_Line_To_File(path("fifo"), "Smith,Anna"); }), "File access denied");
    EXPECT_EQ(failureOf([&] { Create_Empty_File(path("fifo")); }), "File access denied");
    char byte;
    EXPECT_LE(::read(reader, &byte, 1), 0);
    ::close(reader);
}

} // namespace
