#pragma once

#include <QString>

// Where the results server is and who the program is there, read from the
// administrator's address:
//
//   postgresql://host:port/database?user=name[&sslmode=mode][&sslrootcert=/file][&host=/socket/folder]
//
// The password is never part of it: the server's client library reads it
// from ~/.pgpass, or from the file PGPASSFILE names, as for every other client.
struct ServerAddress {
    QString host;
    int port = 5432;
    QString database;
    QString user;
    // libpq's sslmode, one of its own words; empty leaves libpq's default.
    QString sslMode;
    // libpq's sslrootcert: the file of the root certificates the server's
    // certificate must come from (with sslmode=verify-full); empty leaves
    // libpq's default (~/.postgresql/root.crt).
    QString sslRootCert;

    // host:port/database, for messages.
    QString displayName() const;
};

// Reads an address as above. Throws TrivoloError with a message the
// administrator can act on: not such an address, a password in it, no
// database, an unknown or malformed setting.
ServerAddress parseServerAddress(const QString& url);

// The address as a window may show it or a message write it: the server's
// host:port/database when it reads, else the address as written with every
// password taken out (an address holding one is refused, but the
// administrator's file still holds it).
QString shownServerAddress(const QString& url);
