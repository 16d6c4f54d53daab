#pragma once

#include <QSqlDatabase>
#include <QString>

// The tests' own PostgreSQL clusters (tests/support/pg-cluster), started by
// the CTest fixture into the folder TRIVOLO_PG_BASE names. The superuser
// "trivolo" is trusted without a password.
namespace postgres_clusters {

// The base folder; empty when the fixture did not run (the tests then fail
// with a message saying so).
QString base();
// The port of the shared cluster.
int sharedPort();

// A new, empty database on the cluster at port, named after name (made
// unique); returns its name.
QString createDatabase(int port, const QString& name);
// The address the program reads, for that database and role.
QString url(int port, const QString& database, const QString& user = QStringLiteral("trivolo"));
// A superuser connection to the database, for the tests' own queries.
QSqlDatabase connect(int port, const QString& database);
// Runs one statement as the superuser; false (with the error printed) when it fails.
bool exec(int port, const QString& database, const QString& sql);
// The first column of the first row of a query, as text.
QString value(int port, const QString& database, const QString& sql);

// A cluster of the test's own, copied from the fixture's template, for the
// tests that stop or kill the server.
class PrivateCluster {
public:
    explicit PrivateCluster(const QString& name);
    ~PrivateCluster();
    PrivateCluster(const PrivateCluster&) = delete;
    PrivateCluster& operator=(const PrivateCluster&) = delete;

    bool start();
    // fast: the server finishes its sessions; immediate: killed.
    bool stop(const QString& mode = QStringLiteral("fast"));
    int port() const;
    const QString& data() const { return m_data; }

private:
    QString m_data;
};

} // namespace postgres_clusters
