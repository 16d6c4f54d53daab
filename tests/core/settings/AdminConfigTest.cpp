/*
 * Checks how administrators' files restrict actions and fix settings. The first tests hand bytes
 * to AdminConfig::fromContents or files to fromFile, alone or stacked by cascade, and ask for
 * permissions, values, reasons and problems. The fixture tests go the whole way: environment
 * folders and program path decide which files AdminConfig::current() finds, loadSettingsFile lays
 * them over the user's file, and QuizSettings and saveSettingsFile must respect the resulting
 * locks. That second half relies on process-wide state, the XDG variables and the program path, so
 * it must be set before current() is asked, and asked again after each change.
 */
#include "settings/AdminConfig.h"

#include "faults/FaultSupport.h"
#include "program/ProgramLanguage.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsTable.h"
#include "support/ScopedEnvironment.h"
#include "util/FileLocations.h"
#include "util/FileUtils.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// The administrator's configuration: its restrictions and fixed entries as
// read, and the settings load and save of an installed program whose
// administrator put a trivolo/trivolo.ini in a system configuration folder.

namespace {

using Action = AdminConfig::Action;

// The path is only a label here: the entries come from the argument, and the tests look for this
// name again in reasons and problems.
AdminConfig parsed(const QByteArray& contents)
{
    return AdminConfig::fromContents(contents, QStringLiteral("/etc/xdg/trivolo/trivolo.ini"));
}

TEST(AdminConfigTest, EachRestrictionKeyTurnsItsActionOffAndNothingElse)
{
    // One row for each restriction key. An action added to allActions() is compared as "other" in
    // every row by itself, but needs a row of its own to have its key and its own restriction
    // checked.
    const struct {
        Action action;
        const char* key;
    } cases[] = { { Action::Settings, "settings" }, { Action::ResetLog, "reset_log" },
        { Action::ChooseBank, "choose_bank" }, { Action::Results, "results" }, { Action::EditBank, "edit_bank" },
        { Action::ExitDuringQuiz, "exit_during_quiz" } };
    for (const auto& c : cases) {
        // The file holds a single restriction, so anything else found off below must have come
        // from that one line.
        const AdminConfig admin = parsed(QByteArray("[Action Restrictions]\n") + c.key + "=false\n");
        EXPECT_EQ(AdminConfig::actionKey(c.action), QLatin1String(c.key));
        // Both directions in one comparison: with results=false, allows(Results) must be false and
        // allows() must be true for each other action.
        for (const Action other : AdminConfig::allActions())
            EXPECT_EQ(admin.allows(other), other != c.action)
                << c.key << " / " << AdminConfig::actionKey(other).toStdString();
        EXPECT_EQ(admin.restrictionReason(c.action),
            QStringLiteral("Turned off by the administrator (/etc/xdg/trivolo/trivolo.ini)."));
        // A restriction alone is enough for the administrator to count as managing the settings,
        // even with no [quiz] entry in the file. The cascade test further down shows the other way
        // there, a fixed entry in the group.
        EXPECT_TRUE(admin.managesSettings(QStringLiteral("quiz")));
    }
}

TEST(AdminConfigTest, OnlyAFalseValueRestricts)
{
    // Three spellings of false are tried (0, No, off), with the group in lower case and SETTINGS
    // in upper case. The last line sits under [other], so exit_during_quiz=false there must not
    // reach the action of that name.
    const AdminConfig admin = parsed("; the room\n"
                                     "[action restrictions]\n"
                                     "SETTINGS = 0\n"
                                     "reset_log=No\n"
                                     "choose_bank=off\n"
                                     "results=true\n"
                                     "[other]\n"
                                     "exit_during_quiz=false\n");
    EXPECT_FALSE(admin.allows(Action::Settings)) << "names match in any case, blanks around them do not count";
    EXPECT_FALSE(admin.allows(Action::ResetLog));
    EXPECT_FALSE(admin.allows(Action::ChooseBank));
    EXPECT_TRUE(admin.allows(Action::Results));
    EXPECT_TRUE(admin.allows(Action::EditBank)) << "a restriction left out";
    EXPECT_TRUE(admin.allows(Action::ExitDuringQuiz)) << "the key of another group";
    EXPECT_TRUE(admin.restrictionReason(Action::Results).isEmpty());

    // A default-constructed AdminConfig stands for a machine without any administrator's file: it
    // does not exist, allows every action, manages nothing and asks for no full screen.
    const AdminConfig none;
    EXPECT_FALSE(none.exists());
    for (const Action action : AdminConfig::allActions())
        EXPECT_TRUE(none.allows(action));
    EXPECT_FALSE(none.managesSettings(QStringLiteral("quiz")));
    EXPECT_FALSE(none.startsFullScreen());
}

TEST(AdminConfigTest, EntriesAreFixedByTheirMarkOrTheirGroupsAndOtherGroupsReadAsTheyAre)
{
    // Covers the two ways to fix entries, [$i] after a key and [$i] after a group's name, beside
    // entries that are merely given. Nothing here restricts an action, so managesSettings()
    // further down depends on fixed entries alone.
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
    // immutableValue() answers in two layers. The outer optional says whether the entry is fixed
    // at all, the inner one whether the administrator gave it a value. The key is asked for in
    // lower case to show that lookup ignores case.
    EXPECT_EQ(admin.immutableValue(quiz, QStringLiteral("number_questions_to_ask_spinedit")),
        std::optional<QString>(QStringLiteral("7")));
    EXPECT_FALSE(admin.isImmutable(quiz, QStringLiteral("Default_Time_Allowed_SpinEdit")))
        << "a starting value the user may change";
    EXPECT_EQ(admin.value(quiz, QStringLiteral("Default_Time_Allowed_SpinEdit")), QStringLiteral("20"));
    EXPECT_TRUE(admin.managesSettings(quiz));

    const QString locked = QStringLiteral("locked");
    EXPECT_EQ(admin.immutableValue(locked, QStringLiteral("a")), std::optional<QString>(QStringLiteral("1")));
    // For [locked][$i] with only a=1, key b gives a filled outer optional around an empty inner
    // one: fixed, but with no value of the administrator's. An unfixed key would give an empty
    // outer optional instead.
    const auto absent = admin.immutableValue(locked, QStringLiteral("b"));
    ASSERT_TRUE(absent.has_value()) << "a fixed group fixes the keys it leaves out";
    EXPECT_FALSE(absent->has_value()) << "at the program's default";
    EXPECT_FALSE(admin.managesSettings(QStringLiteral("window")));

    EXPECT_TRUE(admin.startsFullScreen());
    // The group is written [results] in the file and asked for as Results, so group names match in
    // any case too.
    EXPECT_EQ(admin.value(QStringLiteral("Results"), QStringLiteral("database")), QStringLiteral("postgresql://room"));
    // Keys come back in the file's own spelling and order, without the [$i] mark, whatever the
    // case of the lookups before.
    EXPECT_EQ(admin.keys(QStringLiteral("quiz")),
        QStringList(
            { QStringLiteral("Number_Questions_To_Ask_SpinEdit"), QStringLiteral("Default_Time_Allowed_SpinEdit") }));
}

// Up to three files, the most important first: two system folders and the
// file beside a program run from a folder of its own.
const QString kRoomFile = QStringLiteral("/etc/room/trivolo/trivolo.ini");
const QString kSystemFile = QStringLiteral("/etc/xdg/trivolo/trivolo.ini");
const QString kBesideFile = QStringLiteral("/usb/trivolo-admin.ini");

// The order of the arguments is the order of importance, and cascade() relies on it. A file left
// empty still takes part under its name, so it is listed by fileNames() although it gives no
// entries.
AdminConfig cascaded(const QByteArray& room, const QByteArray& system, const QByteArray& beside = {})
{
    return AdminConfig::cascade({ AdminConfig::fromContents(room, kRoomFile),
        AdminConfig::fromContents(system, kSystemFile), AdminConfig::fromContents(beside, kBesideFile) });
}

TEST(AdminConfigTest, TheMostImportantFileGivesAnEntryAndAFixedOneCannotBeChangedBelowIt)
{
    // Each row asks two separate questions about quiz/k: whose value is used, and which file fixes
    // it. They can have different answers. With k=1 in the room file and k[$i]=2 in the system
    // file, the value is 1 from above, while the reason names the system file, because that is
    // where the fixing mark stands.
    const struct {
        const char* why;
        const char* room;
        const char* system;
        const char* beside;
        std::optional<QString> value; // of quiz/k; none: the program's default
        const QString* fixedBy; // nullptr: the user may change it
    } cases[] = {
        { "the more important file wins", "[quiz]\nk=1\n", "[quiz]\nk=2\n", "[quiz]\nk=3\n", "1", nullptr },
        { "a file without the entry leaves it to the next", "[other]\nk=1\n", "", "[quiz]\nk=3\n", "3", nullptr },
        { "fixed below, the value from above, fixed all the same", "[quiz]\nk=1\n", "[quiz]\nk[$i]=2\n", "", "1",
            &kSystemFile },
        { "the most important fixing file names it", "[quiz]\nk[$i]=1\n", "[quiz]\nk[$i]=2\n", "", "1", &kRoomFile },
        { "a fixed group holds what it leaves out at the default", "[quiz][$i]\nj=1\n", "[quiz]\nk=2\n", "",
            std::nullopt, &kRoomFile },
        { "a fixed file holds every group", "[$i]\n[other]\nx=1\n", "[quiz]\nk=2\n", "", std::nullopt, &kRoomFile },
        { "a group fixed in the middle stops the least important", "[quiz]\nj=1\n", "[quiz][$i]\nk=2\n",
            "[quiz]\nk=3\nm=4\n", "2", &kSystemFile },
        { "fixed in the least important file", "", "[quiz]\nk=2\n", "[quiz]\nk[$i]=3\n", "2", &kBesideFile },
    };
    const QString quiz = QStringLiteral("quiz");
    // Upper case on purpose: the files write k, so every row also checks that lookups across the
    // cascade ignore case.
    const QString k = QStringLiteral("K");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const AdminConfig admin = cascaded(c.room, c.system, c.beside);
        EXPECT_EQ(admin.value(quiz, k), c.value);
        EXPECT_EQ(admin.isImmutable(quiz, k), c.fixedBy != nullptr);
        // No row restricts an action, so here the administrator manages the settings exactly when
        // the entry is fixed. A starting value the user may change does not count.
        EXPECT_EQ(admin.managesSettings(quiz), c.fixedBy != nullptr);
        if (c.fixedBy) {
            // The double optional is needed. In the rows held at the default c.value is empty, and
            // compared directly it would mean "not fixed". Wrapped once more it means "fixed, with
            // no value", which is what immutableValue() must return for them.
            EXPECT_EQ(admin.immutableValue(quiz, k), std::optional<std::optional<QString>>(c.value));
            EXPECT_EQ(admin.immutableReason(quiz, k),
                QStringLiteral("Set by the administrator (%1); it cannot be changed here.").arg(*c.fixedBy));
        } else {
            EXPECT_EQ(admin.immutableValue(quiz, k), std::nullopt);
            EXPECT_TRUE(admin.immutableReason(quiz, k).isEmpty());
        }
    }

    // The keys of all files merge in order of importance, each once. The room file gives b, the
    // system file adds a, its B is the same key as b and keeps the first spelling, and the last
    // file adds c.
    const AdminConfig admin = cascaded("[quiz]\nb=1\n", "[quiz]\na=1\nB=2\n", "[quiz][$i]\nc=1\n");
    EXPECT_EQ(admin.fileNames(), QStringList({ kRoomFile, kSystemFile, kBesideFile }));
    EXPECT_EQ(admin.fileName(), kRoomFile);
    EXPECT_EQ(admin.keys(QStringLiteral("quiz")), QStringList({ "b", "a", "c" }));
    // Neither part is a file: one has an empty name, the other is default-constructed. A cascade
    // of nothing but such parts does not exist either.
    EXPECT_FALSE(AdminConfig::cascade({ AdminConfig::fromFile({}), AdminConfig() }).exists());
}

TEST(AdminConfigTest, RestrictionsCombineAndAMoreImportantFalseCannotBeTurnedBackOn)
{
    // Each row names the file expected to turn off settings and results, or nullptr where the
    // action stays allowed. Restrictions add up over the files, but for one key the most important
    // file that has it decides: true above false allows, false above true restricts. A fixed group
    // or a fixed file ends the matter for everything below it, also for keys it leaves out, so
    // results=false in the two lower files does nothing under a fixed restrictions group.
    const struct {
        const char* why;
        const char* room;
        const char* system;
        const char* beside;
        const QString* settingsOffBy; // nullptr: allowed
        const QString* resultsOffBy;
    } cases[] = {
        { "each file restricts", "[Action Restrictions]\nsettings=false\n", "[Action Restrictions]\nresults=false\n",
            "", &kRoomFile, &kSystemFile },
        { "a fixed false stays off", "[Action Restrictions]\nsettings[$i]=false\n",
            "[Action Restrictions]\nsettings=true\n", "[Action Restrictions][$i]\nsettings=true\n", &kRoomFile,
            nullptr },
        { "so does one not fixed, below it", "[Action Restrictions]\nsettings=false\n", "",
            "[Action Restrictions]\nsettings=true\nresults=false\n", &kRoomFile, &kBesideFile },
        { "a more important true allows it", "[Action Restrictions]\nsettings=true\n",
            "[Action Restrictions]\nsettings=false\n", "", nullptr, nullptr },
        { "a fixed group leaves the restrictions to its file", "[Action Restrictions][$i]\nsettings=false\n",
            "[Action Restrictions]\nresults=false\n", "[Action Restrictions]\nresults=false\n", &kRoomFile, nullptr },
        { "a fixed file too", "[$i]\n[quiz]\nk=1\n", "[Action Restrictions]\nsettings=false\nresults=false\n", "",
            nullptr, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const AdminConfig admin = cascaded(c.room, c.system, c.beside);
        // Both actions go through the same two checks, so a row also proves that a restriction on
        // one does not reach the other, and that an allowed action has an empty reason.
        for (const auto& [action, offBy] :
            { std::pair(Action::Settings, c.settingsOffBy), std::pair(Action::Results, c.resultsOffBy) }) {
            EXPECT_EQ(admin.allows(action), offBy == nullptr) << AdminConfig::actionKey(action).toStdString();
            EXPECT_EQ(admin.restrictionReason(action),
                offBy ? QStringLiteral("Turned off by the administrator (%1).").arg(*offBy) : QString());
        }
        // No row mentions reset_log, so it must stay allowed however the files combine.
        EXPECT_TRUE(admin.allows(Action::ResetLog));
    }
}

// Widens each byte to a 16-bit unit with a zero high byte, which is right for ASCII text only.
// With littleEndian, 'k' becomes 6B 00, otherwise 00 6B. The two bytes in front are the byte-order
// mark.
QByteArray utf16(const QByteArray& text, bool littleEndian)
{
    QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const char c : text) {
        const char pair[2] = { littleEndian ? c : '\0', littleEndian ? '\0' : c };
        // The length must be given, because one byte of each pair is zero and would end the text
        // if the array were taken as a C string.
        bytes.append(pair, 2);
    }
    return bytes;
}

// A file of the room as it reaches the program: each way of writing it that
// editors produce is read as written, and each that is not understood turns
// every action off and says which file, where and why.
TEST(AdminConfigTest, AFileIsReadAsWrittenOrTurnsEveryActionOffWithItsReason)
{
    // settings off, results on; k fixed at 1.
    const QByteArray room = "; the room\n[Action Restrictions]\nsettings=false\nresults=true\n[quiz]\nk[$i]=1\n";
    // The text opens with a comment, so a reader that did not end lines at a lone CR would take
    // the whole file for that one comment and lose settings=false without a word.
    QByteArray crOnly = room;
    crOnly.replace('\n', '\r');
    QByteArray crLf = room;
    crLf.replace("\n", "\r\n");
    // The padding is one comment line of 1,048,576 bytes on top of the valid text. Nothing but the
    // size gives a reason to refuse the file.
    const QByteArray overOneMegabyte = room + QByteArray("; ") + QByteArray(1024 * 1024, 'x') + "\n";
    const struct {
        const char* why;
        QByteArray contents;
        const char* reason; // empty: read as written; else a part of every action's reason
        std::optional<qsizetype> oddLine;
    } cases[] = {
        { "LF line ends", room, "", {} },
        { "a lone CR ends a line", crOnly, "", {} },
        { "CR LF line ends", crLf, "", {} },
        { "UTF-8 after its byte-order mark", "\xEF\xBB\xBF" + room, "", {} },
        { "UTF-16 little-endian after its mark", utf16(room, true), "", {} },
        { "UTF-16 big-endian after its mark", utf16(room, false), "", {} },
        { "UTF-16 without its mark", utf16(room, true).mid(2), "cannot be read (it is not text)", {} },
        { "over 1 MB", overOneMegabyte, "cannot be read (it is larger than 1 MB)", {} },
        { "a comment after a value", "[Action Restrictions]\nsettings=false ; no settings\n",
            "is not understood at line 2", 2 },
        { "[$i] after a group would swallow the keys below", "[quiz]\nk=2\n[$i]\nsettings=false\n",
            "is not understood at line 3", 3 },
        { "a key before any group", "\n# restrictions\nsettings=false\n[quiz]\nk=1\n", "is not understood at line 3",
            3 },
        { "a line of nothing known", "[Action Restrictions]\nsettings false\n", "is not understood at line 2", 2 },
        { "a group's name left open", "[quiz]\nk=1\n[Action Restrictions\n", "is not understood at line 3", 3 },
        { "a restriction that is not a switch", "[Action Restrictions]\nresults=true\nedit_bank=maybe\n",
            "is not understood at line 3", 3 },
        { "a restriction misspelt", "[Action Restrictions]\nedit_banks=false\n", "is not understood at line 2", 2 },
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("trivolo.ini");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        {
            // The inner block closes the file, and so flushes it, before fromFile() opens the same
            // path. Truncating matters because all rows share that path, and a short row may
            // follow the one over 1 MB.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(file.write(c.contents), c.contents.size());
        }
        const AdminConfig admin = AdminConfig::fromFile(path);
        ASSERT_TRUE(admin.exists());
        // Asked before the rows part ways: a refused file must count as managing the settings just
        // as one that was read, even where it has no [quiz] group.
        EXPECT_TRUE(admin.managesSettings(QStringLiteral("quiz")));
        // Rows read as written all carry the room text, so one set of expectations serves every
        // encoding and line end. The checks after the continue are for refused files only.
        if (*c.reason == '\0') {
            EXPECT_TRUE(admin.problems().isEmpty()) << admin.problems().join(u'\n').toStdString();
            EXPECT_FALSE(admin.allows(Action::Settings));
            EXPECT_EQ(admin.restrictionReason(Action::Settings),
                QStringLiteral("Turned off by the administrator (%1).").arg(path));
            EXPECT_TRUE(admin.allows(Action::Results));
            EXPECT_EQ(admin.immutableValue(QStringLiteral("quiz"), QStringLiteral("k")),
                std::optional<std::optional<QString>>(QStringLiteral("1")));
            continue;
        }
        // Every action must be off, also those a file expressly allows, such as results=true in
        // the row with edit_bank=maybe.
        for (const Action action : AdminConfig::allActions()) {
            EXPECT_FALSE(admin.allows(action)) << AdminConfig::actionKey(action).toStdString();
            const QString reason = admin.restrictionReason(action);
            EXPECT_TRUE(reason.contains(path)) << reason.toStdString();
            EXPECT_TRUE(reason.contains(QLatin1String(c.reason))) << reason.toStdString();
        }
        // One odd line makes one problem. This has to be an ASSERT, since constFirst() on the next
        // line needs a list that is not empty.
        ASSERT_EQ(admin.problems().size(), 1) << admin.problems().join(u'\n').toStdString();
        const QString problem = admin.problems().constFirst();
        EXPECT_TRUE(problem.startsWith(path)) << problem.toStdString();
        if (c.oddLine) {
            EXPECT_TRUE(problem.startsWith(QStringLiteral("%1, line %2, not understood: ").arg(path).arg(*c.oddLine)))
                << problem.toStdString();
        }
    }
}

TEST(AdminConfigTest, TheLinesUnderstoodStillCountBesideOnesThatAreNot)
{
    const AdminConfig admin = parsed("[quiz]\n"
                                     "k[$i]=1 # one\n"
                                     "j[$i]=/mnt/quiz/exam.txt\n"
                                     "[other]\n"
                                     "settings=false;kept\n"
                                     "[$i]\n"
                                     "m=2\n");
    EXPECT_EQ(admin.problems(),
        QStringList({ "/etc/xdg/trivolo/trivolo.ini, line 2, not understood: a comment after a value (a comment "
                      "takes a line of its own). Every restriction is on.",
            "/etc/xdg/trivolo/trivolo.ini, line 6, not understood: \"[$i]\" fixes the whole file only before its "
            "first group. Every restriction is on." }));
    EXPECT_FALSE(admin.isImmutable(QStringLiteral("quiz"), QStringLiteral("k"))) << "a refused line is not read";
    EXPECT_EQ(admin.immutableValue(QStringLiteral("quiz"), QStringLiteral("j")),
        std::optional<std::optional<QString>>(QStringLiteral("/mnt/quiz/exam.txt")));
    EXPECT_EQ(admin.value(QStringLiteral("other"), QStringLiteral("settings")), "false;kept")
        << "a ';' without a blank before it is part of the value";
    EXPECT_EQ(admin.value(QStringLiteral("other"), QStringLiteral("m")), "2")
        << "the keys under the refused line stay in their group";
}

TEST(AdminConfigTest, AFileTheUserCannotReadOrThatIsNoFileTurnsEveryActionOff)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Root reads any file: as root the reading runs as nobody, which can
    // reach the folder but not the file, as a candidate's account would.
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
    const QString path = folder.filePath("trivolo.ini");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Action Restrictions]\nsettings=false\n");
    }
    // Leaves the file to its owner alone. As the test creates it, the owner is root, and the
    // unprivileged account below may enter the folder but not open the file.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    if (!runningAsRoot())
        GTEST_SKIP() << "the file must belong to another user: run as root";
    // The findings come back as one string of three lines: the keys of the actions still allowed,
    // the reason for Results, and the problems. The comparison can then be made outside the
    // unprivileged run.
    const QString seen = asUnprivilegedUser([&] {
        const AdminConfig admin = AdminConfig::fromFile(path);
        QStringList allowed;
        for (const Action action : AdminConfig::allActions()) {
            if (admin.allows(action))
                allowed.append(AdminConfig::actionKey(action));
        }
        return QStringList(
            { allowed.join(u','), admin.restrictionReason(Action::Results), admin.problems().join(u'|') })
            .join(u'\n');
    });
    // The leading line break is the first of the three lines being empty, that is, no action
    // allowed. One arg() call fills both places marked %1.
    EXPECT_EQ(seen,
        QStringLiteral("\nTurned off: the administrator's file %1 cannot be read (File access denied).\n"
                       "%1 cannot be read: File access denied. Every restriction is on.")
            .arg(path));

    // A folder in the file's place is something that is there but cannot be read, so it restricts
    // everything. Only a path with nothing at it, as checked last, counts as no configuration.
    const AdminConfig folderInItsPlace = AdminConfig::fromFile(folder.path());
    EXPECT_FALSE(folderInItsPlace.allows(Action::Results));
    EXPECT_EQ(folderInItsPlace.restrictionReason(Action::Results),
        QStringLiteral("Turned off: the administrator's file %1 cannot be read (%1 is a folder, not a regular file).")
            .arg(folder.path()));
    EXPECT_FALSE(AdminConfig::fromFile(folder.filePath("none.ini")).exists()) << "no file is no configuration";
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
        // Has to follow the creation of the folders: the program counts as installed through
        // prefix/share/trivolo beside prefix/bin, which the last line of the set-up confirms. If
        // that fails, the test body does not run.
        setProgramPathForTesting(root + "/prefix/bin/trivolo");
        ASSERT_TRUE(FileLocations::current().installed());
    }
    // The program path outlives the fixture, so it is reset here; otherwise later tests would look
    // for files beside a program in a deleted folder.
    void TearDown() override { setProgramPathForTesting({}); }

    // Replaces the whole file and closes it on return, so a reader started next sees all of it.
    // The folder must exist already. A failed ASSERT ends only this helper and marks the test as
    // failed; the calling test goes on.
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(root + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A missing file gives a marker rather than an empty array, so it can be told from a file that
    // was saved empty.
    QByteArray contents(const QString& name) const
    {
        QFile file(root + "/" + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Members are destroyed in reverse order, so the environment goes before the temporary folder
    // is removed.
    QTemporaryDir folder;
    QString root;
    ScopedEnvironment environment;
};

TEST_F(AdminSettingsTest, TheUsersFileCannotLiftARestriction)
{
    // The user's file tries both directions, lifting settings=false and adding reset_log=false.
    // Neither may have an effect.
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

    StoredSettings stored = loadSettingsFile(AdminConfig::current());
    EXPECT_EQ(stored.values.numberToAsk, 7);
    EXPECT_EQ(stored.values.resultsLogFile, "/srv/room/trivolo.log");
    EXPECT_FALSE(stored.values.playSounds);
    EXPECT_EQ(stored.values.defaultTimeAllowed, 8) << "a value that is not fixed is the user's";
    // The expected order is not that of the administrator's file, which names the number of
    // questions first. The comparison is exact, so a change in the order of the locked fields
    // shows up here.
    EXPECT_EQ(stored.locked,
        QList<QuizSettings::Field>({ QuizSettings::Field::ResultsLogFile, QuizSettings::Field::NumberToAsk,
            QuizSettings::Field::PlaySounds }));

    // The settings object keeps a locked value whatever is set on it.
    QuizSettings settings;
    // The values go in before the locks, so the administrator's 7 is already in place when the
    // setters below try to change it.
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
    // The values handed over hold 3 for a fixed entry, yet the user's line must keep its 12,
    // neither the 3 nor the administrator's 7. The user's own choice is then still there if the
    // administrator lifts the lock. The entry that is not fixed goes from 8 to 9 as usual.
    saveSettingsFile(AdminConfig::current(), std::nullopt, values);
    const QByteArray saved = contents("config/trivolo/trivolo.ini");
    EXPECT_TRUE(saved.contains("Number_Questions_To_Ask_SpinEdit=12\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("Quiz_Results_Log_File_Name_Edit=mine.log\n"));
    EXPECT_TRUE(saved.contains("Default_Time_Allowed_SpinEdit=9\n"));
    // The user's file never had this key. Being fixed, it must not be added by the save either.
    EXPECT_FALSE(saved.contains("Play_Sounds_CheckBox"));
}

TEST_F(AdminSettingsTest, AFixedGroupHoldsEveryValueAtTheAdministratorsOrTheDefault)
{
    write("etc/trivolo/trivolo.ini", "[quiz][$i]\nNumber_Questions_To_Ask_SpinEdit=7\n");
    write("config/trivolo/trivolo.ini",
        "[quiz]\nNumber_Questions_To_Ask_SpinEdit=12\nDefault_Time_Allowed_SpinEdit=8\nwindow_Width=900\n");
    const StoredSettings stored = loadSettingsFile(AdminConfig::current());
    EXPECT_EQ(stored.values.numberToAsk, 7);
    EXPECT_EQ(stored.values.defaultTimeAllowed, 5) << "left out by the administrator: the default, fixed";
    EXPECT_FALSE(stored.window.width) << "the window's place too";
    // A plain count, so a new value kept in the settings file changes it and this number must
    // follow.
    EXPECT_EQ(stored.locked.size(), 10) << "every value the file holds, the answers file's switch too";
}

TEST_F(AdminSettingsTest, FromAFolderOfItsOwnTheAdministratorsFileLiesBesideTheProgram)
{
    // The usb folder has no share folder beside it, so the program runs from a folder of its own
    // and reads its files there: trivolo-admin.ini for the administrator, trivolo.ini for the
    // user.
    setProgramPathForTesting(root + "/usb/trivolo");
    write("usb/trivolo-admin.ini",
        "[Action Restrictions]\nresults=false\n[quiz]\nNumber_To_Ask=1\n"
        "Number_Questions_To_Ask_SpinEdit[$i]=4\n");
    write("usb/trivolo.ini", "[quiz]\nNumber_Questions_To_Ask_SpinEdit=12\n");
    const AdminConfig admin = AdminConfig::current();
    EXPECT_EQ(admin.fileName(), root + "/usb/trivolo-admin.ini");
    EXPECT_FALSE(admin.allows(Action::Results));
    EXPECT_TRUE(admin.allows(Action::Settings));
    EXPECT_EQ(loadSettingsFile(AdminConfig::current()).values.numberToAsk, 4);

    // A managed machine's rules hold for a copy run from a folder of its
    // own too: the system folders' file comes first.
    write("etc/trivolo/trivolo.ini",
        "[Action Restrictions]\nsettings=false\n[quiz]\nNumber_Questions_To_Ask_SpinEdit=9\n");
    // Now both files take part, and the value and the lock come from different ones. The system
    // file gives 9 without fixing it, the file beside fixes the entry with 4. The result is 9, and
    // the user's 12 does not count.
    write("usb/trivolo-admin.ini",
        "[Action Restrictions]\nresults=false\nsettings=true\n[quiz]\nNumber_Questions_To_Ask_SpinEdit[$i]=4\n");
    const AdminConfig managed = AdminConfig::current();
    EXPECT_EQ(managed.fileNames(), QStringList({ root + "/etc/trivolo/trivolo.ini", root + "/usb/trivolo-admin.ini" }));
    EXPECT_FALSE(managed.allows(Action::Settings)) << "the file beside the program cannot lift it";
    EXPECT_FALSE(managed.allows(Action::Results)) << "it counts below the system's";
    EXPECT_EQ(loadSettingsFile(AdminConfig::current()).values.numberToAsk, 9)
        << "the system's value, fixed by the file beside";

    // Installed, the file beside the program is no administrator's.
    setProgramPathForTesting(root + "/prefix/bin/trivolo");
    write("prefix/bin/trivolo-admin.ini", "[Action Restrictions]\nreset_log=false\n");
    EXPECT_EQ(AdminConfig::current().fileNames(), QStringList({ root + "/etc/trivolo/trivolo.ini" }));
}

TEST_F(AdminSettingsTest, EverySystemFoldersFileIsReadTheFirstListedTheMostImportant)
{
    for (const char* sub : { "room/trivolo", "etc/trivolo", "empty" })
        ASSERT_TRUE(QDir().mkpath(root + "/" + sub));
    // Four entries that lead to two files: "empty" has no trivolo folder and adds none, and the
    // second mention of "room" is dropped, so room keeps its first place.
    environment.set(
        "XDG_CONFIG_DIRS", QFile::encodeName(root + "/room:" + root + "/empty:" + root + "/etc:" + root + "/room"));
    write("room/trivolo/trivolo.ini",
        "[Action Restrictions]\nsettings[$i]=false\n[quiz]\nDefault_Time_Allowed_SpinEdit=20\n");
    write("etc/trivolo/trivolo.ini",
        "[Action Restrictions]\nsettings=true\nresults=false\n"
        "[quiz]\nDefault_Time_Allowed_SpinEdit[$i]=30\nNumber_Questions_To_Ask_SpinEdit[$i]=7\n");
    write(
        "config/trivolo/trivolo.ini", "[quiz]\nNumber_Questions_To_Ask_SpinEdit=12\nDefault_Time_Allowed_SpinEdit=8\n");
    const AdminConfig admin = AdminConfig::current();
    EXPECT_EQ(admin.fileNames(), QStringList({ root + "/room/trivolo/trivolo.ini", root + "/etc/trivolo/trivolo.ini" }))
        << "each folder once, in its order";
    EXPECT_FALSE(admin.allows(Action::Settings));
    EXPECT_FALSE(admin.allows(Action::Results)) << "the less important file's restriction counts";
    const StoredSettings stored = loadSettingsFile(AdminConfig::current());
    // The user's 12 gives way to the 7 fixed in etc. The allowed time is 20 from room, not the
    // fixed 30 from etc nor the user's 8: the upper file's value wins, and the mark below it locks
    // it.
    EXPECT_EQ(stored.values.numberToAsk, 7) << "fixed by the less important file, not the user's";
    EXPECT_EQ(stored.values.defaultTimeAllowed, 20) << "the more important file's value, fixed below it";
    EXPECT_EQ(SettingsTable::lockReason(admin, QuizSettings::Field::NumberToAsk),
        "Set by the administrator (" + root + "/etc/trivolo/trivolo.ini); it cannot be changed here.");
    EXPECT_TRUE(SettingsTable::lockReason(admin, QuizSettings::Field::PlaySounds).isEmpty());
}

TEST_F(AdminSettingsTest, ANewUserStartsFromTheValuesOfEverySystemFoldersFile)
{
    ASSERT_TRUE(QDir().mkpath(root + "/room/trivolo"));
    environment.set("XDG_CONFIG_DIRS", QFile::encodeName(root + "/room:" + root + "/etc"));
    write("room/trivolo/trivolo.ini", "[quiz]\nDefault_Time_Allowed_SpinEdit=20\n");
    write("etc/trivolo/trivolo.ini",
        "[quiz]\nDefault_Time_Allowed_SpinEdit=30\nNumber_Questions_To_Ask_SpinEdit=7\nLanguage_Option=de\n");
    // Only the folder for the user's file exists so far, not the file, and that is what makes the
    // administrators' unfixed values count.
    StoredSettings stored = loadSettingsFile(AdminConfig::current());
    EXPECT_EQ(stored.values.defaultTimeAllowed, 20) << "the more important file's";
    EXPECT_EQ(stored.values.numberToAsk, 7) << "the less important file's, where the other has none";
    EXPECT_EQ(stored.values.defaultWeighting, 1) << "neither has it: the default";
    EXPECT_TRUE(stored.locked.isEmpty()) << "starting values, the user's to change";
    EXPECT_EQ(storedLanguage(AdminConfig::current()), "de");

    // Once the user has a file, its values count, and the administrators'
    // only where fixed.
    write("config/trivolo/trivolo.ini", "[quiz]\nDefault_Time_Allowed_SpinEdit=8\n");
    stored = loadSettingsFile(AdminConfig::current());
    EXPECT_EQ(stored.values.defaultTimeAllowed, 8);
    // Back to the default 5, although the etc file still says 7. Starting values are not mixed
    // into a user's file that lacks the key.
    EXPECT_EQ(stored.values.numberToAsk, 5);
    EXPECT_EQ(storedLanguage(AdminConfig::current()), "");
}

} // namespace

TEST_F(AdminSettingsTest, NoVariableOfTheUsersTakesTheAdministratorsFileOutOfTheCascade)
{
    write("etc/trivolo/trivolo.ini", "[Action Restrictions]\nsettings=false\n");
    // The user's own folder named as the administrator's: still a system
    // folder, read as the administrator's.
    environment.set("XDG_CONFIG_HOME", QFile::encodeName(root + "/etc"));
    EXPECT_EQ(AdminConfig::current().fileNames(), QStringList({ root + "/etc/trivolo/trivolo.ini" }));
    EXPECT_FALSE(AdminConfig::current().allows(Action::Settings));
    // A relative folder in XDG_CONFIG_DIRS is none, as the desktops read it.
    environment.set("XDG_CONFIG_DIRS", QFile::encodeName("etc:" + root + "/etc"));
    EXPECT_EQ(AdminConfig::current().fileNames(), QStringList({ root + "/etc/trivolo/trivolo.ini" }));
    // A link to nowhere in the administrator's place is a file that cannot
    // be read, not a machine without one.
    ASSERT_TRUE(QFile::remove(root + "/etc/trivolo/trivolo.ini"));
    // The link takes the name of the administrator's file and points to gone.ini, which does not
    // exist. Opening it fails, but the name is there, and that must turn the actions off.
    ASSERT_TRUE(QFile::link(root + "/gone.ini", root + "/etc/trivolo/trivolo.ini"));
    EXPECT_FALSE(AdminConfig::current().allows(Action::Settings));
    EXPECT_FALSE(AdminConfig::current().allows(Action::Results));

    // A trivolo folder closed to the user: its file may be there.
    ASSERT_TRUE(QFile::remove(root + "/etc/trivolo/trivolo.ini"));
    // The link had to be removed first. Writing through it would have created gone.ini and left
    // the link in place.
    write("etc/trivolo/trivolo.ini", "[Action Restrictions]\nsettings=false\n");
    if (runningAsRoot()) {
        // The unprivileged account must be able to pass through both outer folders, so that only
        // the closed trivolo folder stands in its way.
        for (const QString& open : { root, root + "/etc" })
            ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(root + "/etc/trivolo").constData(), 0700), 0);
        // The answer is packed into one string, where the leading 0 is allows() as a number. The
        // reason must name the file although the account cannot even look whether it is there.
        EXPECT_EQ(asUnprivilegedUser([] {
            const AdminConfig admin = AdminConfig::current();
            return QString::number(admin.allows(Action::Results)) + u' ' + admin.restrictionReason(Action::Results);
        }).toStdString(),
            ("0 Turned off: the administrator's file " + root
                + "/etc/trivolo/trivolo.ini cannot be read (File access denied).")
                .toStdString());
        ASSERT_EQ(::chmod(QFile::encodeName(root + "/etc/trivolo").constData(), 0755), 0);
    }
    ASSERT_TRUE(QFile::remove(root + "/etc/trivolo/trivolo.ini"));
    EXPECT_FALSE(AdminConfig::current().exists()) << "an empty trivolo folder holds no configuration";

    // XDG_CONFIG_DIRS set to a folder of the candidate's, whose file would
    // keep the restrictions to itself: the machine's own folder is read
    // all the same, and first.
    ASSERT_TRUE(QDir().mkpath(root + "/machine/trivolo") && QDir().mkpath(root + "/mine/trivolo"));
    // Up to here the built-in folder was left alone. The test folder now plays its part, so the
    // order between it and XDG_CONFIG_DIRS can be checked without touching the machine's real one.
    setBuiltInConfigFolderForTesting(root + "/machine");
    // Undoes the setting however the test ends, also when an ASSERT returns early. TearDown resets
    // the program path only. The guard needs a name: a temporary would run at once.
    const auto machineAgain = qScopeGuard([] { setBuiltInConfigFolderForTesting({}); });
    write("machine/trivolo/trivolo.ini", "[Action Restrictions]\nsettings=false\n");
    // The fixed group would keep the restrictions to this file if it came first, and so allow the
    // settings. With the machine's folder read before it, settings=false holds.
    write("mine/trivolo/trivolo.ini", "[Action Restrictions][$i]\nsettings=true\n");
    environment.set("XDG_CONFIG_DIRS", QFile::encodeName(root + "/mine"));
    EXPECT_EQ(AdminConfig::current().fileNames(),
        QStringList({ root + "/machine/trivolo/trivolo.ini", root + "/mine/trivolo/trivolo.ini" }));
    EXPECT_FALSE(AdminConfig::current().allows(Action::Settings));
    // Here the machine's folder is listed after "mine". It is then neither read twice nor moved to
    // the front.
    environment.set("XDG_CONFIG_DIRS", QFile::encodeName(root + "/mine:" + root + "/machine"));
    EXPECT_EQ(AdminConfig::current().fileNames(),
        QStringList({ root + "/mine/trivolo/trivolo.ini", root + "/machine/trivolo/trivolo.ini" }))
        << "listed, it takes its place in the list";
}

TEST_F(AdminSettingsTest, TheAdministratorsFixedLanguageWinsOverTheCommandLine)
{
    write("config/trivolo/trivolo.ini", "[quiz]\nLanguage_Option=es\n");
    write("etc/trivolo/trivolo.ini", "[quiz]\nLanguage_Option=de\n");
    QString refusal;
    EXPECT_EQ(usableLanguageOption("fr", AdminConfig::current(), &refusal), "fr") << "a starting value fixes nothing";
    EXPECT_TRUE(refusal.isEmpty());

    // The same entry as before, now marked as fixed. The mark alone turns the answer around: fr
    // from the command line is no longer used, and the user's es does not count either, which
    // leaves de as the only candidate.
    write("etc/trivolo/trivolo.ini", "[quiz]\nLanguage_Option[$i]=de\n");
    const QString usable = usableLanguageOption("fr", AdminConfig::current(), &refusal);
    EXPECT_EQ(ProgramLanguage::candidates(usable, storedLanguage(AdminConfig::current())), QStringList({ "de" }));
    // The text starts with the refused option and ends with the usual reason, so the user learns
    // which file decides.
    EXPECT_EQ(refusal,
        "--language fr is not used. Set by the administrator (" + root
            + "/etc/trivolo/trivolo.ini); it cannot be changed here.");
}
