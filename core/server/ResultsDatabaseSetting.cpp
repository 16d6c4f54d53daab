/*
 * Reads the results server's address and the room from the administrator's configuration, trimmed;
 * an unset value comes back empty.
 */
#include "server/ResultsDatabaseSetting.h"

#include "settings/AdminConfig.h"

QString resultsDatabaseUrl(const AdminConfig& admin)
{
    return admin.value(QStringLiteral("results"), QStringLiteral("database")).value_or(QString()).trimmed();
}

QString resultsRoom(const AdminConfig& admin)
{
    return admin.value(QStringLiteral("results"), QStringLiteral("room")).value_or(QString()).trimmed();
}
