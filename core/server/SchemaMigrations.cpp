/*
 * Cuts a migration's text into statements line by line, so a semicolon in the middle of a line
 * splits nothing, and last text without a semicolon still counts.
 */
#include "server/SchemaMigrations.h"

#include <QRegularExpression>

QStringList migrationStatements(const QString& sql)
{
    QStringList statements;
    QString current;
    for (const QString& line : sql.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("--")))
            continue;
        current += line + u'\n';
        if (trimmed.endsWith(u';')) {
            statements << current.trimmed();
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}
