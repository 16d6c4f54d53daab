// Saving the settings file where replacing it by a new file would fail or
// would change it: a folder closed to the saving user, a file of another user
// or group, a file with several names, a full disk.
#include "faults/FaultSupport.h"
#include "settings/IniFile.h"
#include "util/TrivoloError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::optional<struct stat> statOf(const QString& path)
{
    struct stat info { };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return info;
}

// Writes the window width and gives the error text; empty when it saved.
QString saveWidth(const QString& path, int width)
{
    return failureOf([&] { IniFile(path).writeInteger("quiz", "window_Width", width); });
}

const QByteArray kBefore = "; kept by hand\r\n[quiz]\r\nwindow_Width=300\r\n[other]\r\nx=1\r\n";
const QByteArray kAfter = "; kept by hand\r\n[quiz]\r\nwindow_Width=640\r\n[other]\r\nx=1\r\n";

struct ClosedFolderCase {
    const char* name;
    bool fileExists;
    mode_t fileMode;
    bool fileOfTheSaver; // else root's (as root) or the test user's own
    bool needsRoot; // a file of another user can only be made by root
    mode_t folderMode;
    const char* failure; // empty: saved
    bool sameFile; // saved over the old contents, not by a new file
};

void PrintTo(const ClosedFolderCase& row, std::ostream* os)
{
    *os << row.name;
}

class ClosedFolder : public ::testing::TestWithParam<ClosedFolderCase> { };

TEST_P(ClosedFolder, TheFileIsSavedWhereverItIsWritable)
{
    const ClosedFolderCase& row = GetParam();
    if (row.needsRoot && !runningAsRoot())
        GTEST_SKIP() << "giving a file to another user needs root";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("trivolo.ini");
    if (row.fileExists) {
        writeFileBytes(path, kBefore);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), row.fileMode), 0);
    }
    if (runningAsRoot()) {
        // The folder belongs to the saver, as a user's own folder does; its
        // mode decides whether the saver may add files to it.
        ASSERT_EQ(::chown(QFile::encodeName(folder.path()).constData(), kNobody, kNoGroup), 0);
        if (row.fileExists && row.fileOfTheSaver) {
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kNobody, kNoGroup), 0);
        }
    }
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), row.folderMode), 0);
    const std::optional<struct stat> before = statOf(path);

    const QString failure = asUnprivilegedUser([&] { return saveWidth(path, 640); });
    ::chmod(QFile::encodeName(folder.path()).constData(), 0700);

    EXPECT_EQ(failure, row.failure[0] ? QString(row.failure) + " " + path : QString());
    const std::optional<struct stat> after = statOf(path);
    if (!row.fileExists) {
        EXPECT_FALSE(after.has_value());
    } else {
        ASSERT_TRUE(after.has_value());
        EXPECT_EQ(fileBytes(path), row.failure[0] ? kBefore : kAfter);
        EXPECT_EQ(after->st_ino == before->st_ino, row.sameFile);
        EXPECT_EQ(after->st_uid, before->st_uid);
        EXPECT_EQ(after->st_mode, before->st_mode);
    }
    // Nothing is left beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), row.fileExists ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, ClosedFolder,
    ::testing::Values(ClosedFolderCase { "TheSaversFileInAClosedFolder", true, 0644, true, false, 0555, "", true },
        ClosedFolderCase { "AFileWritableByAllInAClosedFolder", true, 0666, false, false, 0555, "", true },
        ClosedFolderCase { "AFileTheSaverMayNotWrite", true, 0644, false, true, 0555, "Unable to write to", true },
        ClosedFolderCase { "AReadOnlyFileInAClosedFolder", true, 0444, true, false, 0555, "Unable to write to", true },
        ClosedFolderCase { "NoFileInAClosedFolder", false, 0, true, false, 0555, "Unable to write to", false },
        // In a folder of their own the saver's file is replaced whole.
        ClosedFolderCase { "TheSaversFileInAnOpenFolder", true, 0644, true, false, 0755, "", false }),
    [](const ::testing::TestParamInfo<ClosedFolderCase>& info) { return std::string(info.param.name); });

struct KeptFileCase {
    const char* name;
    uid_t owner; // 0: the saver's own
    gid_t group;
    mode_t mode;
    bool secondName; // a hard link to the file
    bool sameFile;
};

void PrintTo(const KeptFileCase& row, std::ostream* os)
{
    *os << row.name;
}

class KeptFile : public ::testing::TestWithParam<KeptFileCase> { };

TEST_P(KeptFile, ASaveKeepsOwnerGroupModeAndLinks)
{
    const KeptFileCase& row = GetParam();
    if ((row.owner != 0 || row.group != 0) && !runningAsRoot())
        GTEST_SKIP() << "giving a file to another user needs root";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("trivolo.ini");
    const QString other = folder.filePath("shared.ini");
    writeFileBytes(path, kBefore);
    const QByteArray name = QFile::encodeName(path);
    if (runningAsRoot()) {
        ASSERT_EQ(::chown(name.constData(), row.owner, row.group), 0);
    }
    ASSERT_EQ(::chmod(name.constData(), row.mode), 0);
    if (row.secondName) {
        ASSERT_EQ(::link(name.constData(), QFile::encodeName(other).constData()), 0);
    }
    const std::optional<struct stat> before = statOf(path);

    // Two writes: the second works on what the first left. (Only the first
    // tells a new file: the second may get the freed number of the old one.)
    EXPECT_EQ(saveWidth(path, 500), "");
    const std::optional<struct stat> first = statOf(path);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->st_ino == before->st_ino, row.sameFile);
    EXPECT_EQ(saveWidth(path, 640), "");

    const std::optional<struct stat> after = statOf(path);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(fileBytes(path), kAfter);
    EXPECT_EQ(after->st_uid, before->st_uid);
    EXPECT_EQ(after->st_gid, before->st_gid);
    EXPECT_EQ(after->st_mode, before->st_mode);
    EXPECT_EQ(after->st_nlink, before->st_nlink);
    if (row.secondName) {
        EXPECT_EQ(fileBytes(other), kAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, KeptFile,
    ::testing::Values(KeptFileCase { "AnotherUsersFile", kNobody, kNoGroup, 0640, false, true },
        KeptFileCase { "AnotherGroupsFile", 0, kNoGroup, 0664, false, true },
        KeptFileCase { "AFileWithTwoNames", 0, 0, 0644, true, true },
        KeptFileCase { "AnotherUsersFileWithTwoNames", kNobody, kNoGroup, 0600, true, true },
        // The saver's own file of one name is replaced whole, its mode kept.
        KeptFileCase { "TheSaversOwnFile", 0, 0, 0600, false, false }),
    [](const ::testing::TestParamInfo<KeptFileCase>& info) { return std::string(info.param.name); });

TEST(IniFileSavingTest, AFullDiskFailsASaveInPlaceBeforeAByteChanged)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    // A file with a second name is saved in place. It fills its last page
    // exactly, so a longer value needs a page the full disk does not have.
    const QString path = disk.filePath("trivolo.ini");
    const QByteArray header = "[quiz]\nQuiz_Q_and_A_File_Edit=bank.txt\n; ";
    const QByteArray before = header + QByteArray(::sysconf(_SC_PAGESIZE) - header.size() - 1, 'x') + "\n";
    writeFileBytes(path, before);
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(disk.filePath("link.ini")).constData()), 0);
    ASSERT_TRUE(disk.fillBytes());

    EXPECT_EQ(failureOf([&] { IniFile(path).writeString("quiz", "Quiz_Q_and_A_File_Edit", "a longer bank name.txt"); }),
        "Unable to write to " + path);
    EXPECT_EQ(fileBytes(path), before);

    // A shorter value needs no room and is saved.
    EXPECT_EQ(failureOf([&] { IniFile(path).writeString("quiz", "Quiz_Q_and_A_File_Edit", "b.txt"); }), "");
    EXPECT_EQ(fileBytes(disk.filePath("link.ini")), QByteArray(before).replace("bank.txt", "b.txt"));
}

} // namespace
