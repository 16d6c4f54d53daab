#include "settings/SettingsFile.h"

#include "app/FileLocations.h"
#include "settings/IniFile.h"
#include "util/TextUtils.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kSection = QStringLiteral("quiz");

const QString kTop = QStringLiteral("window_top_posn");
const QString kLeft = QStringLiteral("window_left_posn");
const QString kWidth = QStringLiteral("window_Width");
const QString kHeight = QStringLiteral("window_Height");
const QString kResultsLog = QStringLiteral("Quiz_Results_Log_File_Name_Edit");
const QString kQuestionBank = QStringLiteral("Quiz_Q_and_A_File_Edit");
const QString kTimeAllowed = QStringLiteral("Default_Time_Allowed_SpinEdit");
const QString kWeighting = QStringLiteral("Default_Question_Weighting_SpinEdit");
const QString kNumberToAsk = QStringLiteral("Number_Questions_To_Ask_SpinEdit");
const QString kPlaySounds = QStringLiteral("Play_Sounds_CheckBox");
const QString kLetterDelay = QStringLiteral("Question_Letter_Delay_Millisec_SpinEdit");
// Not in the settings dialog, so a candidate cannot switch it back on: an
// exam room writes it into the file by hand, set to 0. It is read only: a
// save leaves its line as it is, like every line that is not one of the keys
// written here, and a file without it stays byte for byte the file it was.
const QString kReviewLastQuiz = QStringLiteral("Review_Last_Quiz_Option");

// The integer the file holds for the key, or none when the key is missing or
// holds no integer (where a read gives the default). A held value reads the
// same whatever the default, a default never does.
std::optional<qint32> storedInteger(const IniFile& ini, const QString& key)
{
    const qint32 value = ini.readInteger(kSection, key, 0);
    if (value != ini.readInteger(kSection, key, 1))
        return std::nullopt;
    return value;
}

} // namespace

QString settingsFilePath()
{
    return FileLocations::current().settingsFile();
}

StoredSettings loadSettingsFile()
{
    const FileLocations locations = FileLocations::current();
    QString path = locations.settingsFile();
    const QString starting = locations.startingSettingsFile();
    if (!starting.isEmpty() && !QFileInfo::exists(path))
        path = starting;
    IniFile ini(path);
    ini.holdContents();

    StoredSettings stored;
    stored.top = lowWord(ini.readInteger(kSection, kTop, 100));
    stored.left = lowWord(ini.readInteger(kSection, kLeft, 100));
    if (const std::optional<qint32> width = storedInteger(ini, kWidth))
        stored.width = lowWord(*width);
    if (const std::optional<qint32> height = storedInteger(ini, kHeight))
        stored.height = lowWord(*height);

    QuizSettings::Values& values = stored.values;
    values.resultsLogFile = ini.readString(kSection, kResultsLog, QStringLiteral("trivolo.log"));
    values.questionBankFile = ini.readString(kSection, kQuestionBank, QStringLiteral("quizqst.txt"));
    values.defaultTimeAllowed = ini.readInteger(kSection, kTimeAllowed, 5);
    values.defaultWeighting = ini.readInteger(kSection, kWeighting, 1);
    values.numberToAsk = ini.readInteger(kSection, kNumberToAsk, 5);
    values.playSounds = ini.readBool(kSection, kPlaySounds, true);
    values.letterDelayMs = ini.readInteger(kSection, kLetterDelay, 25);
    values.reviewLastQuiz = ini.readBool(kSection, kReviewLastQuiz, true);
    values = QuizSettings::withinRange(values);
    return stored;
}

void saveSettingsFile(const std::optional<QRect>& windowFrame, const QuizSettings::Values& values)
{
    const FileLocations locations = FileLocations::current();
    // Installed, the user's configuration folder may not exist yet; when it
    // cannot be made, the first write says so.
    if (locations.installed())
        QDir().mkpath(locations.userConfigFolder());
    IniFile ini(locations.settingsFile());

    if (windowFrame) {
        ini.writeInteger(kSection, kTop, windowFrame->top());
        ini.writeInteger(kSection, kLeft, windowFrame->left());
        ini.writeInteger(kSection, kWidth, windowFrame->width());
        ini.writeInteger(kSection, kHeight, windowFrame->height());
    }
    ini.writeString(kSection, kResultsLog, values.resultsLogFile);
    ini.writeString(kSection, kQuestionBank, values.questionBankFile);
    ini.writeInteger(kSection, kTimeAllowed, values.defaultTimeAllowed);
    ini.writeInteger(kSection, kWeighting, values.defaultWeighting);
    ini.writeInteger(kSection, kNumberToAsk, values.numberToAsk);
    ini.writeBool(kSection, kPlaySounds, values.playSounds);
    ini.writeInteger(kSection, kLetterDelay, values.letterDelayMs);
}
