/*
 * Checks how the settings load and save treat trivolo.ini, and how the settings object limits the
 * values set on it. The fixture points the program path into a temporary folder, so the real load
 * and save work on a file that each test can seed and read back as raw bytes. Comparing whole
 * contents pins down key order, untouched lines and missing keys as well as values. The
 * QuizSettings test needs no file and counts change signals instead.
 */
#include "settings/SettingsFile.h"

#include "util/FileUtils.h"
#include "util/TrivoloError.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The settings file and the settings object without a window: the program in
// a folder of the test's own, where its trivolo.ini lies.

namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        setProgramPathForTesting(folder.filePath(QStringLiteral("trivolo")));
    }
    // The program path is kept outside the fixture, so it is reset here; otherwise it would still
    // point into a folder deleted with the fixture.
    void TearDown() override { setProgramPathForTesting({}); }

    // WriteOnly truncates, so earlier contents are replaced. The QFile closes at the end of the
    // scope, which flushes the bytes before a load reads them.
    void write(const QByteArray& contents) const
    {
        QFile file(folder.filePath(QStringLiteral("trivolo.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    // A file that cannot be opened gives an empty array, so a missing file and an empty one look
    // the same to the caller.
    QByteArray contents() const
    {
        QFile file(folder.filePath(QStringLiteral("trivolo.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Removed with its contents when the fixture is destroyed; gtest builds a new fixture for each
    // test, so no settings file carries over.
    QTemporaryDir folder;
};

TEST_F(SettingsFileTest, ALoadBringsEveryValueIntoRangeAndASaveKeepsTheReviewSwitchLine)
{
    const QByteArray before = "[quiz]\n"
                              "Review_Last_Quiz_Option=0\n"
                              "window_top_posn=70000\n"
                              "Quiz_Results_Log_File_Name_Edit=results.log\n"
                              "Default_Time_Allowed_SpinEdit=120\n"
                              "Default_Question_Weighting_SpinEdit=0\n"
                              "Number_Questions_To_Ask_SpinEdit=5000\n"
                              "Play_Sounds_CheckBox=no\n"
                              "Question_Letter_Delay_Millisec_SpinEdit=-3\n";
    write(before);
    const StoredSettings stored = loadSettingsFile(AdminConfig());
    // 70000 - 65536 = 4464.
    EXPECT_EQ(stored.window.top, 4464) << "the low 16 bits";
    EXPECT_EQ(stored.window.left, 100);
    // Width and height have no line in the file and stay unset, while the missing left position
    // reads as 100.
    EXPECT_FALSE(stored.window.width);
    EXPECT_FALSE(stored.window.height);
    const QuizSettings::Values& values = stored.values;
    EXPECT_EQ(values.resultsLogFile, "results.log");
    EXPECT_EQ(values.questionBankFile, "quizqst.txt");
    EXPECT_EQ(values.defaultTimeAllowed, 99);
    EXPECT_EQ(values.defaultWeighting, 1);
    EXPECT_EQ(values.numberToAsk, 999);
    EXPECT_TRUE(values.playSounds) << "a word reads as the default";
    EXPECT_EQ(values.letterDelayMs, 0);
    EXPECT_FALSE(values.reviewLastQuiz);

    // Without a window only the seven settings are written; the review
    // switch is never written.
    saveSettingsFile(AdminConfig(), std::nullopt, values);
    // Keys already in the file are rewritten where they stand, and the missing question bank key
    // is added at the end. The top position keeps its raw 70000 because no window was passed.
    EXPECT_EQ(contents(),
        "[quiz]\n"
        "Review_Last_Quiz_Option=0\n"
        "window_top_posn=70000\n"
        "Quiz_Results_Log_File_Name_Edit=results.log\n"
        "Default_Time_Allowed_SpinEdit=99\n"
        "Default_Question_Weighting_SpinEdit=1\n"
        "Number_Questions_To_Ask_SpinEdit=999\n"
        "Play_Sounds_CheckBox=1\n"
        "Question_Letter_Delay_Millisec_SpinEdit=0\n"
        "Quiz_Q_and_A_File_Edit=quizqst.txt\n");
}

TEST_F(SettingsFileTest, AFirstRunWritesTheElevenKeysInTheirOrder)
{
    // No file exists yet, so the order below is the one in which the save itself adds keys. The
    // answers file switch, on by default, gets no line.
    saveSettingsFile(AdminConfig(), QRect(100, 100, 558, 464), QuizSettings::Values());
    EXPECT_EQ(contents(),
        "[quiz]\n"
        "window_top_posn=100\n"
        "window_left_posn=100\n"
        "window_Width=558\n"
        "window_Height=464\n"
        "Quiz_Results_Log_File_Name_Edit=trivolo.log\n"
        "Quiz_Q_and_A_File_Edit=quizqst.txt\n"
        "Default_Time_Allowed_SpinEdit=5\n"
        "Default_Question_Weighting_SpinEdit=1\n"
        "Number_Questions_To_Ask_SpinEdit=5\n"
        "Play_Sounds_CheckBox=1\n"
        "Question_Letter_Delay_Millisec_SpinEdit=25\n");
}

TEST(QuizSettingsTest, KeepsEachValueInRangeAndSaysOnlyWhenOneChanged)
{
    QuizSettings settings;
    int changes = 0;
    // Without a receiver object the lambda runs directly inside the setter, so the count is
    // current as soon as the setter returns.
    QObject::connect(&settings, &QuizSettings::changed, [&changes] { ++changes; });
    settings.setNumberToAsk(0);
    settings.setDefaultWeighting(100);
    settings.setLetterDelayMs(5000);
    settings.setDefaultTimeAllowed(-1);
    settings.setResultsLogFile(QString(300, u'x'));
    EXPECT_EQ(settings.numberToAsk(), 1);
    EXPECT_EQ(settings.defaultWeighting(), 99);
    EXPECT_EQ(settings.letterDelayMs(), 999);
    EXPECT_EQ(settings.defaultTimeAllowed(), 0);
    EXPECT_EQ(settings.resultsLogFile().size(), 255);
    // Each of the five calls moved a value off its default, for example the letter delay from 25
    // to 999, and signalled once.
    EXPECT_EQ(changes, 5);
    // The same value again, or one that lands on the bound already held, is
    // no change.
    settings.setNumberToAsk(-4);
    // Sounds are on by default, so this sets what is already held.
    settings.setPlaySounds(true);
    EXPECT_EQ(changes, 5);
}

} // namespace

TEST_F(SettingsFileTest, TheAnswersFileSwitchIsWrittenOnlyOnceItHasBeenTurnedOff)
{
    // The file has no line for the switch, so the load gives its default, on.
    const QByteArray before = "[quiz]\nPlay_Sounds_CheckBox=1\n";
    write(before);
    QuizSettings::Values values = loadSettingsFile(AdminConfig()).values;
    EXPECT_TRUE(values.answersFile);
    values.answersFile = false;
    saveSettingsFile(AdminConfig(), std::nullopt, values);
    EXPECT_TRUE(contents().contains("Answers_File_Option=0\n"));
    EXPECT_FALSE(loadSettingsFile(AdminConfig()).values.answersFile);
    // Turned on again, the line stays and says so.
    values.answersFile = true;
    saveSettingsFile(AdminConfig(), std::nullopt, values);
    EXPECT_TRUE(contents().contains("Answers_File_Option=1\n"));
    EXPECT_TRUE(loadSettingsFile(AdminConfig()).values.answersFile);
}
