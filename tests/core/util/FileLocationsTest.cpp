/*
 * Pins down where the program finds and keeps its files, depending on whether it runs installed or
 * from a folder of its own. The fixture builds a small directory tree, points the XDG variables
 * and the current directory into it, and hands out a fresh FileLocations for either copy. Tests
 * then add files or change a variable and ask again, so the expected answers depend on the order
 * of those steps. Environment and current directory belong to the whole process, which is why they
 * are changed and given up around each test.
 */
#include "util/FileLocations.h"

#include "support/ScopedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Two copies of the program in a folder of the test's own: one installed
// (prefix/bin/trivolo beside prefix/share/trivolo), one in a folder of its
// own. The user's and the system's folders are moved there too.
class FileLocationsTest : public ::testing::Test {
protected:
    // The tree comes first, since the variables and setCurrent() name folders in it.
    // home/data/trivolo and etc1/trivolo stay unmade, so tests can show what happens before they
    // exist.
    void SetUp() override
    {
        folder = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(folder->isValid());
        root = folder->path();
        for (const char* sub :
            { "prefix/bin", "prefix/share/trivolo", "usb", "home/config", "home/data", "etc1", "etc2/trivolo", "cwd" })
            ASSERT_TRUE(QDir().mkpath(root + "/" + sub));
        write("prefix/share/trivolo/quizqst.txt", "Q::Sample?\nA::Yes::No\n");
        environment = std::make_unique<ScopedEnvironment>();
        environment->set("XDG_CONFIG_HOME", QFile::encodeName(root + "/home/config"));
        environment->set("XDG_DATA_HOME", QFile::encodeName(root + "/home/data"));
        environment->set("XDG_CONFIG_DIRS", QFile::encodeName(root + "/etc1:" + root + "/etc2"));
        previousDirectory = QDir::currentPath();
        QDir::setCurrent(root + "/cwd");
    }
    // The current directory moves out of the temporary folder before that folder is removed, which
    // happens only when the fixture itself is destroyed.
    void TearDown() override
    {
        QDir::setCurrent(previousDirectory);
        environment.reset();
    }

    // QFile makes no folders, so the parent of the name must already exist. An existing file is
    // replaced.
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(root + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Each call builds a new object, so a test that has just changed a variable or added a folder
    // gets an answer for the new state. Neither program path has a file behind it; only the
    // folders exist.
    FileLocations installed() const { return FileLocations::forProgram(root + "/prefix/bin/trivolo"); }
    FileLocations ownFolder() const { return FileLocations::forProgram(root + "/usb/trivolo.v1"); }

    std::unique_ptr<QTemporaryDir> folder;
    QString root;
    std::unique_ptr<ScopedEnvironment> environment;
    QString previousDirectory;
};

TEST_F(FileLocationsTest, EachWayOfRunningHasItsOwnPlaces)
{
    const FileLocations usb = ownFolder();
    EXPECT_EQ(usb.mode(), FileLocations::Mode::OwnFolder);
    EXPECT_EQ(usb.settingsFile(), root + "/usb/trivolo.ini");
    EXPECT_EQ(usb.readmeFile(), root + "/usb/trivolo.txt");
    EXPECT_EQ(usb.catalogFile(), root + "/usb/catalog.txt");
    // From a folder of its own a relative name passes through unchanged, so opening it uses the
    // current directory, which is also what dataFolder() reports.
    EXPECT_EQ(usb.dataFile("quizqst.txt"), "quizqst.txt");
    EXPECT_EQ(usb.dataFolder(), root + "/cwd");

    const FileLocations desktop = installed();
    EXPECT_EQ(desktop.mode(), FileLocations::Mode::Installed);
    EXPECT_EQ(desktop.settingsFile(), root + "/home/config/trivolo/trivolo.ini");
    EXPECT_EQ(desktop.readmeFile(), root + "/prefix/share/trivolo/trivolo.txt");
    EXPECT_EQ(desktop.catalogFile(), root + "/prefix/share/trivolo/catalog.txt");
    EXPECT_EQ(desktop.dataFolder(), root + "/home/data/trivolo");
}

TEST_F(FileLocationsTest, InstalledARelativeBankOrLogNameIsTakenInTheUsersDataFolder)
{
    const FileLocations desktop = installed();
    struct Case {
        QString name;
        QString expected;
    };
    const Case cases[] = {
        { "trivolo.log", root + "/home/data/trivolo/trivolo.log" },
        { "banks/history.txt", root + "/home/data/trivolo/banks/history.txt" },
        { "/srv/quiz/shared.log", "/srv/quiz/shared.log" },
        { "", "" }, // an empty name stays empty: "No Log File to View." and Reset Log's no-op
    };
    for (const Case& c : cases)
        EXPECT_EQ(desktop.dataFile(c.name), c.expected) << c.name.toStdString();
}

// The files are added from the last place searched to the first, so each new one has to win over
// those already there.
TEST_F(FileLocationsTest, ACueIsLookedForInTheCurrentDirectoryThenTheUsersThenTheInstalledFolder)
{
    const FileLocations desktop = installed();
    const FileLocations usb = ownFolder();
    ASSERT_TRUE(QDir().mkpath(root + "/home/data/trivolo"));
    EXPECT_EQ(desktop.cueFile("qroar.wav"), "");

    write("prefix/share/trivolo/qroar.wav", "RIFF");
    EXPECT_EQ(desktop.cueFile("qroar.wav"), root + "/prefix/share/trivolo/qroar.wav");
    EXPECT_EQ(usb.cueFile("qroar.wav"), "") << "from a folder of its own only the current directory counts";

    write("home/data/trivolo/qroar.wav", "RIFF");
    EXPECT_EQ(desktop.cueFile("qroar.wav"), root + "/home/data/trivolo/qroar.wav");

    write("cwd/qroar.wav", "RIFF");
    // A hit in the current directory comes back as the bare name, while the other folders give a
    // full path.
    EXPECT_EQ(desktop.cueFile("qroar.wav"), "qroar.wav");
    EXPECT_EQ(usb.cueFile("qroar.wav"), "qroar.wav");

    // A hidden file is no cue file, in any folder.
    write("prefix/share/trivolo/.qend.wav", "RIFF");
    EXPECT_EQ(desktop.cueFile(".qend.wav"), "");
}

// XDG_CONFIG_DIRS lists etc1 before etc2. At first only etc2 has a file, so the search must go
// past etc1; once etc1 has one too, it wins by its place in the list.
TEST_F(FileLocationsTest, TheFirstSystemFolderWithASettingsFileGivesTheStartingValues)
{
    EXPECT_EQ(installed().startingSettingsFile(), "");
    write("etc2/trivolo/trivolo.ini", "[quiz]\n");
    EXPECT_EQ(installed().startingSettingsFile(), root + "/etc2/trivolo/trivolo.ini");
    ASSERT_TRUE(QDir().mkpath(root + "/etc1/trivolo"));
    write("etc1/trivolo/trivolo.ini", "[quiz]\n");
    EXPECT_EQ(installed().startingSettingsFile(), root + "/etc1/trivolo/trivolo.ini");
    // The user's own folder is no starting point, and a folder of its own has none.
    environment->set("XDG_CONFIG_DIRS", QFile::encodeName(root + "/home/config"));
    ASSERT_TRUE(QDir().mkpath(root + "/home/config/trivolo"));
    write("home/config/trivolo/trivolo.ini", "[quiz]\n");
    // home/config is now the only folder in the system list and is also XDG_CONFIG_HOME, so its
    // trivolo.ini exists but is not offered.
    EXPECT_EQ(installed().startingSettingsFile(), "");
    EXPECT_EQ(ownFolder().startingSettingsFile(), "");
}

TEST_F(FileLocationsTest, TheFirstRunGivesTheUserAnEditableCopyOfTheSampleBankOnce)
{
    const QString copy = root + "/home/data/trivolo/quizqst.txt";
    // The installed sample loses its owner write bit here. A copy that took over the permissions
    // of its source would be read-only too, and the user could not edit it.
    ASSERT_TRUE(QFile::setPermissions(root + "/prefix/share/trivolo/quizqst.txt", QFile::ReadOwner | QFile::ReadOther));
    EXPECT_TRUE(installed().prepareUserDataFolder());
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "Q::Sample?\nA::Yes::No\n");
    EXPECT_TRUE(QFile::permissions(copy) & QFile::WriteOwner);

    // A bank the user has taken away stays away.
    ASSERT_TRUE(QFile::remove(copy));
    // The second call still succeeds, but the sample being absent is not enough to make it copy
    // again.
    EXPECT_TRUE(installed().prepareUserDataFolder());
    EXPECT_FALSE(QFile::exists(copy));

    // From a folder of its own nothing is made.
    environment->set("XDG_DATA_HOME", QFile::encodeName(root + "/home/other"));
    // True means nothing went wrong, not that a folder was made.
    EXPECT_TRUE(ownFolder().prepareUserDataFolder());
    EXPECT_FALSE(QFile::exists(root + "/home/other"));
}

TEST_F(FileLocationsTest, PathsUnderTheHomeFolderAreShownFromTilde)
{
    const QString home = QDir::homePath();
    EXPECT_EQ(FileLocations::displayPath(home + "/.config/trivolo/trivolo.ini"), "~/.config/trivolo/trivolo.ini");
    // Only a whole folder name counts as home. With a home of /home/a, the path /home/ax/file
    // starts with the same letters but lies outside it and stays as it is.
    EXPECT_EQ(FileLocations::displayPath(home + "x/file"), home + "x/file");
    EXPECT_EQ(FileLocations::displayPath("/usr/share/trivolo"), "/usr/share/trivolo");
}

} // namespace
