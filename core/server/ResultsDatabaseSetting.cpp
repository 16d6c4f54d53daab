#include "server/ResultsDatabaseSetting.h"

#include "settings/AdminConfig.h"

QString resultsDatabaseUrl()
{
    // The administrator's file, found as for the action restrictions.
    return AdminConfig::current()
        .value(QStringLiteral("results"), QStringLiteral("database"))
        .value_or(QString())
        .trimmed();
}

QString resultsRoom()
{
    return AdminConfig::current()
        .value(QStringLiteral("results"), QStringLiteral("room"))
        .value_or(QString())
        .trimmed();
}
