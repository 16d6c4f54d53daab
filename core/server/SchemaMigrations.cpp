/*
 * Scans the text line by line, gathering lines in one buffer and tracking only whether a body is
 * open.
 */
#include "server/SchemaMigrations.h"

QStringList migrationStatements(const QString& sql)
{
    QStringList statements;
    QString current;
    bool inBody = false;
    for (const QString& line : sql.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (!inBody && trimmed.startsWith(QLatin1String("--")))
            continue;
        current += line + u'\n';
        // A body opens and closes at "$$" or "$tag$"; the program's steps
        // use "$$" alone.
        if (line.count(QLatin1String("$$")) % 2 == 1)
            inBody = !inBody;
        // A closing line such as "$$;" ends its statement at once, since inBody was already
        // flipped for it.
        if (!inBody && trimmed.endsWith(u';')) {
            statements << current.trimmed();
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}
