/*
 * Runs BankAutosave against real files in a temporary folder and checks where an autosave lives,
 * who may read it and what links can do to it. The fixture points XDG_DATA_HOME into that folder
 * and writes a small bank there, so the autosave folder the tests ask FileLocations for lies
 * inside it too. The tests then write, read and remove autosaves through BankAutosave and look at
 * the results on disk with plain Qt file calls. Links are put in place before the write under
 * test, and file modes are compared after it.
 */
#include "bank/BankAutosave.h"

#include "support/ScopedEnvironment.h"
#include "util/FileLocations.h"
#include "util/TrivoloError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Qt also reports the current user's own rights and the execute bits. Masking them off leaves the
// read and write bits of owner, group and others, so a folder that its owner may enter still
// compares equal to plain owner read and write.
constexpr QFile::Permissions kModeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
    | QFile::ReadOther | QFile::WriteOther;

class BankAutosaveTest : public ::testing::Test {
protected:
    // The room folder has to exist before the bank is written, since opening a file for writing
    // creates no folders.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        environment.set("XDG_DATA_HOME", QFile::encodeName(folder.filePath(QStringLiteral("data"))));
        QDir(folder.path()).mkdir(QStringLiteral("room"));
        bank = write(QStringLiteral("room/quiz.txt"), "Q::One?\nA::a::b\n");
    }
    // Takes a name relative to the temporary folder and returns the full path. The open is checked
    // with EXPECT because ASSERT cannot be used in a function that returns a value.
    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return file.fileName();
    }
    // A file that cannot be opened reads as empty, so compare the result with contents that are
    // not empty.
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    ScopedEnvironment environment;
    QString bank;
};

TEST_F(BankAutosaveTest, LivesInTheUsersPrivateDataFolderOnePerBank)
{
    const BankAutosave autosave(bank);
    EXPECT_EQ(QFileInfo(autosave.fileName()).absolutePath(), FileLocations::current().autosaveFolder());
    EXPECT_TRUE(autosave.fileName().startsWith(folder.filePath(QStringLiteral("data/trivolo/autosave/quiz.txt-"))));
    autosave.write("Q::Uno?\nA::a::b\n");
    // The write just above had to create the folder, and it must come out closed to group and
    // others.
    EXPECT_EQ(QFileInfo(FileLocations::current().autosaveFolder()).permissions() & kModeBits,
        QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(autosave.read());
    EXPECT_EQ(autosave.read()->bytes, "Q::Uno?\nA::a::b\n");
    // Nothing beside the bank.
    EXPECT_EQ(QDir(folder.filePath(QStringLiteral("room")))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("quiz.txt") });

    // Another name of the same bank shares it; a bank of the same name
    // elsewhere has its own.
    ASSERT_TRUE(QFile::link(bank, folder.filePath(QStringLiteral("link.txt"))));
    // A path with a detour and a symbolic link both lead to the same file, so the autosave's name
    // has to come from the resolved bank, not from the path as given.
    EXPECT_EQ(BankAutosave(folder.filePath(QStringLiteral("room/../room/quiz.txt"))).fileName(), autosave.fileName());
    EXPECT_EQ(BankAutosave(folder.filePath(QStringLiteral("link.txt"))).fileName(), autosave.fileName());
    // Both banks are called quiz.txt, so the file name alone cannot keep their autosaves apart.
    EXPECT_NE(BankAutosave(write(QStringLiteral("quiz.txt"), "Q::Other?\nA::a::b\n")).fileName(), autosave.fileName());
    EXPECT_NE(BankAutosave(QString()).fileName(), autosave.fileName());

    autosave.remove();
    EXPECT_FALSE(autosave.read());
}

// Even in the user's own folder, a link at the autosave's name is replaced,
// never written through, and never read.
TEST_F(BankAutosaveTest, ALinkAtItsNameIsNeitherFollowedNorRead)
{
    // The missing target matters on its own: writing through a dangling link would create the file
    // it points to.
    for (const bool targetExists : { true, false }) {
        SCOPED_TRACE(targetExists ? "existing target" : "missing target");
        const QString target = folder.filePath(QStringLiteral("target"));
        // Clears what the first round left, so that the second round really starts without a
        // target.
        QFile::remove(target);
        if (targetExists)
            write(QStringLiteral("target"), "export PATH=/home/teacher/bin\n");
        const BankAutosave autosave(bank);
        // Nothing has been saved yet in the first round, so the folder that is to hold the link
        // must be made by hand.
        QDir().mkpath(QFileInfo(autosave.fileName()).absolutePath());
        // The first round leaves an ordinary file here, and QFile::link fails when the name is
        // taken.
        QFile::remove(autosave.fileName());
        ASSERT_TRUE(QFile::link(target, autosave.fileName()));

        EXPECT_FALSE(autosave.read());
        autosave.write("Q::Uno?\nA::a::b\n");
        EXPECT_FALSE(QFileInfo(autosave.fileName()).isSymLink());
        EXPECT_EQ(read(autosave.fileName()), "Q::Uno?\nA::a::b\n");
        // An existing target must survive and a missing one must not have been created.
        EXPECT_EQ(QFileInfo::exists(target), targetExists);
        if (targetExists) {
            EXPECT_EQ(read(target), "export PATH=/home/teacher/bin\n");
        }
    }
}

TEST_F(BankAutosaveTest, AnAutosaveFolderThatIsALinkIsRefused)
{
    QDir(folder.path()).mkdir(QStringLiteral("elsewhere"));
    const QString autosaveFolder = FileLocations::current().autosaveFolder();
    // Makes the parent only, so that the autosave folder's own name is still free for the link.
    QDir().mkpath(QFileInfo(autosaveFolder).absolutePath());
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("elsewhere")), autosaveFolder));
    const BankAutosave autosave(bank);
    try {
        autosave.write("Q::Uno?\nA::a::b\n");
        // Reached only when write() does not throw.
        ADD_FAILURE() << "written through a link";
    } catch (const TrivoloError& error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("The autosave folder "))) << error.what();
    }
    EXPECT_TRUE(QDir(folder.filePath(QStringLiteral("elsewhere"))).isEmpty());
}

// Questions and right answers are readable by no more people than the bank.
TEST_F(BankAutosaveTest, TakesTheBanksModeNeverWider)
{
    // The mask is fixed so that the expected modes do not depend on the shell that runs the tests:
    // 0666 under 022 becomes 0644. It belongs to the whole process, hence the restore at the end.
    const mode_t previousMask = ::umask(022);
    struct Case {
        QFile::Permissions bank;
        QFile::Permissions autosave;
    };
    const QFile::Permissions rw = QFile::ReadOwner | QFile::WriteOwner;
    for (const Case& c : { Case { rw, rw }, Case { rw | QFile::ReadGroup, rw | QFile::ReadGroup },
             Case { rw | QFile::ReadGroup | QFile::ReadOther, rw | QFile::ReadGroup | QFile::ReadOther },
             // The creation mask narrows a bank others may write.
             Case { rw | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther,
                 rw | QFile::ReadGroup | QFile::ReadOther },
             // A read-only bank: the autosave is still the owner's to write.
             Case { QFile::ReadOwner, rw } }) {
        // Shows Qt's flag value in decimal, not the octal mode: owner read and write prints as
        // 24576.
        SCOPED_TRACE(static_cast<int>(c.bank));
        ASSERT_TRUE(QFile::setPermissions(bank, c.bank));
        const BankAutosave autosave(bank);
        autosave.write("Q::Uno?\nA::a::b\n");
        // The bank keeps its name, so each round after the first writes over the autosave of the
        // round before. The last one goes from 0644 to 0600, which shows that the old file's mode
        // is not carried over.
        EXPECT_EQ(QFile::permissions(autosave.fileName()) & kModeBits, c.autosave);
    }
    // An autosave written wider before is narrowed when the bank is.
    ASSERT_TRUE(QFile::setPermissions(bank, rw));
    BankAutosave(bank).write("Q::Dos?\nA::a::b\n");
    EXPECT_EQ(QFile::permissions(BankAutosave(bank).fileName()) & kModeBits, rw);
    // A new bank, not on disk yet, is the owner's alone.
    BankAutosave(QString()).write("Q::Mine?\nA::a::b\n");
    // With no bank file to take a mode from, the mask alone would have allowed 0644.
    EXPECT_EQ(QFile::permissions(BankAutosave(QString()).fileName()) & kModeBits, rw);
    ::umask(previousMask);
}

} // namespace
