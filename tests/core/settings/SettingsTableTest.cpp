#include "settings/SettingsTable.h"

#include "settings/AdminConfig.h"
#include "settings/SettingsFile.h"
#include "util/FileUtils.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every setting of the settings file through a real load and save: its key,
// its default, the edges of its range, what a value outside the range
// becomes, and the administrator fixing it. The program runs from a folder of
// the test's own, where its trivolo.ini lies.

namespace {

using Field = QuizSettings::Field;

class SettingsTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        setProgramPathForTesting(folder.filePath(QStringLiteral("trivolo")));
    }
    void TearDown() override { setProgramPathForTesting({}); }

    QString settingsFile() const { return folder.filePath(QStringLiteral("trivolo.ini")); }
    void write(const QByteArray& contents) const
    {
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
    }
    QByteArray contents() const
    {
        QFile file(settingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};

// A value as the file would spell it, read straight from its member.
QString shown(const QuizSettings::Values& values, Field field)
{
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    switch (field) {
    case Field::ResultsLogFile:
        return values.resultsLogFile;
    case Field::QuestionBankFile:
        return values.questionBankFile;
    case Field::DefaultTimeAllowed:
        return QString::number(values.defaultTimeAllowed);
    case Field::DefaultWeighting:
        return QString::number(values.defaultWeighting);
    case Field::NumberToAsk:
        return QString::number(values.numberToAsk);
    case Field::PlaySounds:
        return flag(values.playSounds);
    case Field::LetterDelayMs:
        return QString::number(values.letterDelayMs);
    case Field::ReviewLastQuiz:
        return flag(values.reviewLastQuiz);
    case Field::CountdownSeconds:
        return flag(values.countdownSeconds);
    case Field::AnswersFile:
        return flag(values.answersFile);
    }
    return {};
}

const QString kLongPath = QStringLiteral("/srv/") + QString(300, u'x');

TEST_F(SettingsTableTest, EachSettingReadsItsKeyKeepsItsRangeAndYieldsToTheAdministrator)
{
    const struct {
        Field field;
        const char* key;
        QString defaultValue;
        // The range's edges, read as they are; then a value below and one
        // above it (for a path, one too long; for a switch, a word and a
        // number other than 0), and what each becomes.
        QString low, high, below, belowBecomes, above, aboveBecomes;
        // A value the administrator fixes.
        QString fixed;
    } cases[] = {
        { Field::ResultsLogFile, "Quiz_Results_Log_File_Name_Edit", "trivolo.log", "", "/srv/room/results.log",
            kLongPath, "trivolo.log", kLongPath, "trivolo.log", "/srv/fixed.log" },
        { Field::QuestionBankFile, "Quiz_Q_and_A_File_Edit", "quizqst.txt", "a.txt", "/srv/room/bank.gift", kLongPath,
            "quizqst.txt", kLongPath, "quizqst.txt", "/srv/fixed.txt" },
        { Field::DefaultTimeAllowed, "Default_Time_Allowed_SpinEdit", "5", "0", "99", "-1", "0", "100", "99", "30" },
        { Field::DefaultWeighting, "Default_Question_Weighting_SpinEdit", "1", "1", "99", "0", "1", "0x64", "99", "3" },
        { Field::NumberToAsk, "Number_Questions_To_Ask_SpinEdit", "5", "1", "999", "-5", "1", "5000", "999", "7" },
        { Field::PlaySounds, "Play_Sounds_CheckBox", "1", "0", "1", "no", "1", "-1", "1", "0" },
        { Field::LetterDelayMs, "Question_Letter_Delay_Millisec_SpinEdit", "25", "0", "999", "-3", "0", "$3E8", "999",
            "10" },
        { Field::ReviewLastQuiz, "Review_Last_Quiz_Option", "1", "0", "1", "off", "1", "2", "1", "0" },
        { Field::CountdownSeconds, "Countdown_Seconds_Option", "0", "0", "1", "yes", "0", "7", "1", "1" },
        { Field::AnswersFile, "Answers_File_Option", "1", "0", "1", "false", "1", "-2", "1", "0" },
    };
    ASSERT_EQ(SettingsTable::rows().size(), qsizetype(std::size(cases))) << "a row for every setting";
    const auto load = [&](const QString& key, const QString& value, const AdminConfig& admin = {}) {
        write(("[quiz]\n" + key + "=" + value + "\n").toUtf8());
        return loadSettingsFile(admin);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const QString key = QLatin1String(c.key);
        EXPECT_EQ(SettingsTable::row(c.field).key, key);
        EXPECT_EQ(shown(QuizSettings::Values(), c.field), c.defaultValue) << "the object's default";
        write("[quiz]\n");
        EXPECT_EQ(shown(loadSettingsFile({}).values, c.field), c.defaultValue) << "the file's default";
        // The key in another case is the same key.
        EXPECT_EQ(shown(load(key.toUpper(), c.high).values, c.field), c.high);
        EXPECT_EQ(shown(load(key, c.low).values, c.field), c.low);
        EXPECT_EQ(shown(load(key, c.below).values, c.field), c.belowBecomes) << c.below.left(20).toStdString();
        EXPECT_EQ(shown(load(key, c.above).values, c.field), c.aboveBecomes) << c.above.left(20).toStdString();

        // The settings object brings a value set on it into the same range.
        const SettingsTable::Row& row = SettingsTable::row(c.field);
        QuizSettings settings;
        if (row.kind == SettingsTable::Kind::Number) {
            QuizSettings::Values values;
            values.*row.number = c.below.toInt();
            settings.setValues(values);
            EXPECT_EQ(shown(settings.values(), c.field), c.belowBecomes) << "in the object";
        }

        // Fixed by the administrator: the user's file cannot change it, the
        // load locks it and says why, and a save leaves the user's line.
        const QString adminFile = QStringLiteral("/etc/xdg/trivolo/trivolo.ini");
        const AdminConfig admin
            = AdminConfig::fromContents(("[quiz]\n" + key + "[$i]=" + c.fixed + "\n").toUtf8(), adminFile);
        const StoredSettings stored = load(key, c.low, admin);
        EXPECT_EQ(shown(stored.values, c.field), c.fixed);
        EXPECT_EQ(stored.locked, QList<Field>({ c.field }));
        EXPECT_EQ(SettingsTable::lockReason(admin, c.field),
            "Set by the administrator (" + adminFile + "); it cannot be changed here.");
        EXPECT_EQ(SettingsTable::lockReason(AdminConfig(), c.field), QString());
        settings.setValues(stored.values);
        settings.setLockedFields(stored.locked);
        QuizSettings::Values changed = stored.values;
        if (row.kind == SettingsTable::Kind::Number)
            changed.*row.number = row.low;
        else if (row.kind == SettingsTable::Kind::Switch)
            changed.*row.flag = c.fixed == u"0";
        else
            changed.*row.text = QStringLiteral("mine.txt");
        settings.setValues(changed);
        EXPECT_EQ(shown(settings.values(), c.field), c.fixed) << "a locked value keeps what it holds";
        const QByteArray before = contents();
        saveSettingsFile(admin, std::nullopt, changed);
        EXPECT_TRUE(contents().startsWith(before)) << contents().toStdString();
    }
}

// Files kept from earlier runs or edited by hand (tests/data/settings/<case>/
// trivolo.ini) loaded and saved again, with the window where the load put it:
// the file becomes expected.ini, byte for byte.
TEST_F(SettingsTableTest, ALoadAndASaveLeaveAFileAsItsGoldenFileSays)
{
    for (const char* name : { "kept-by-hand", "out-of-range" }) {
        SCOPED_TRACE(name);
        const QString caseFolder = QStringLiteral(TRIVOLO_TEST_DATA "/settings/") + QLatin1String(name);
        QFile input(caseFolder + "/trivolo.ini");
        QFile expected(caseFolder + "/expected.ini");
        ASSERT_TRUE(input.open(QIODevice::ReadOnly) && expected.open(QIODevice::ReadOnly));
        write(input.readAll());
        const StoredSettings stored = loadSettingsFile({});
        EXPECT_TRUE(stored.problems.isEmpty());
        const QRect frame(stored.window.left, stored.window.top, stored.window.width.value_or(558),
            stored.window.height.value_or(464));
        saveSettingsFile({}, frame, stored.values);
        EXPECT_EQ(contents(), expected.readAll());
    }
}

} // namespace
