#include "settings/SettingsFile.h"

#include "settings/IniFile.h"
#include "settings/SettingsRules.h"
#include "settings/SettingsTable.h"
#include "util/FileLocations.h"

#include <QDir>
#include <QFileInfo>

QString settingsFilePath()
{
    return FileLocations::current().settingsFile();
}

QString resultsLogPath(const QuizSettings& settings)
{
    return FileLocations::current().dataFile(settings.resultsLogFile());
}

namespace {

using Row = SettingsTable::Row;
const QString& kSection = SettingsTable::kSection;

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

QString storedLanguage(const AdminConfig& admin)
{
    const IniFile ini = settingsFileToRead(admin);
    return ini.readStoredText(kSection, SettingsTable::kLanguageKey).value_or(QString()).trimmed();
}

QString usableLanguageOption(const QString& option, const AdminConfig& admin, QString* refusal)
{
    const QString& key = SettingsTable::kLanguageKey;
    if (option.isEmpty() || !admin.isImmutable(kSection, key))
        return option;
    if (refusal)
        //: %1 is the language asked for; %2 says the administrator fixed it, naming the file
        *refusal = QCoreApplication::translate("SettingsFile", "--language %1 is not used. %2")
                       .arg(option, admin.immutableReason(kSection, key));
    return {};
}

StoredSettings loadSettingsFile(const AdminConfig& admin)
{
    IniFile ini = settingsFileToRead(admin);
    ini.holdContents();

    StoredSettings stored;
    stored.window = readStoredWindowPlace(ini);

    QuizSettings::Values& values = stored.values;
    for (const Row& row : SettingsTable::rows()) {
        switch (row.kind) {
        case SettingsTable::Kind::Path: {
            // A path too long to be used is reported, never cut into another
            // path.
            const StoredPath path
                = storedPath(ini.readStoredText(kSection, row.key), row.key, row.defaultPath, ini.fileName());
            values.*row.text = path.path;
            if (!path.problem.isEmpty())
                stored.problems.append(path.problem);
            break;
        }
        case SettingsTable::Kind::Number:
            values.*row.number = ini.readInteger(kSection, row.key, row.defaultNumber);
            break;
        case SettingsTable::Kind::Switch:
            values.*row.flag = ini.readBool(kSection, row.key, row.defaultNumber != 0);
            break;
        }
    }
    values = QuizSettings::withinRange(values);
    stored.locked = SettingsTable::lockedFields(admin);
    return stored;
}

void saveSettingsFile(
    const AdminConfig& admin, const std::optional<QRect>& windowFrame, const QuizSettings::Values& values)
{
    const FileLocations locations = FileLocations::current();
    // Installed, the user's configuration folder may not exist yet; when it
    // cannot be made, the first write says so.
    if (locations.installed())
        QDir().mkpath(locations.userConfigFolder());
    IniFile ini(locations.settingsFile());
    ini.setFixedEntries(admin);

    if (windowFrame) {
        ini.writeInteger(kSection, SettingsTable::kWindowTopKey, windowFrame->top());
        ini.writeInteger(kSection, SettingsTable::kWindowLeftKey, windowFrame->left());
        ini.writeInteger(kSection, SettingsTable::kWindowWidthKey, windowFrame->width());
        ini.writeInteger(kSection, SettingsTable::kWindowHeightKey, windowFrame->height());
    }
    for (const Row& row : SettingsTable::rows()) {
        switch (row.saving) {
        case SettingsTable::Saving::Never:
            // Its line, like every line that is not a key written here, stays
            // as it is.
            continue;
        case SettingsTable::Saving::OnceChanged:
            if (row.holdsDefault(values) && !ini.readStoredText(kSection, row.key))
                continue;
            break;
        case SettingsTable::Saving::Always:
            break;
        }
        if (row.kind == SettingsTable::Kind::Path
            && keepsStoredPath(ini.readStoredText(kSection, row.key), values.*row.text, row.defaultPath))
            continue;
        ini.writeString(kSection, row.key, row.storedText(values));
    }
}
