#include "settings/AdminConfig.h"

#include "settings/SettingsFile.h"
#include "support/ScopedEnvironment.h"
#include "util/FileLocations.h"
#include "util/FileUtils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// The administrator's configuration: its restrictions and fixed entries as
// read, and the settings load and save of an installed program whose
// administrator put a trivolo/trivolo.ini in a system configuration folder.

namespace {

using Action = AdminConfig::Action;

AdminConfig parsed(const QByteArray& contents)
{
    return AdminConfig::fromContents(contents, QStringLiteral("/etc/xdg/trivolo/trivolo.ini"));
}

TEST(AdminConfigTest, EachRestrictionKeyTurnsItsActionOffAndNothingElse)
{
    const struct {
        Action action;
        const char* key;
    } cases[] = { { Action::Settings, "settings" }, { Action::ResetLog, "reset_log" },
        { Action::ChooseBank, "choose_bank" }, { Action::Results, "results" }, { Action::EditBank, "edit_bank" },
        { Action::ExitDuringQuiz, "exit_during_quiz" } };
    for (const auto& c : cases) {
        const AdminConfig admin = parsed(QByteArray("[Action Restrictions]\n") + c.key + "=false\n");
        EXPECT_EQ(AdminConfig::actionKey(c.action), QLatin1String(c.key));
        for (const Action other : AdminConfig::allActions())
            EXPECT_EQ(admin.allows(other), other != c.action)
                << c.key << " / " << AdminConfig::actionKey(other).toStdString();
        EXPECT_EQ(admin.restrictionReason(c.action),
            QStringLiteral("Turned off by the administrator (/etc/xdg/trivolo/trivolo.ini)."));
        EXPECT_TRUE(admin.managesSettings(QStringLiteral("quiz")));
    }
}

TEST(AdminConfigTest, OnlyAFalseValueRestricts)
{
    const AdminConfig admin = parsed("; the room\n"
                                     "[action restrictions]\n"
                                     "SETTINGS = 0\n"
                                     "reset_log=No\n"
                                     "choose_bank=off\n"
                                     "results=true\n"
                                     "edit_bank=maybe\n"
                                     "[other]\n"
                                     "exit_during_quiz=false\n");
    EXPECT_FALSE(admin.allows(Action::Settings)) << "names match in any case, blanks around them do not count";
    EXPECT_FALSE(admin.allows(Action::ResetLog));
    EXPECT_FALSE(admin.allows(Action::ChooseBank));
    EXPECT_TRUE(admin.allows(Action::Results));
    EXPECT_TRUE(admin.allows(Action::EditBank)) << "a value that is no switch changes nothing";
    EXPECT_TRUE(admin.allows(Action::ExitDuringQuiz)) << "the key of another group";
    EXPECT_TRUE(admin.restrictionReason(Action::Results).isEmpty());

    const AdminConfig none;
    EXPECT_FALSE(none.exists());
    for (const Action action : AdminConfig::allActions())
        EXPECT_TRUE(none.allows(action));
    EXPECT_FALSE(none.managesSettings(QStringLiteral("quiz")));
    EXPECT_FALSE(none.startsFullScreen());
}

TEST(AdminConfigTest, EntriesAreFixedByTheirMarkOrTheirGroupsAndOtherGroupsReadAsTheyAre)
{
    const AdminConfig admin = parsed("[quiz]\n"
                                     "Number_Questions_To_Ask_SpinEdit[$i]=7\n"
                                     "Default_Time_Allowed_SpinEdit=20\n"
                                     "[locked][$i]\n"
                                     "a=1\n"
                                     "[window]\n"
                                     "full_screen=true\n"
                                     "[results]\n"
                                     "database=postgresql://room\n");
    const QString quiz = QStringLiteral("quiz");
    EXPECT_EQ(admin.immutableValue(quiz, QStringLiteral("number_questions_to_ask_spinedit")),
        std::optional<QString>(QStringLiteral("7")));
    EXPECT_FALSE(admin.isImmutable(quiz, QStringLiteral("Default_Time_Allowed_SpinEdit")))
        << "a starting value the user may change";
    EXPECT_EQ(admin.value(quiz, QStringLiteral("Default_Time_Allowed_SpinEdit")), QStringLiteral("20"));
    EXPECT_TRUE(admin.managesSettings(quiz));

    const QString locked = QStringLiteral("locked");
    EXPECT_EQ(admin.immutableValue(locked, QStringLiteral("a")), std::optional<QString>(QStringLiteral("1")));
    const auto absent = admin.immutableValue(locked, QStringLiteral("b"));
    ASSERT_TRUE(absent.has_value()) << "a fixed group fixes the keys it leaves out";
    EXPECT_FALSE(absent->has_value()) << "at the program's default";
    EXPECT_FALSE(admin.managesSettings(QStringLiteral("window")));

    EXPECT_TRUE(admin.startsFullScreen());
    EXPECT_EQ(admin.value(QStringLiteral("Results"), QStringLiteral("database")), QStringLiteral("postgresql://room"));
    EXPECT_EQ(admin.keys(QStringLiteral("quiz")),
        QStringList(
            { QStringLiteral("Number_Questions_To_Ask_SpinEdit"), QStringLiteral("Default_Time_Allowed_SpinEdit") }));
}

// An installed program (prefix/bin/trivolo beside prefix/share/trivolo) with
// the user's and the system's folders in the test's own folder.
class AdminSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        root = folder.path();
        for (const char* sub : { "prefix/bin", "prefix/share/trivolo", "config/trivolo", "data", "etc/trivolo", "usb" })
            ASSERT_TRUE(QDir().mkpath(root + "/" + sub));
        environment.set("XDG_CONFIG_HOME", QFile::encodeName(root + "/config"));
        environment.set("XDG_DATA_HOME", QFile::encodeName(root + "/data"));
        environment.set("XDG_CONFIG_DIRS", QFile::encodeName(root + "/etc"));
        setProgramPathForTesting(root + "/prefix/bin/trivolo");
        ASSERT_TRUE(FileLocations::current().installed());
    }
    void TearDown() override { setProgramPathForTesting({}); }

    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(root + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray contents(const QString& name) const
    {
        QFile file(root + "/" + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir folder;
    QString root;
    ScopedEnvironment environment;
};

TEST_F(AdminSettingsTest, TheUsersFileCannotLiftARestriction)
{
    write("etc/trivolo/trivolo.ini", "[Action Restrictions]\nsettings=false\nresults=false\n");
    write("config/trivolo/trivolo.ini", "[Action Restrictions]\nsettings=true\nreset_log=false\n");
    const AdminConfig admin = AdminConfig::current();
    EXPECT_EQ(admin.fileName(), root + "/etc/trivolo/trivolo.ini");
    EXPECT_FALSE(admin.allows(Action::Settings));
    EXPECT_FALSE(admin.allows(Action::Results));
    EXPECT_TRUE(admin.allows(Action::ResetLog)) << "restrictions come from the administrator's file only";
}

TEST_F(AdminSettingsTest, AFixedValueOverridesTheUsersFileWhichASaveLeavesAsItIs)
{
    write("etc/trivolo/trivolo.ini",
        "[quiz]\n"
        "Number_Questions_To_Ask_SpinEdit[$i]=7\n"
        "Quiz_Results_Log_File_Name_Edit[$i]=/srv/room/trivolo.log\n"
        "Play_Sounds_CheckBox[$i]=0\n"
        "Default_Time_Allowed_SpinEdit=20\n");
    const QByteArray own = "[quiz]\n"
                           "Number_Questions_To_Ask_SpinEdit=12\n"
                           "Quiz_Results_Log_File_Name_Edit=mine.log\n"
                           "Default_Time_Allowed_SpinEdit=8\n";
    write("config/trivolo/trivolo.ini", own);

    StoredSettings stored = loadSettingsFile();
    EXPECT_EQ(stored.values.numberToAsk, 7);
    EXPECT_EQ(stored.values.resultsLogFile, "/srv/room/trivolo.log");
    EXPECT_FALSE(stored.values.playSounds);
    EXPECT_EQ(stored.values.defaultTimeAllowed, 8) << "a value that is not fixed is the user's";
    EXPECT_EQ(stored.locked,
        QList<QuizSettings::Field>({ QuizSettings::Field::ResultsLogFile, QuizSettings::Field::NumberToAsk,
            QuizSettings::Field::PlaySounds }));

    // The settings object keeps a locked value whatever is set on it.
    QuizSettings settings;
    settings.setValues(stored.values);
    settings.setLockedFields(stored.locked);
    settings.setNumberToAsk(3);
    settings.setResultsLogFile(QStringLiteral("elsewhere.log"));
    settings.setPlaySounds(true);
    settings.setDefaultTimeAllowed(9);
    EXPECT_EQ(settings.numberToAsk(), 7);
    EXPECT_EQ(settings.resultsLogFile(), "/srv/room/trivolo.log");
    EXPECT_FALSE(settings.playSounds());
    EXPECT_EQ(settings.defaultTimeAllowed(), 9);
    EXPECT_TRUE(settings.isLocked(QuizSettings::Field::NumberToAsk));
    EXPECT_FALSE(settings.isLocked(QuizSettings::Field::DefaultTimeAllowed));

    // A value forced into the object (stored values handed to a save) is
    // still not written over the user's line.
    QuizSettings::Values values = settings.values();
    values.numberToAsk = 3;
    saveSettingsFile(std::nullopt, values);
    const QByteArray saved = contents("config/trivolo/trivolo.ini");
    EXPECT_TRUE(saved.contains("Number_Questions_To_Ask_SpinEdit=12\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("Quiz_Results_Log_File_Name_Edit=mine.log\n"));
    EXPECT_TRUE(saved.contains("Default_Time_Allowed_SpinEdit=9\n"));
    EXPECT_FALSE(saved.contains("Play_Sounds_CheckBox"));
}

TEST_F(AdminSettingsTest, AFixedGroupHoldsEveryValueAtTheAdministratorsOrTheDefault)
{
    write("etc/trivolo/trivolo.ini", "[quiz][$i]\nNumber_Questions_To_Ask_SpinEdit=7\n");
    write("config/trivolo/trivolo.ini",
        "[quiz]\nNumber_Questions_To_Ask_SpinEdit=12\nDefault_Time_Allowed_SpinEdit=8\nwindow_Width=900\n");
    const StoredSettings stored = loadSettingsFile();
    EXPECT_EQ(stored.values.numberToAsk, 7);
    EXPECT_EQ(stored.values.defaultTimeAllowed, 5) << "left out by the administrator: the default, fixed";
    EXPECT_FALSE(stored.window.width) << "the window's place too";
    EXPECT_EQ(stored.locked.size(), 10) << "every value the file holds, the answers file's switch too";
}

TEST_F(AdminSettingsTest, FromAFolderOfItsOwnTheAdministratorsFileLiesBesideTheProgram)
{
    setProgramPathForTesting(root + "/usb/trivolo");
    write("usb/trivolo-admin.ini",
        "[Action Restrictions]\nresults=false\n[quiz]\nNumber_To_Ask=1\n"
        "Number_Questions_To_Ask_SpinEdit[$i]=4\n");
    write("usb/trivolo.ini", "[quiz]\nNumber_Questions_To_Ask_SpinEdit=12\n");
    const AdminConfig admin = AdminConfig::current();
    EXPECT_EQ(admin.fileName(), root + "/usb/trivolo-admin.ini");
    EXPECT_FALSE(admin.allows(Action::Results));
    EXPECT_TRUE(admin.allows(Action::Settings));
    EXPECT_EQ(loadSettingsFile().values.numberToAsk, 4);

    // A managed machine's rules hold for a copy run from a folder of its
    // own too: the system folders' file comes first.
    write("etc/trivolo/trivolo.ini", "[Action Restrictions]\nsettings=false\n");
    EXPECT_EQ(AdminConfig::current().fileName(), root + "/etc/trivolo/trivolo.ini");
    EXPECT_FALSE(AdminConfig::current().allows(Action::Settings));
}

} // namespace
