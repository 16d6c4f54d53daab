// The rules that turn the settings file's window values and paths into ones
// the program can use.
#include "settings/WindowPlacement.h"

#include "settings/IniFile.h"
#include "settings/SettingsRules.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QSize kDesign(558, 464);
const QRect kScreen(0, 0, 1280, 800);

// The window the rules give for the four values as the file holds them.
QRect windowFor(const QByteArray& values, const QRect& screen = kScreen)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("trivolo.ini");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[quiz]\n" + values);
    file.close();
    IniFile ini(path);
    return usableWindowGeometry(readStoredWindowPlace(ini), kDesign, screen);
}

QByteArray values(const char* top, const char* left, const char* width, const char* height)
{
    return QByteArray("window_top_posn=") + top + "\nwindow_left_posn=" + left + "\nwindow_Width=" + width
        + "\nwindow_Height=" + height + "\n";
}

TEST(WindowPlacement, StoredSizesAndPlacesGiveAWindowOnTheScreen)
{
    const struct {
        QByteArray stored;
        QRect window;
    } cases[] = {
        // As stored when usable, partly past an edge included.
        { values("100", "100", "558", "464"), QRect(100, 100, 558, 464) },
        { values("-30", "-20", "600", "500"), QRect(-20, -30, 600, 500) },
        // Sizes of 0, negative, 32768 and above (low 16 bits negative) and a
        // few pixels: half the design size.
        { values("100", "100", "0", "0"), QRect(100, 100, 279, 232) },
        { values("100", "100", "-1", "-1"), QRect(100, 100, 279, 232) },
        { values("100", "100", "32768", "32768"), QRect(100, 100, 279, 232) },
        { values("100", "100", "3", "1"), QRect(100, 100, 279, 232) },
        // Larger than the screen: as large as the screen (70000 is 4464).
        { values("0", "0", "70000", "70000"), QRect(0, 0, 1280, 800) },
        { values("0", "0", "32767", "900"), QRect(0, 0, 1280, 800) },
        // Places far off: moved until 100 pixels show.
        { values("32767", "32767", "558", "464"), QRect(1180, 700, 558, 464) },
        { values("-32768", "-32768", "558", "464"), QRect(-458, -364, 558, 464) },
        { values("32768", "65636", "558", "464"), QRect(100, -364, 558, 464) },
        // What a hand-edited file may hold instead of numbers: the defaults.
        { QByteArray("window_top_posn=x\nwindow_Width=wide\nwindow_Height=\n"), QRect(100, 100, 558, 464) },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.stored.toStdString());
        EXPECT_EQ(windowFor(row.stored), row.window);
    }
}

TEST(WindowPlacement, ASecondScreenLeftOfTheFirstKeepsNegativePlacesAndNoScreenKeepsThePlace)
{
    const QRect twoScreens(-1920, 0, 3200, 1080);
    EXPECT_EQ(windowFor(values("200", "-1500", "800", "600"), twoScreens), QRect(-1500, 200, 800, 600));
    EXPECT_EQ(windowFor(values("-5000", "-5000", "0", "40000"), QRect()), QRect(-5000, -5000, 279, 232));
}

TEST(StoredPaths, APathTooLongToUseIsReportedAndKeptInTheFileNeverCut)
{
    const QString log = QStringLiteral("/srv/") + QString(300, u'l') + QStringLiteral("/trivolo.log");
    const StoredPath tooLong = storedPath(log, "Quiz_Results_Log_File_Name_Edit", "trivolo.log", "/home/a/trivolo.ini");
    EXPECT_EQ(tooLong.path, "trivolo.log");
    EXPECT_TRUE(tooLong.problem.startsWith("The setting Quiz_Results_Log_File_Name_Edit in /home/a/trivolo.ini "
                                           "holds a path of 317 characters"))
        << tooLong.problem.toStdString();
    // Saved back only once the user chose another file.
    EXPECT_TRUE(keepsStoredPath(log, "trivolo.log", "trivolo.log"));
    EXPECT_FALSE(keepsStoredPath(log, "/srv/new.log", "trivolo.log"));

    const QString longest(255, u'p');
    EXPECT_EQ(storedPath(longest, "k", "d", "f").path, longest);
    EXPECT_EQ(storedPath(longest, "k", "d", "f").problem, "");
    EXPECT_FALSE(keepsStoredPath(longest, "d", "d"));
    EXPECT_EQ(storedPath(std::nullopt, "k", "d", "f").path, "d");
}

} // namespace
