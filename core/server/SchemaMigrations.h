#pragma once

#include <QList>
#include <QString>

// The server's tables, as the steps that build them one after the other: the
// files of core/server/migrations/ (NNNN-name.sql, version NNNN), compiled
// in. A database keeps the last version it got in trivolo_schema_version; a
// new step is a new file, never a change to an old one.
struct SchemaMigration {
    int version = 0;
    QString name;
    QString sql;
};

// In the order of their versions.
const QList<SchemaMigration>& schemaMigrations();

// The statements of a migration's text, one at a time: split at each ";"
// that ends a line, with "--" comment lines left out.
QStringList migrationStatements(const QString& sql);
