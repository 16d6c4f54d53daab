/*
 * Drives the cluster script and talks to the servers it starts. The script's results come back
 * through files: a cluster's port is read from a .port file in or beside the base folder, and
 * everything else goes through SQL connections to 127.0.0.1. Both exec and value take their
 * connection from connect, which keeps one per port and database. Errors go to stderr and come
 * back as false, an empty name or a marker text.
 */
#include "support/PostgresClusters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <cstdio>

#ifndef TRIVOLO_PG_CLUSTER
#error "TRIVOLO_PG_CLUSTER names tests/support/pg-cluster"
#endif

namespace postgres_clusters {

namespace {

// Forwarded channels put the script's own messages into the test's output. A timeout after 60 s, a
// crash and a nonzero exit code all count as failure.
bool runScript(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral(TRIVOLO_PG_CLUSTER), arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Gives 0 for a file that cannot be opened and for text that is not a number.
int portIn(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return 0;
    return in.readAll().trimmed().toInt();
}

} // namespace

QString base()
{
    return qEnvironmentVariable("TRIVOLO_PG_BASE");
}

int sharedPort()
{
    return portIn(QDir(base()).filePath(QStringLiteral("shared.port")));
}

QString createDatabase(int port, const QString& name)
{
    // The name goes unquoted into CREATE DATABASE, where PostgreSQL folds it to lower case, so it
    // is lowered here to match in later connections. At most 40 + 1 + 8 = 49 characters keeps a
    // plain ASCII name under the server's limit of 63 bytes, so the unique ending is not cut off.
    const QString database = name.toLower().left(40) + u'_' + QUuid::createUuid().toString(QUuid::Id128).left(8);
    return exec(port, QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE ") + database) ? database : QString();
}

QString url(int port, const QString& database, const QString& user)
{
    return QStringLiteral("postgresql://127.0.0.1:%1/%2?user=%3").arg(port).arg(database, user);
}

QSqlDatabase connect(int port, const QString& database)
{
    // Port 5433 and database postgres, for example, give "test-5433-postgres"; an open connection
    // of that name is used again.
    const QString name = QStringLiteral("test-%1-%2").arg(port).arg(database);
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase existing = QSqlDatabase::database(name, false);
        if (existing.isOpen())
            return existing;
        QSqlDatabase::removeDatabase(name);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setHostName(QStringLiteral("127.0.0.1"));
    db.setPort(port);
    db.setDatabaseName(database);
    db.setUserName(QStringLiteral("trivolo"));
    // A failed open is only printed here; the closed connection is still returned, and a query on
    // it then fails.
    if (!db.open())
        std::fprintf(stderr, "connect: %s\n", qPrintable(db.lastError().text()));
    return db;
}

bool exec(int port, const QString& database, const QString& sql)
{
    QSqlQuery query(connect(port, database));
    if (query.exec(sql))
        return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(query.lastError().text()));
    return false;
}

QString value(int port, const QString& database, const QString& sql)
{
    QSqlQuery query(connect(port, database));
    // A query without rows counts as failed too, while a NULL in the first column comes back as an
    // empty text.
    if (!query.exec(sql) || !query.next()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(query.lastError().text()));
        return QStringLiteral("<failed>");
    }
    return query.value(0).toString();
}

PrivateCluster::PrivateCluster(const QString& name)
    : m_data(QDir(base()).filePath(name + u'_' + QUuid::createUuid().toString(QUuid::Id128).left(8)))
{
    runScript({ QStringLiteral("clone"), base(), QDir(m_data).dirName() });
}

// The data is deleted next, so the server need not finish its sessions. The socket folder, port
// file and log lie beside the data folder, not in it, and are removed one by one.
PrivateCluster::~PrivateCluster()
{
    stop(QStringLiteral("immediate"));
    QDir(m_data).removeRecursively();
    QDir(m_data + QStringLiteral(".sock")).removeRecursively();
    QFile::remove(m_data + QStringLiteral(".port"));
    QFile::remove(m_data + QStringLiteral(".log"));
}

bool PrivateCluster::start()
{
    return runScript({ QStringLiteral("start"), m_data });
}

bool PrivateCluster::stop(const QString& mode)
{
    return runScript({ QStringLiteral("stop"), m_data, mode });
}

// Read from the file at each call, so nothing is remembered from before a restart.
int PrivateCluster::port() const
{
    return portIn(m_data + QStringLiteral(".port"));
}

} // namespace postgres_clusters
