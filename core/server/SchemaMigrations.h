#pragma once

#include <QList>
#include <QString>

// The server's tables, as the steps that build them one after the other: the
// files of core/server/migrations/ (NNNN-name.sql, version NNNN), compiled
// in. A database keeps the steps it has had in trivolo.schema_version; a new
// step is a new file, never a change to an old one.
struct SchemaMigration {
    int version = 0;
    QString name;
    QString sql;
};

// In the order of their versions.
const QList<SchemaMigration>& schemaMigrations();

// What runs before the steps, in their transaction (core/server/
// schema-prologue.sql): the lock that lets one session at a time bring a
// database up to date, the schema and its table of versions.
const QString& schemaPrologue();

// The whole schema as one script for psql: the prologue, every step the
// database has not had, and the rights of the rooms' and teachers' roles
// (core/server/schema-grants.sql), in one transaction. Installed as
// share/trivolo/sql/trivolo-schema.sql; trivolo --server-schema prints it.
const QString& serverSchemaScript();

// The statements of a migration's text, one at a time: split at each ";"
// that ends a line outside a dollar-quoted body (a function's, a DO
// block's), with "--" comment lines outside such bodies left out.
QStringList migrationStatements(const QString& sql);
