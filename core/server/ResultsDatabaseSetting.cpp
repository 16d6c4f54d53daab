#include "server/ResultsDatabaseSetting.h"

#include "settings/IniFile.h"
#include "util/FileUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString resultsDatabaseUrl()
{
    QStringList candidates;
    const QString own = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        if (QDir::cleanPath(folder) != own)
            candidates << QDir(folder).filePath(QStringLiteral("trivolo/trivolo.ini"));
    }
    candidates << QFileInfo(programPath()).dir().filePath(QStringLiteral("trivolo-admin.ini"));
    for (const QString& file : candidates) {
        if (!QFileInfo(file).isFile())
            continue;
        const std::optional<QString> value
            = IniFile(file).readStoredText(QStringLiteral("results"), QStringLiteral("database"));
        if (value && !value->trimmed().isEmpty())
            return value->trimmed();
    }
    return {};
}
