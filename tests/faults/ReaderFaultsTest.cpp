// The question bank reader and the settings file against huge, endless,
// degenerate and misplaced files.
#include "FaultSupport.h"
#include "bank/BankText.h"
#include "quiz/QuestionBank.h"
#include "settings/IniFile.h"
#include "util/TrivoloError.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that counts the bytes taken from it, read-ahead included.
class CountingFile : public QFile {
public:
    using QFile::QFile;
    qint64 taken = 0;

protected:
    // QIODevice fetches its data through this function, also when it fills its own buffer, so
    // bytes the reader never asked for are counted too. The end of the file and an error, 0 and
    // -1, add nothing.
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = QFile::readData(data, maxSize);
        if (n > 0)
            taken += n;
        return n;
    }
};

// A device that always has more: a bank line that never ends.
class EndlessDevice : public QIODevice {
public:
    qint64 taken = 0;
    // A sequential device has no size to look up, so a reader can find out that it is too long
    // only by reading.
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return (std::numeric_limits<qint32>::max)(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Each request is met in full and without a line break, so a reader that waits for the end
        // of a line or of the data would not return.
        std::fill(data, data + maxSize, 'x');
        taken += maxSize;
        return maxSize;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
};

TEST(ReaderFaultsTest, AGigabyteBankOrOneThatNeverEndsIsRefusedAfter32759Bytes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString huge = folder.filePath("huge.txt");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Q::a\r\nA::b\r\n");
        // Sparse: a gigabyte long, next to nothing on the disk.
        ASSERT_TRUE(file.resize(qint64(1) << 30));
    }
    CountingFile file(huge);
    EXPECT_EQ(failureOf([&] { readBankLines(file, huge); }), "Text greater than 32K");
    // One byte past the limit is what it takes to tell a bank of just the allowed size from a
    // longer one.
    EXPECT_LE(file.taken, kBankSizeLimit + 1);
    EXPECT_EQ(failureOf([&] { readBankFile(huge); }), "Text greater than 32K");

    EndlessDevice endless;
    // Unbuffered, so that taken shows what the reader asked for and not what QIODevice read ahead.
    ASSERT_TRUE(endless.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    EXPECT_EQ(failureOf([&] { readBankLines(endless, "endless"); }), "Text greater than 32K");
    EXPECT_LE(endless.taken, kBankSizeLimit + 1);
}

TEST(ReaderFaultsTest, ATenMegabyteLineIsCutAndRefusedByTheLoader)
{
    constexpr qsizetype kLine = 10 * 1024 * 1024;
    // A Windows-1252 byte at the end: the whole line is decoded a second way.
    QByteArray bytes = "Q::" + QByteArray(kLine, 'w') + "\xe9\r\nA::yes";
    const QString text = decodeBankBytes(bytes);
    // One character for each byte: 3 for "Q::", the run of w, 1 for the last byte, 2 for CR LF and
    // 6 for "A::yes". The byte 0xE9 before a CR is not valid UTF-8, so it must come out as a
    // single Windows-1252 character.
    EXPECT_EQ(text.size(), kLine + 3 + 1 + 2 + 6);
    EXPECT_EQ(text.at(kLine + 3), QChar(0xE9));
    const QStringList lines = splitBankLines(text);
    ASSERT_EQ(lines.size(), 2);
    // 3 + 252 = 255 characters are kept. The rest of the line is dropped and does not turn up as a
    // line of its own, hence two lines in all.
    EXPECT_EQ(lines[0], "Q::" + QString(252, u'w'));
    EXPECT_EQ(lines[1], "A::yes");

    QBuffer device(&bytes);
    EXPECT_EQ(failureOf([&] { readBankLines(device, "long.txt"); }), "Text greater than 32K");
    // The buffer's position shows that reading stopped there, although the first line was far from
    // its end.
    EXPECT_EQ(device.pos(), kBankSizeLimit + 1);
}

TEST(ReaderFaultsTest, ABankOfOnlySeparatorsHasNoQuestions)
{
    const auto filled = [](const QByteArray& unit) {
        QByteArray bytes;
        // Whole units go in as long as they fit, then colons make up the exact limit. Units of 6
        // bytes fill 5459 * 6 = 32754 of 32758 bytes and leave 4 colons.
        while (bytes.size() + unit.size() <= kBankSizeLimit)
            bytes += unit;
        return bytes + QByteArray(kBankSizeLimit - bytes.size(), ':');
    };
    const struct {
        const char* name;
        QByteArray bytes;
        // A unit is 3 + 300 + 1 = 304 bytes, so 107 whole ones fit. The 230 colons after them do
        // not start with "A::" and make no answer line.
        qsizetype answerLines;
    } cases[] = {
        { "one run of colons", QByteArray(kBankSizeLimit, ':'), 0 },
        { "runs of four on lines of their own", filled("::::\r\n"), 0 },
        { "answer lines of colons", filled("A::" + QByteArray(300, ':') + "\n"), 32758 / 304 },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Just at the limit, the bank must still be read and not refused for its size.
        ASSERT_EQ(row.bytes.size(), kBankSizeLimit);
        // QBuffer works on an array it may change, and the row is const.
        QByteArray bytes = row.bytes;
        QBuffer device(&bytes);
        const QuestionBank bank = parseQuestionBank(readBankLines(device, "colons.txt"), 5, 1);
        EXPECT_EQ(bankProblem(bank), "Error : No Questions were found !");
        EXPECT_EQ(bank.answerLines.size(), row.answerLines);
        for (const QString& answers : bank.answerLines) {
            EXPECT_LE(answers.size(), 255);
            EXPECT_TRUE(answers.startsWith("A::"));
            // Every run of four came down to two; a run of three stays.
            EXPECT_FALSE(answers.contains("::::")) << answers.toStdString();
        }
    }
}

// A megabyte of random bytes, the same every run, with the characters the
// settings file gives a meaning to mixed in often.
QByteArray garbage(qsizetype size)
{
    // The fixed seed makes a failure repeatable.
    QRandomGenerator random(20240314);
    const char meaningful[] = "[]=;#\r\n \t$x0";
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes) {
        // Half of the draws, 0 to 255, are taken as the byte itself. The others pick one of the 12
        // characters, leaving out the closing null: 300 % 12 = 0 gives '['.
        const quint32 draw = random.bounded(512);
        byte = draw < 256 ? char(draw) : meaningful[draw % (sizeof meaningful - 1)];
    }
    return bytes;
}

TEST(ReaderFaultsTest, AMegabyteOfGarbageReadsAsDefaultsAndKeepsItsBytesWhenWritten)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("trivolo.ini");
    const QByteArray before = garbage(1024 * 1024);
    // If chance had put the section into the garbage, the defaults below would prove nothing.
    ASSERT_EQ(before.indexOf("[quiz"), -1);
    writeFileBytes(path, before);

    IniFile ini(path);
    EXPECT_EQ(ini.readString("quiz", "Quiz_Q_and_A_File_Edit", "quizqst.txt"), "quizqst.txt");
    EXPECT_EQ(ini.readInteger("quiz", "window_Width", 558), 558);
    EXPECT_TRUE(ini.readBool("quiz", "Play_Sounds_CheckBox", true));

    ini.writeInteger("quiz", "window_Width", 640);
    ini.writeString("quiz", "Quiz_Q_and_A_File_Edit", "bank.txt");
    const QByteArray after = fileBytes(path);
    EXPECT_TRUE(after.startsWith(before));
    // The section line and the two entries come to about 60 bytes, so 100 leaves a little slack
    // for line breaks.
    EXPECT_LT(after.size() - before.size(), 100);
    EXPECT_EQ(ini.readInteger("quiz", "window_Width", 558), 640);
    EXPECT_EQ(ini.readString("quiz", "Quiz_Q_and_A_File_Edit", ""), "bank.txt");
}

TEST(ReaderFaultsTest, ASettingsPathThatIsNoFileGivesDefaultsAndRefusesWrites)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The width of 300 must not show up below: a path that treats this file as a folder has to
    // give the default, not the value in here.
    writeFileBytes(folder.filePath("plain"), "[quiz]\nwindow_Width=300\n");
    ASSERT_EQ(makeFifo(folder.filePath("fifo")), "");
    const QString cases[] = {
        folder.filePath("fifo"),
        folder.path(),
        folder.filePath("missing/trivolo.ini"),
        folder.filePath("plain/trivolo.ini"),
        "/dev/zero",
        "/dev/null",
        "/dev/full",
    };
    // Opening a FIFO that has no writer can block and /dev/zero has no end, so a careless read
    // would hang. The 20 seconds are for all the cases together.
    const Watchdog watchdog(20);
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        IniFile ini(path);
        EXPECT_EQ(ini.readInteger("quiz", "window_Width", 558), 558);
        EXPECT_EQ(failureOf([&] { ini.writeInteger("quiz", "window_Width", 640); }), "Unable to write to " + path);
    }
    // A refused write must leave no trace: no folder made on the way, the plain file unchanged and
    // the FIFO still there.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("missing")));
    EXPECT_EQ(fileBytes(folder.filePath("plain")), "[quiz]\nwindow_Width=300\n");
    EXPECT_TRUE(QFileInfo(folder.filePath("fifo")).exists());
}

TEST(ReaderFaultsTest, ASaveOnAFullDiskLeavesTheOldSettingsFileWhole)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    const QString path = disk.filePath("trivolo.ini");
    // 640 is no longer than 300, so rewriting the file in place would find room. The refusal
    // expected below comes from needing space for a second copy while the old one is kept.
    const QByteArray before = "; kept by hand\r\n[quiz]\r\nwindow_Width=300\r\n" + QByteArray(6000, '#') + "\r\n";
    writeFileBytes(path, before);
    ASSERT_TRUE(disk.fillBytes());

    IniFile ini(path);
    EXPECT_EQ(failureOf([&] { ini.writeInteger("quiz", "window_Width", 640); }), "Unable to write to " + path);
    EXPECT_EQ(fileBytes(path), before);
    // No half-written copy is left beside it.
    EXPECT_EQ(
        QDir(disk.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), QStringList({ "filler", "trivolo.ini" }));
    // The same object must go on giving the value in the file, not the 640 it failed to save.
    EXPECT_EQ(ini.readInteger("quiz", "window_Width", 558), 300);
}

} // namespace
