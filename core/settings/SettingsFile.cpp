#include "settings/SettingsFile.h"

#include "settings/IniFile.h"
#include "settings/SettingsRules.h"
#include "util/FileLocations.h"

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
// View > Seconds Left. Written only once it is on or has a line, so the
// first run's file holds the eleven keys it always held.
const QString kCountdownSeconds = QStringLiteral("Countdown_Seconds_Option");

// The answers file beside the results log, on unless set to 0. Written only
// when it differs from that default or the file has the key already, so a
// file without it stays byte for byte the file it was.
const QString kAnswersFile = QStringLiteral("Answers_File_Option");

// The language of the texts (see app/ProgramLanguage), for a user whose
// desktop speaks another; only read, and an administrator can fix it.
const QString kLanguage = QStringLiteral("Language_Option");

// The settings an administrator can fix, by their keys.
const std::pair<const QString*, QuizSettings::Field> kFieldKeys[] = {
    { &kResultsLog, QuizSettings::Field::ResultsLogFile },
    { &kQuestionBank, QuizSettings::Field::QuestionBankFile },
    { &kTimeAllowed, QuizSettings::Field::DefaultTimeAllowed },
    { &kWeighting, QuizSettings::Field::DefaultWeighting },
    { &kNumberToAsk, QuizSettings::Field::NumberToAsk },
    { &kPlaySounds, QuizSettings::Field::PlaySounds },
    { &kLetterDelay, QuizSettings::Field::LetterDelayMs },
    { &kReviewLastQuiz, QuizSettings::Field::ReviewLastQuiz },
    { &kCountdownSeconds, QuizSettings::Field::CountdownSeconds },
    { &kAnswersFile, QuizSettings::Field::AnswersFile },
};

const QString kDefaultResultsLog = QStringLiteral("trivolo.log");
const QString kDefaultQuestionBank = QStringLiteral("quizqst.txt");

} // namespace

QString settingsFilePath()
{
    return FileLocations::current().settingsFile();
}

QString resultsLogPath(const QuizSettings& settings)
{
    return FileLocations::current().dataFile(settings.resultsLogFile());
}

namespace {

// The file a load reads, the user's, with the administrator's configuration;
// a user without a file of their own starts from the administrator's values.
IniFile settingsFileToRead(const AdminConfig& admin)
{
    const FileLocations locations = FileLocations::current();
    IniFile ini(locations.settingsFile());
    ini.setFixedEntries(admin);
    ini.setStartingFromFixedEntries(
        !locations.startingSettingsFile().isEmpty() && !QFileInfo::exists(locations.settingsFile()));
    return ini;
}

} // namespace

QString lockedFieldReason(const AdminConfig& admin, QuizSettings::Field field)
{
    for (const auto& [key, fixed] : kFieldKeys) {
        if (fixed == field)
            return admin.immutableReason(kSection, *key);
    }
    return {};
}

QString storedLanguage()
{
    const IniFile ini = settingsFileToRead(AdminConfig::current());
    return ini.readStoredText(kSection, kLanguage).value_or(QString()).trimmed();
}

QString usableLanguageOption(const QString& option, const AdminConfig& admin, QString* refusal)
{
    if (option.isEmpty() || !admin.isImmutable(kSection, kLanguage))
        return option;
    if (refusal)
        //: %1 is the language asked for; %2 says the administrator fixed it, naming the file
        *refusal = QCoreApplication::translate("SettingsFile", "--language %1 is not used. %2")
                       .arg(option, admin.immutableReason(kSection, kLanguage));
    return {};
}

StoredSettings loadSettingsFile()
{
    const AdminConfig admin = AdminConfig::current();
    IniFile ini = settingsFileToRead(admin);
    ini.holdContents();

    StoredSettings stored;
    stored.window = readStoredWindowPlace(ini);

    QuizSettings::Values& values = stored.values;
    // A path too long to be used is reported, never cut into another path.
    const StoredPath log
        = storedPath(ini.readStoredText(kSection, kResultsLog), kResultsLog, kDefaultResultsLog, ini.fileName());
    const StoredPath bank
        = storedPath(ini.readStoredText(kSection, kQuestionBank), kQuestionBank, kDefaultQuestionBank, ini.fileName());
    values.resultsLogFile = log.path;
    values.questionBankFile = bank.path;
    for (const StoredPath* path : { &log, &bank }) {
        if (!path->problem.isEmpty())
            stored.problems.append(path->problem);
    }
    values.defaultTimeAllowed = ini.readInteger(kSection, kTimeAllowed, 5);
    values.defaultWeighting = ini.readInteger(kSection, kWeighting, 1);
    values.numberToAsk = ini.readInteger(kSection, kNumberToAsk, 5);
    values.playSounds = ini.readBool(kSection, kPlaySounds, true);
    values.letterDelayMs = ini.readInteger(kSection, kLetterDelay, 25);
    values.reviewLastQuiz = ini.readBool(kSection, kReviewLastQuiz, true);
    values.countdownSeconds = ini.readBool(kSection, kCountdownSeconds, false);
    values.answersFile = ini.readBool(kSection, kAnswersFile, true);
    values = QuizSettings::withinRange(values);
    for (const auto& [key, field] : kFieldKeys) {
        if (admin.isImmutable(kSection, *key))
            stored.locked.append(field);
    }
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
    ini.setFixedEntries(AdminConfig::current());

    if (windowFrame) {
        ini.writeInteger(kSection, kTop, windowFrame->top());
        ini.writeInteger(kSection, kLeft, windowFrame->left());
        ini.writeInteger(kSection, kWidth, windowFrame->width());
        ini.writeInteger(kSection, kHeight, windowFrame->height());
    }
    if (!keepsStoredPath(ini.readStoredText(kSection, kResultsLog), values.resultsLogFile, kDefaultResultsLog))
        ini.writeString(kSection, kResultsLog, values.resultsLogFile);
    if (!keepsStoredPath(ini.readStoredText(kSection, kQuestionBank), values.questionBankFile, kDefaultQuestionBank))
        ini.writeString(kSection, kQuestionBank, values.questionBankFile);
    ini.writeInteger(kSection, kTimeAllowed, values.defaultTimeAllowed);
    ini.writeInteger(kSection, kWeighting, values.defaultWeighting);
    ini.writeInteger(kSection, kNumberToAsk, values.numberToAsk);
    ini.writeBool(kSection, kPlaySounds, values.playSounds);
    ini.writeInteger(kSection, kLetterDelay, values.letterDelayMs);
    if (values.countdownSeconds || ini.readStoredText(kSection, kCountdownSeconds))
        ini.writeBool(kSection, kCountdownSeconds, values.countdownSeconds);
    if (!values.answersFile || ini.readStoredText(kSection, kAnswersFile))
        ini.writeBool(kSection, kAnswersFile, values.answersFile);
}
