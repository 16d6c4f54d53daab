/*
 * Tests the helpers that append to, empty and look for files, and the numbered errors they throw
 * when the system refuses. Each file test works in a temporary directory and compares raw bytes,
 * so line ends and lost content show up. Failures are turned into plain numbers by errorCodeOf(),
 * which lets one test compare several causes with their codes and texts.
 */
#include "util/FileUtils.h"

#include "util/TrivoloError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

// The marker text keeps a file that cannot be opened apart from one that is empty.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Gives 0 when the action throws nothing, and then leaves text as it was. Other exception types
// are not caught here and fail the test.
int errorCodeOf(const std::function<void()>& action, QString* text = nullptr)
{
    try {
        action();
    } catch (const InOutError& error) {
        if (text)
            *text = error.message();
        return error.code();
    }
    return 0;
}

class FileUtilsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

TEST_F(FileUtilsTest, AppendCreatesAMissingFileWithTheLineAndCrLf)
{
    Append_Line_To_File(path("new.log"), "Smith,Anna");
    EXPECT_EQ(readAll(path("new.log")), "Smith,Anna\r\n");
}

// The line end goes after the new text, not before it, so the first added line joins an unfinished
// last line.
TEST_F(FileUtilsTest, AppendAddsAfterTheLastByte)
{
    writeBytes(path("old.log"), "no newline at end");
    Append_Line_To_File(path("old.log"), "second");
    Append_Line_To_File(path("old.log"), "third");
    EXPECT_EQ(readAll(path("old.log")), "no newline at endsecond\r\nthird\r\n");
}

// fileExists() says no to a hidden file, so appending must not use that answer to choose between
// creating and extending; creating would wipe the kept line.
TEST_F(FileUtilsTest, AppendNeverTruncatesAHiddenFile)
{
    writeBytes(path(".hidden.log"), "kept\r\n");
    EXPECT_FALSE(fileExists(path(".hidden.log")));
    Append_Line_To_File(path(".hidden.log"), "added");
    EXPECT_EQ(readAll(path(".hidden.log")), "kept\r\nadded\r\n");
}

// The name has 124 characters, and the second check shows that no file was made under its first
// 79.
TEST_F(FileUtilsTest, LongNamesAreUsedWhole)
{
    const QString name = QString(120, u'n') + ".log";
    Append_Line_To_File(path(name), "x");
    EXPECT_TRUE(QFile::exists(path(name)));
    EXPECT_FALSE(QFile::exists(path(name.left(79))));
}

TEST_F(FileUtilsTest, CreateEmptyTruncatesOrCreates)
{
    writeBytes(path("log"), "old lines\r\n");
    Create_Empty_File(path("log"));
    EXPECT_EQ(QFileInfo(path("log")).size(), 0);
    Create_Empty_File(path("fresh"));
    EXPECT_TRUE(QFileInfo(path("fresh")).isFile());
    EXPECT_EQ(QFileInfo(path("fresh")).size(), 0);
}

// The current directory is moved into the empty folder so that a stray file made from an empty
// name would land where the listing sees it.
TEST_F(FileUtilsTest, CreateEmptyWithEmptyNameTouchesNothing)
{
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    EXPECT_NO_THROW(Create_Empty_File(QString()));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    QDir::setCurrent(before);
}

TEST_F(FileUtilsTest, FailuresCarryTheTextOfTheirErrorNumber)
{
    writeBytes(path("plain"), "x");
    QString text;
    EXPECT_EQ(errorCodeOf([&] { Append_Line_To_File(path("missing/dir/log"), "x"); }, &text), 3);
    EXPECT_EQ(text, "Invalid filename");
    EXPECT_EQ(errorCodeOf([&] { Append_Line_To_File(path("plain/under/a/file"), "x"); }, &text), 3);
    EXPECT_EQ(errorCodeOf([&] { Create_Empty_File(dir.path()); }, &text), 5);
    EXPECT_EQ(text, "File access denied");
    // /dev/full can be opened but refuses every write for lack of space, so this error arises
    // while writing, whereas the ones above arise on opening.
    EXPECT_EQ(errorCodeOf([&] { Append_Line_To_File("/dev/full", "x"); }, &text), 101);
    EXPECT_EQ(text, "Disk full");
}

TEST(InOutErrorTest, TextsOfTheTable)
{
    EXPECT_EQ(InOutError(2).message(), "File not found");
    EXPECT_EQ(InOutError(3).message(), "Invalid filename");
    EXPECT_EQ(InOutError(4).message(), "Too many open files");
    EXPECT_EQ(InOutError(5).message(), "File access denied");
    EXPECT_EQ(InOutError(15).message(), "Invalid drive");
    EXPECT_EQ(InOutError(101).message(), "Disk full");
    EXPECT_EQ(InOutError(32).message(), "I/O error 32");
    // A system error whose number stands in the table keeps a text of its own.
    EXPECT_EQ(InOutError::fromErrno(EIO, false).message(), "I/O error 5");
    // On Linux ENETUNREACH is 101, the number the table uses for a full disk, and EIO is 5, its
    // number for denied access. The error therefore has to remember that it came from the system.
    EXPECT_EQ(InOutError::fromErrno(ENETUNREACH, true).message(), "I/O error 101");
}

// Existing is not enough: a directory and a device such as /dev/null both exist and are still
// refused.
TEST_F(FileUtilsTest, FileExistsOnlyForRegularVisibleFiles)
{
    writeBytes(path("bank.txt"), "Q::x");
    EXPECT_TRUE(fileExists(path("bank.txt")));
    EXPECT_FALSE(fileExists(QString()));
    EXPECT_FALSE(fileExists(dir.path()));
    EXPECT_FALSE(fileExists(path("nothing")));
    EXPECT_FALSE(fileExists("/dev/null"));
}

// With the separator kept, a file name can be added directly, and a bare name gives an empty
// folder rather than a slash.
TEST(PathTest, DirectoryOfPathKeepsTheSeparator)
{
    EXPECT_EQ(directoryOfPath("/opt/quiz/trivolo"), "/opt/quiz/");
    EXPECT_EQ(directoryOfPath("/trivolo"), "/");
    EXPECT_EQ(directoryOfPath("trivolo"), "");
    EXPECT_TRUE(programPath().startsWith(u'/'));
}

} // namespace
