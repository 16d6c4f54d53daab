/*
 * Checks how settings are read from and written to an ini file by running a table of rows through
 * one parameterized test. Each row lays down a file, or none, in a fresh temporary folder, runs
 * its action through a single IniFile, and then has both the action's text and the bytes left on
 * disk compared. A TrivoloError thrown by the action becomes the row's text, so failing writes sit
 * in the same table as successful ones. The tests after the table call the number rules of
 * SettingsRules.h directly, without a file.
 */
#include "settings/IniFile.h"

#include "settings/SettingsRules.h"
#include "util/TrivoloError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Where the settings file of a row lies.
enum class Place {
    Normal, // a file, or no file yet, in a writable folder
    ReadOnlyFile, // a file with every write permission off
    DirectoryInPlace, // a folder where the file should be
    UnderRegularFile, // a "folder" that is a regular file
};

// Rows that only read repeat their input as the expected contents, which shows that reading leaves
// the file's bytes alone.
struct IniRule {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    Place place;
    std::optional<QByteArray> before; // the file's contents; no value: no file
    // Reads or writes through the file; gives what it read, or the error.
    std::function<QString(IniFile&)> act;
    // For a failing write, the error text with the file's path replaced by "<path>". The actions
    // of such rows end with "written", so a write that wrongly succeeds shows up as a mismatch.
    QString result;
    std::optional<QByteArray> after; // the file afterwards; no value: no file
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of IniRule.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const IniRule& rule, std::ostream* os)
{
    *os << rule.name;
}

QString readInt(IniFile& ini, const char* key, int defaultValue)
{
    return QString::number(ini.readInteger("quiz", key, defaultValue));
}

// The default is true, so "false" can only come from a value that was really read as false; text
// that is no integer shows as "true".
QString readBool(IniFile& ini, const char* key)
{
    return ini.readBool("quiz", key, true) ? "true" : "false";
}

// Holds what a rewrite could easily spoil: comments, blanks around names and values, a line that
// is no entry, empty lines, and a last line without a line end.
const QByteArray kHandMade = "; written by hand\n"
                             "[Other]\n"
                             "  a = 1  \n"
                             "not an entry\n"
                             "\n"
                             "[Quiz]\n"
                             "Window_Width = 300\n"
                             "window_Height=200\n"
                             "\n"
                             "; about the last section\n"
                             "[last]\n"
                             "k=v";

class IniRules : public ::testing::TestWithParam<IniRule> { };

TEST_P(IniRules, FollowTheProfileFileRules)
{
    const IniRule& rule = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString path = folder.filePath("trivolo.ini");
    switch (rule.place) {
    case Place::Normal:
    case Place::ReadOnlyFile:
        break;
    case Place::DirectoryInPlace:
        ASSERT_TRUE(QDir(folder.path()).mkdir("trivolo.ini"));
        break;
    // The path now leads through a regular file, so nothing can be opened or created there.
    case Place::UnderRegularFile: {
        QFile blocker(folder.filePath("plain"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        path = folder.filePath("plain/trivolo.ini");
        break;
    }
    }
    // The block closes the file at its end, so the bytes are on disk before IniFile looks at them.
    if (rule.before) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*rule.before);
    }
    // Comes after the contents are written, because opening the file for writing needs the
    // permission taken away here.
    if (rule.place == Place::ReadOnlyFile) {
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }

    IniFile ini(path);
    QString result;
    try {
        result = rule.act(ini);
    } catch (const TrivoloError& error) {
        // The temporary folder has another name on each run, so the path is taken out before the
        // text is compared with the row's.
        result = error.message();
        result.replace(path, "<path>");
    }
    EXPECT_EQ(result, rule.result);

    // Reads the disk directly and not through ini, without text translation, so line ends and
    // encodings are compared byte for byte.
    QFile file(path);
    if (rule.after) {
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // A folder in place of the file is left out here, because exists() is true for a folder
        // too.
        EXPECT_EQ(file.readAll(), *rule.after);
    } else if (rule.place != Place::DirectoryInPlace) {
        EXPECT_FALSE(file.exists());
    }
    // A failed write leaves no temporary file behind.
    if (rule.place == Place::ReadOnlyFile || rule.place == Place::Normal) {
        // Hidden entries are counted as well, since a temporary file may have a name starting with
        // a dot. The case under a regular file is left out because "plain" itself would be
        // counted.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), rule.after ? 1 : 0);
    }
}

const QByteArray kWidth300 = "[quiz]\nwindow_Width=300\n";

// "café", "€ résultats" and a comment in Windows-1252, a key in another case
// and blanks around a value.
const QByteArray kLegacy = "; r\xE9glages\r\n"
                           "[quiz]\r\n"
                           "QUIZ_Q_AND_A_FILE_EDIT=caf\xE9.txt\r\n"
                           "Quiz_Results_Log_File_Name_Edit = \x80 r\xE9sultats.log\r\n"
                           "window_Width = 0x200\r\n"
                           "window_Height=400\r\n";

INSTANTIATE_TEST_SUITE_P(Table, IniRules,
    ::testing::Values(
        // Reading.
        IniRule { "NoFileGivesTheDefault", Place::Normal, std::nullopt,
            [](IniFile& ini) { return readInt(ini, "window_Width", 558); }, "558", std::nullopt },
        IniRule { "NoSectionGivesTheDefault", Place::Normal, QByteArray("[other]\nwindow_Width=300\n"),
            [](IniFile& ini) { return readInt(ini, "window_Width", 558); }, "558",
            QByteArray("[other]\nwindow_Width=300\n") },
        IniRule { "NamesMatchRegardlessOfCase", Place::Normal, QByteArray("[QUIZ]\nWINDOW_WIDTH=300\n"),
            [](IniFile& ini) { return readInt(ini, "window_Width", 558); }, "300",
            QByteArray("[QUIZ]\nWINDOW_WIDTH=300\n") },
        IniRule { "BlanksAroundNamesAndValues", Place::Normal, kHandMade,
            [](IniFile& ini) { return ini.readString("other", "A", "none") + "|" + readInt(ini, "window_width", 0); },
            "1|300", kHandMade },
        IniRule { "HexadecimalForms", Place::Normal, QByteArray("[quiz]\na=0x200\nb=0X1f\nc=$200\nd=-20\ne=-0x10\n"),
            [](IniFile& ini) {
                // 0x200 and $200 are both 2 * 256 = 512, 0X1f is 31 and -0x10 is -16. The default
                // 7 is none of the expected numbers, so each one must have been parsed.
                QStringList values;
                for (const char* key : { "a", "b", "c", "d", "e" })
                    values << readInt(ini, key, 7);
                return values.join(' ');
            },
            "512 31 512 -20 -16", QByteArray("[quiz]\na=0x200\nb=0X1f\nc=$200\nd=-20\ne=-0x10\n") },
        IniRule { "NotAWholeNumberGivesTheDefault", Place::Normal,
            QByteArray("[quiz]\na=12abc\nb=12.5\nc=\nd=0x\ne=99999999999\n"),
            [](IniFile& ini) {
                // The whole value must be a number: 12abc does not read as 12, nor 12.5 as 12. An
                // empty value, a bare 0x and 99999999999, which is too large for a 32-bit int,
                // give the default too.
                QStringList values;
                for (const char* key : { "a", "b", "c", "d", "e" })
                    values << readInt(ini, key, 7);
                return values.join(' ');
            },
            "7 7 7 7 7", QByteArray("[quiz]\na=12abc\nb=12.5\nc=\nd=0x\ne=99999999999\n") },
        IniRule { "BooleansAreIntegers", Place::Normal,
            QByteArray("[quiz]\na=0\nb=7\nc=-1\nd=true\ne=false\nf=yes\ng=no\n"),
            [](IniFile& ini) {
                // Zero is false and the other integers, here 7 and -1, are true. The words are not
                // integers and give the default, so even "false" and "no" read as true.
                QStringList values;
                for (const char* key : { "a", "b", "c", "d", "e", "f", "g" })
                    values << readBool(ini, key);
                return values.join(' ');
            },
            "false true true true true true true",
            QByteArray("[quiz]\na=0\nb=7\nc=-1\nd=true\ne=false\nf=yes\ng=no\n") },
        IniRule { "TextsAreCutTo255", Place::Normal, QByteArray("[quiz]\nt=") + QByteArray(300, 'x') + "\n",
            [](IniFile& ini) { return QString::number(ini.readString("quiz", "t", "").size()); }, "255",
            QByteArray("[quiz]\nt=") + QByteArray(300, 'x') + "\n" },
        // Writing.
        IniRule { "AMissingFileIsCreated", Place::Normal, std::nullopt,
            [](IniFile& ini) {
                // The first write creates the file and the section; the second finds that section
                // and adds its key below. A boolean is stored as 0, not as a word.
                ini.writeInteger("quiz", "window_Width", -20);
                ini.writeBool("quiz", "Play_Sounds_CheckBox", false);
                return QString();
            },
            "", QByteArray("[quiz]\nwindow_Width=-20\nPlay_Sounds_CheckBox=0\n") },
        IniRule { "OnlyTheKeysLineChanges", Place::Normal, kHandMade,
            [](IniFile& ini) {
                // The key's line is rewritten whole: it takes the caller's spelling of the key and
                // loses the blanks around the equals sign. The last line still has no line end
                // afterwards.
                ini.writeInteger("quiz", "WINDOW_WIDTH", 512);
                return QString();
            },
            "", QByteArray(kHandMade).replace("Window_Width = 300", "WINDOW_WIDTH=512") },
        IniRule { "ANewKeyEndsItsSection", Place::Normal, kHandMade,
            [](IniFile& ini) {
                // The new key goes right after the section's last entry, ahead of the empty line
                // and the comment that belong to the next section. In [last], the line k=v has no
                // line end, so one is added before n=1.
                ini.writeString("quiz", "Quiz_Q_and_A_File_Edit", "my bank.txt");
                ini.writeString("last", "n", "1");
                return QString();
            },
            "",
            QByteArray(kHandMade)
                .replace("window_Height=200\n", "window_Height=200\nQuiz_Q_and_A_File_Edit=my bank.txt\n")
                .append("\nn=1\n") },
        IniRule { "AMissingSectionIsAdded", Place::Normal, QByteArray("[other]\r\na=1\r\n"),
            [](IniFile& ini) {
                // The added lines end in "\r\n" like the lines already in the file.
                ini.writeInteger("quiz", "window_Width", 300);
                return QString();
            },
            "", QByteArray("[other]\r\na=1\r\n[quiz]\r\nwindow_Width=300\r\n") },
        IniRule { "ALineBreakInATextStaysInItsLine", Place::Normal, std::nullopt,
            [](IniFile& ini) {
                // The break is stored as a blank. Written as it is, it would start a second line,
                // and y=1 would become an entry of its own.
                ini.writeString("quiz", "a", "x\ny=1");
                return ini.readString("quiz", "y", "none");
            },
            "none", QByteArray("[quiz]\na=x y=1\n") },
        IniRule { "AByteOrderMarkOpensNoLineOfItsOwn", Place::Normal,
            QByteArray("\xEF\xBB\xBF[quiz]\r\nwindow_Width=300\r\n"),
            [](IniFile& ini) {
                // The mark at the start of the file does not hide [quiz], so the width is still
                // found. The same character at the head of a value belongs to the value: 1 + 8
                // characters of bank.txt give 9.
                ini.writeString("quiz", "Quiz_Q_and_A_File_Edit", QString(QChar(0xFEFF)) + "bank.txt");
                return readInt(ini, "window_Width", 558) + "|"
                    + QString::number(ini.readString("quiz", "Quiz_Q_and_A_File_Edit", "").size());
            },
            "300|9",
            QByteArray("\xEF\xBB\xBF[quiz]\r\nwindow_Width=300\r\nQuiz_Q_and_A_File_Edit=\xEF\xBB\xBF"
                       "bank.txt\r\n") },
        IniRule { "ALastLineEndingInACarriageReturnKeepsTheNewKey", Place::Normal, QByteArray("[quiz]\nx=1\r"),
            [](IniFile& ini) {
                // A lone "\r" does not end the line, so "\n" is added after it before the new key;
                // otherwise the key would run on in the line of x.
                ini.writeInteger("quiz", "window_Width", 300);
                return readInt(ini, "window_Width", 558);
            },
            "300", QByteArray("[quiz]\nx=1\r\nwindow_Width=300\n") },
        // Texts saved by an older editor, in Windows-1252.
        IniRule { "AValueNotInUtf8ReadsAsWindows1252", Place::Normal, kLegacy,
            [](IniFile& ini) {
                // The byte E9 followed by a dot is not valid UTF-8, so the value is read as
                // Windows-1252, where E9 is é and 80 is €.
                return ini.readString("quiz", "Quiz_Q_and_A_File_Edit", "") + "|"
                    + ini.readString("quiz", "Quiz_Results_Log_File_Name_Edit", "");
            },
            QString::fromUtf8("café.txt|€ résultats.log"), kLegacy },
        IniRule { "AValueWrittenBackAsItWasReadKeepsItsBytes", Place::Normal, kLegacy,
            [](IniFile& ini) {
                // Writing an equal value leaves the line as it was, with its old bytes, key
                // spelling, blanks and even 0x200. Only the height, which really changes, gets a
                // new line.
                for (const char* key : { "Quiz_Q_and_A_File_Edit", "Quiz_Results_Log_File_Name_Edit", "window_Width" })
                    ini.writeString("quiz", key, ini.readString("quiz", key, ""));
                ini.writeInteger("quiz", "window_Height", 480);
                return QString();
            },
            "", QByteArray(kLegacy).replace("window_Height=400", "window_Height=480") },
        IniRule { "AChangedValueIsWrittenInUtf8", Place::Normal, kLegacy,
            [](IniFile& ini) {
                // The file now mixes encodings: this value is UTF-8 while the log name keeps its
                // Windows-1252 bytes. The value still reads back correctly, so one old line does
                // not decide how the others are decoded.
                ini.writeString("quiz", "Quiz_Q_and_A_File_Edit", QString::fromUtf8("naïve.txt"));
                return ini.readString("quiz", "Quiz_Q_and_A_File_Edit", "");
            },
            QString::fromUtf8("naïve.txt"),
            QByteArray(kLegacy).replace(
                "QUIZ_Q_AND_A_FILE_EDIT=caf\xE9.txt", "Quiz_Q_and_A_File_Edit=na\xC3\xAFve.txt") },
        // Failing writes.
        IniRule { "AReadOnlyFileStaysUntouched", Place::ReadOnlyFile, kWidth300,
            [](IniFile& ini) {
                ini.writeInteger("quiz", "window_Width", 512);
                return QString("written");
            },
            "Unable to write to <path>", kWidth300 },
        IniRule { "KeysBeforeTheFailingOneKeepTheirValues", Place::Normal, kWidth300,
            [](IniFile& ini) {
                // Each write reaches the disk by itself, so the first two values are already saved
                // when the permission goes. The third write fails without undoing them.
                ini.writeInteger("quiz", "window_Width", 512);
                ini.writeInteger("quiz", "window_Height", 400);
                QFile::setPermissions(ini.fileName(), QFile::ReadOwner);
                ini.writeInteger("quiz", "window_top_posn", 1);
                return QString("written");
            },
            "Unable to write to <path>", QByteArray("[quiz]\nwindow_Width=512\nwindow_Height=400\n") },
        // Held contents answer the reads however the file changes meanwhile;
        // a write starts from the file as it is and ends the hold.
        IniRule { "HeldContentsAnswerReadsUntilAWrite", Place::Normal, QByteArray("[quiz]\nwindow_Width=300\n"),
            [](IniFile& ini) {
                // The hold keeps 300 while the file changes to 1, so the first read gives 300. The
                // write then adds the height to the contents on disk, not to the held ones, which
                // is why the width stays 1 and the last read gives 1.
                ini.holdContents();
                QFile file(ini.fileName());
                if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                    || file.write("[quiz]\nwindow_Width=1\n") < 0)
                    return QString("cannot change the file");
                // Flushes the new contents to disk; the write below has to find them there.
                file.close();
                const QString held = readInt(ini, "window_width", 0);
                ini.writeInteger("quiz", "window_Height", 2);
                return held + " " + readInt(ini, "window_width", 0);
            },
            "300 1", QByteArray("[quiz]\nwindow_Width=1\nwindow_Height=2\n") },
        IniRule { "AFolderInPlaceOfTheFile", Place::DirectoryInPlace, std::nullopt,
            [](IniFile& ini) {
                ini.writeInteger("quiz", "window_Width", 512);
                return QString("written");
            },
            "Unable to write to <path>", std::nullopt },
        IniRule { "AFolderThatIsAFile", Place::UnderRegularFile, std::nullopt,
            [](IniFile& ini) {
                ini.writeInteger("quiz", "window_Width", 512);
                return QString("written");
            },
            "Unable to write to <path>", std::nullopt }),
    [](const ::testing::TestParamInfo<IniRule>& info) { return std::string(info.param.name); });

TEST(SettingsValueRules, WindowValuesKeepTheirLow16Bits)
{
    // 70000 - 65536 = 4464. The low word is taken as signed, so 65535 becomes -1 and 32768 becomes
    // -32768, while -20 fits and stays.
    EXPECT_EQ(lowWord(70000), 4464);
    EXPECT_EQ(lowWord(-20), -20);
    EXPECT_EQ(lowWord(65535), -1);
    EXPECT_EQ(lowWord(32768), -32768);
}

TEST(SettingsValueRules, TypedNumbersReadAsTheirWholeNumberOrTheLowerBound)
{
    struct Row {
        const char* text;
        int expected;
    };
    // Numbers outside the range are moved to the nearer bound: 5000 to 999, -3 to 0. Text that is
    // not wholly a decimal number gives the lower bound, and that includes $10, although the ini
    // file accepts the $ form.
    const Row rows[] = { { "25", 25 }, { "5000", 999 }, { "-3", 0 }, { "+7", 7 }, { "12.5", 0 }, { "", 0 }, { "-", 0 },
        { "$10", 0 } };
    for (const Row& row : rows)
        EXPECT_EQ(numberFieldValue(row.text, 0, 999), row.expected) << row.text;
    // With a lower bound other than 0, a valid number below the range is seen to be raised to that
    // bound.
    EXPECT_EQ(numberFieldValue("0", 1, 99), 1);
}

TEST(SettingsValueRules, TheLetterDelayTakesDigitsSignsAndTheDecimalSeparator)
{
    for (const QChar c : QStringLiteral("0123456789+-,"))
        EXPECT_TRUE(isNumberEntryCharacter(c, u',')) << c.toLatin1();
    // The dot is refused because the separator passed in is a comma; e and E are refused, so no
    // exponent can be typed.
    for (const QChar c : QStringLiteral("a.$ eE"))
        EXPECT_FALSE(isNumberEntryCharacter(c, u',')) << c.toLatin1();
}

} // namespace
