// Every whole file the program writes (the converter's output, the results
// export, the settings file) against full disks, FIFOs, devices and folders
// in its place, and the bank tools against a FIFO or a device as their input.
#include "FaultSupport.h"
#include "bank/BankCheck.h"
#include "results/ResultsCsv.h"
#include "results/ResultsLogReader.h"
#include "settings/IniFile.h"
#include "util/WholeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The roomy-disk test looks for "Paris" in the converted output, so that answer has to stay in
// this bank.
const QByteArray kBank = "Q::What is the capital of France?\nA::Paris::Berlin::Rome\n"
                         "Q::Which planet is nearest the sun?\nA::Mercury::Venus::Mars\n";

// The rows the export writes.
std::vector<ResultsRow> someRows()
{
    // Each duration agrees with its two times: from 2:05:10 to 2:09:47 is 4 minutes 37 seconds,
    // hence 277.0. The C locale fixes the full stop as the decimal sign, whatever the machine's
    // own locale is.
    return parseResultsLog("Smith,Anna,3/14/98,2:05:10 PM,2:09:47 PM,277.0,80%\r\n"
                           "Jones,Bob,3/14/98,3:00:00 PM,3:01:00 PM,60.0,50%\r\n",
        QLocale::c())
        .rows;
}

void exportTo(const QString& fileName)
{
    const std::vector<ResultsRow> rows = someRows();
    // These pointers refer to elements of rows, which is const and outlives the export call.
    // Growing or moving rows after this loop has begun would leave them dangling.
    std::vector<const ResultsRow*> shown;
    for (const ResultsRow& row : rows)
        shown.push_back(&row);
    exportResultsCsv(fileName, shown);
}

// The error each whole-file writer reports for target; empty on success.
struct Writers {
    QString bank; // the converter's input
    // Success gives the empty string, a failure all message lines joined by newlines. Other lines
    // may come before the error, so callers look for it with contains or endsWith instead of
    // comparing the whole text.
    QString convert(const QString& target) const
    {
        const BankToolResult result = convertBankFile(bank, target, BankFormat::Gift);
        return result.exitStatus == 0 ? QString() : result.output.join(u'\n');
    }
    static QString exportCsv(const QString& target)
    {
        return failureOf([&] { exportTo(target); });
    }
    static QString settings(const QString& target)
    {
        // Section, key and value do not matter to these tests; one integer is enough to make the
        // target be written.
        return failureOf([&] { IniFile(target).writeInteger("quiz", "window_Width", 640); });
    }
};

// What tells a replaced target from an untouched one. A regular file renamed over a FIFO changes
// the type; the device number separates /dev/full from /dev/null, which are both character
// devices.
struct FileKind {
    mode_t type;
    dev_t device;
};

// Permission bits are masked off, so only the type counts. A path that cannot be examined gives 0
// and 0, and since no existing file has type 0, a target that vanished compares unequal to what it
// was.
FileKind kindOf(const QString& path)
{
    struct stat info { };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return { 0, 0 };
    return { info.st_mode & S_IFMT, info.st_rdev };
}

// On a disk without room, every writer fails with "Disk full", and each old
// file is kept byte for byte with nothing left beside it.
void expectFullDiskKeepsOldFiles(const QString& folder, const std::function<void()>& fill)
{
    // The input bank lies in a separate temporary folder, so that it stays readable and takes none
    // of the room on the disk under test.
    QTemporaryDir elsewhere;
    Writers writers { elsewhere.filePath("bank.txt") };
    writeFileBytes(writers.bank, kBank);
    // 25 + 41 = 66 bytes. The part-way test computes its disk size from this length, so the two
    // must change together.
    const QByteArray old = "old contents, kept whole\n" + QByteArray(40, '#') + "\n";
    const QString out = folder + "/out.gift";
    const QString csv = folder + "/export.csv";
    const QString ini = folder + "/trivolo.ini";
    // The old files have to be written before fill() runs, while there is still room for them.
    for (const QString& path : { out, csv, ini })
        writeFileBytes(path, old);
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    fill();
    // fill() may add files of its own to use up the room, so the last listing is compared with
    // this one and not with before. A name that is new by then was left by a failed write.
    const QStringList filled = QDir(folder).entryList(QDir::Files | QDir::Hidden);

    const QString convertFailure = writers.convert(out);
    EXPECT_TRUE(convertFailure.contains(QStringLiteral("%1: error: cannot write the file: Disk full").arg(out)))
        << convertFailure.toStdString();
    EXPECT_EQ(Writers::exportCsv(csv), QStringLiteral("Unable to write to %1 (Disk full)").arg(csv));
    // Unlike the export's message, this one carries no reason in brackets.
    EXPECT_EQ(Writers::settings(ini), QStringLiteral("Unable to write to %1").arg(ini));
    for (const QString& path : { out, csv, ini })
        EXPECT_EQ(fileBytes(path), old) << path.toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), filled);
    EXPECT_TRUE(before.size() <= filled.size());
}

TEST(WholeFileFaults, AFullSmallDiskFailsEveryWholeFileWriteAndKeepsTheOldFile)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    // A failed ASSERT_TRUE leaves only the lambda, so the helper's checks still run after it and
    // may report further failures.
    expectFullDiskKeepsOldFiles(disk.path(), [&] { ASSERT_TRUE(disk.fillBytes()); });
}

#ifdef LOCKLESS_FS
TEST(WholeFileFaults, ADiskThatFillsUpPartWayFailsEveryWholeFileWriteAndKeepsTheOldFile)
{
    // Room for the three old files and 20 bytes more: each new file is cut
    // part way, as on the 12 KB disk where a bank was once cut to 4,096 bytes.
    const qint64 oldSize = 25 + 41;
    // 3 * 66 + 20 = 218 bytes. The old files take 198 of them, so a new file written beside them
    // meets the end of the disk after 20 bytes.
    TestFileSystem disk(QStringLiteral(LOCKLESS_FS), 3 * oldSize + 20);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    // Nothing is left to fill: the disk's size alone makes the writes fail, after they have begun.
    expectFullDiskKeepsOldFiles(disk.path(), [] {});

    // With room, the same writes replace the files whole.
    TestFileSystem roomy(QStringLiteral(LOCKLESS_FS), 1 << 20);
    // A failure here is an error and no reason to skip, because the same kind of mount has just
    // worked.
    ASSERT_TRUE(roomy.mounted());
    QTemporaryDir elsewhere;
    Writers writers { elsewhere.filePath("bank.txt") };
    writeFileBytes(writers.bank, kBank);
    writeFileBytes(roomy.filePath("out.gift"), "old\n");
    EXPECT_EQ(writers.convert(roomy.filePath("out.gift")), "");
    EXPECT_TRUE(fileBytes(roomy.filePath("out.gift")).contains("Paris"));
    // The target alone may remain, with no working file beside it.
    EXPECT_EQ(QDir(roomy.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "out.gift" });
}
#endif

class WholeFileTargetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // rely on the bank, the FIFO and the folder being there.
        ASSERT_TRUE(folder.isValid());
        writers.bank = path("bank.txt");
        writeFileBytes(writers.bank, kBank);
        ASSERT_EQ(makeFifo(path("fifo")), "");
        ASSERT_TRUE(QDir().mkdir(path("folder")));
    }
    QString path(const QString& name) const { return folder.filePath(name); }
    QTemporaryDir folder;
    Writers writers;
};

TEST_F(WholeFileTargetsTest, AFifoADeviceOrAFolderIsNeverReplacedByAFile)
{
    // Opening a FIFO for writing normally waits until a reader appears, so a writer that lacks the
    // check would hang here instead of failing.
    const Watchdog watchdog(20);
    const struct {
        QString target;
        QString failure; // what the converter and the export report; empty: written into
    } cases[] = {
        { path("fifo"), path("fifo") + " is a FIFO that no program reads from" },
        { "/dev/full", "Disk full" },
        { "/dev/null", "" },
        { path("folder"), path("folder") + " is a folder" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.target.toStdString());
        // Taken before the three writers run, so that a replacement by any one of them shows in
        // the comparison at the end of the pass.
        const FileKind before = kindOf(row.target);
        const QString converted = writers.convert(row.target);
        const QString exported = Writers::exportCsv(row.target);
        if (row.failure.isEmpty()) {
            EXPECT_EQ(converted, "");
            EXPECT_EQ(exported, "");
        } else {
            EXPECT_TRUE(converted.endsWith(row.target + ": error: cannot write the file: " + row.failure))
                << converted.toStdString();
            EXPECT_EQ(exported, "Unable to write to " + row.target + " (" + row.failure + ")");
        }
        // The settings file is only ever a regular file.
        EXPECT_EQ(Writers::settings(row.target), "Unable to write to " + row.target);
        const FileKind after = kindOf(row.target);
        EXPECT_EQ(after.type, before.type);
        EXPECT_EQ(after.device, before.device);
    }
    // A file written into the folder, hidden or not, would leave the folder's own type unchanged,
    // so its contents are checked separately.
    EXPECT_EQ(QDir(path("folder")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

TEST_F(WholeFileTargetsTest, AFifoWithAReaderGetsTheWholeOutputAsAStream)
{
    const Watchdog watchdog(20);
    // With O_NONBLOCK this open returns at once although no writer exists yet. From here on the
    // FIFO has a reader, which is what the writers need to get through.
    const int reader = ::open(QFile::encodeName(path("fifo")).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    // Writer and reader share one thread: nothing is read until this returns, so the output has to
    // fit in the pipe's buffer.
    EXPECT_EQ(writers.convert(path("fifo")), "");
    QByteArray got(4096, '\0');
    const ssize_t n = ::read(reader, got.data(), static_cast<size_t>(got.size()));
    ASSERT_GT(n, 0);
    got.truncate(n);
    // The same conversion into a regular file supplies the expected bytes.
    EXPECT_EQ(writers.convert(path("out.gift")), "");
    EXPECT_EQ(got, fileBytes(path("out.gift")));
    // The converter's bytes have been drained by now, so the next read starts at the first byte of
    // the export.
    EXPECT_EQ(Writers::exportCsv(path("fifo")), "");
    // Eight zeroed bytes for a read of seven leave a terminating zero for the string comparison.
    char header[8] = {};
    EXPECT_EQ(::read(reader, header, 7), 7);
    EXPECT_STREQ(header, "Surname");
    ::close(reader);
    EXPECT_EQ(kindOf(path("fifo")).type, static_cast<mode_t>(S_IFIFO));
}

TEST_F(WholeFileTargetsTest, TheStandardOutputTakesTheBankAndTheMessagesGoElsewhere)
{
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    // Descriptor 1 is kept so that it can be put back. Until then whatever the process prints
    // lands in the pipe, so no check may stand between the two dup2 calls.
    const int savedOutput = ::dup(1);
    ::dup2(pipeEnds[1], 1);
    const BankToolResult result = convertBankFile(writers.bank, "-", BankFormat::Gift);
    ::dup2(savedOutput, 1);
    ::close(savedOutput);
    ::close(pipeEnds[1]);
    QByteArray got(4096, '\0');
    // By now the write ends this test opened are closed. If nothing was written, the read
    // therefore returns 0 and the next check fails, where an open write end would make it wait for
    // ever.
    const ssize_t n = ::read(pipeEnds[0], got.data(), static_cast<size_t>(got.size()));
    ::close(pipeEnds[0]);
    ASSERT_GT(n, 0);
    got.truncate(n);
    EXPECT_EQ(result.exitStatus, 0);
    // Messages on the standard output would be mixed into the bank, so the result tells the caller
    // to print them elsewhere.
    EXPECT_TRUE(result.messagesToStandardError);
    EXPECT_EQ(writers.convert(path("out.gift")), "");
    EXPECT_EQ(got, fileBytes(path("out.gift")));
}

TEST(WholeFileStreams, AReaderThatWentAwayIsAnErrorNotTheProgramsEnd)
{
    int pipeEnds[2];
    // With the read end closed, a write gets EPIPE and also raises SIGPIPE, whose default action
    // ends the process. Reaching the comparison at all shows that the signal did not do so.
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ::close(pipeEnds[0]);
    EXPECT_EQ(failureOf([&] { writeToStream(pipeEnds[1], "Q::a?\n", "the standard output"); }),
        "the standard output: no program reads what is written");
    ::close(pipeEnds[1]);
}

TEST_F(WholeFileTargetsTest, TheBankToolsRefuseAFifoOrADeviceAsInputAtOnce)
{
    const Watchdog watchdog(20);
    // Then with a program at the FIFO's other end, which would make a read
    // wait for its bytes.
    const QString refused = path("fifo") + ": error: " + path("fifo") + " is a FIFO, not a regular file";
    int writer = -1;
    for (const bool withWriter : { false, true }) {
        SCOPED_TRACE(withWriter);
        if (withWriter) {
            // On Linux, O_RDWR opens a FIFO without waiting for a partner and makes this process a
            // writer. In the first pass an open for reading could block; in this one the open
            // would succeed and the read would block.
            writer = ::open(QFile::encodeName(path("fifo")).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            ASSERT_GE(writer, 0);
        }
        const BankToolResult checked = checkBankFile(path("fifo"));
        // The two tools report the same line but differ in exit status: 2 from the check, 1 from
        // the conversion.
        EXPECT_EQ(checked.exitStatus, 2);
        EXPECT_EQ(checked.output, QStringList { refused });
        const BankToolResult converted = convertBankFile(path("fifo"), path("out.txt"), BankFormat::Trivolo);
        EXPECT_EQ(converted.exitStatus, 1);
        EXPECT_EQ(converted.output, QStringList { refused });
    }
    ::close(writer);
    EXPECT_FALSE(QFileInfo::exists(path("out.txt")));
    // /dev/zero never comes to an end, so a tool that read its input to the end would not return.
    const BankToolResult device = checkBankFile("/dev/zero");
    EXPECT_EQ(device.exitStatus, 2);
    EXPECT_EQ(device.output, QStringList { "/dev/zero: error: /dev/zero is a device, not a regular file" });
}

} // namespace
