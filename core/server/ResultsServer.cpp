#include "server/ResultsServer.h"

#include "server/QuizRecord.h"
#include "server/SchemaMigrations.h"
#include "util/TrivoloError.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <atomic>
#include <libpq-fe.h>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace {

QString connectionName()
{
    // Qt keeps connections in a registry by name, and adding a name twice replaces the earlier
    // connection. The atomic counter gives each object its own name, even when objects are made on
    // different threads.
    static std::atomic<int> next { 0 };
    return QStringLiteral("trivolo-results-") + QString::number(++next);
}

// The client library's functions the quiz's statements use, taken from the
// library that Qt's driver loads when it connects: the program itself links
// no part of it, so a machine without a results server loads none of it (nor
// what it needs: TLS, Kerberos, LDAP) at its start.
struct ClientLibrary {
    decltype(&PQsendQueryParams) sendQueryParams = nullptr;
    decltype(&PQsetSingleRowMode) setSingleRowMode = nullptr;
    decltype(&PQgetResult) getResult = nullptr;
    decltype(&PQresultStatus) resultStatus = nullptr;
    decltype(&PQresultErrorField) resultErrorField = nullptr;
    decltype(&PQcmdTuples) cmdTuples = nullptr;
    decltype(&PQgetvalue) getvalue = nullptr;
    decltype(&PQerrorMessage) errorMessage = nullptr;
    decltype(&PQclear) clear = nullptr;
};

// Null when the library or one of its functions cannot be found.
const ClientLibrary* clientLibrary()
{
    static const std::optional<ClientLibrary> functions = []() -> std::optional<ClientLibrary> {
        QLibrary library(QStringLiteral("pq"), 5);
        if (!library.load())
            return std::nullopt;
        // Stays loaded after the QLibrary goes, as Qt's driver needs it too.
        ClientLibrary pq;
        bool found = true;
        const auto take = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            found = found && function;
        };
        take(pq.sendQueryParams, "PQsendQueryParams");
        take(pq.setSingleRowMode, "PQsetSingleRowMode");
        take(pq.getResult, "PQgetResult");
        take(pq.resultStatus, "PQresultStatus");
        take(pq.resultErrorField, "PQresultErrorField");
        take(pq.cmdTuples, "PQcmdTuples");
        take(pq.getvalue, "PQgetvalue");
        take(pq.errorMessage, "PQerrorMessage");
        take(pq.clear, "PQclear");
        if (!found)
            return std::nullopt;
        return pq;
    }();
    return functions ? &*functions : nullptr;
}

// The line for a statement that failed with that SQLSTATE and the server's
// (or the driver's) words.
QString reasonText(const QString& sqlState, QString text)
{
    text = text.trimmed();
    if (text.isEmpty())
        text = QCoreApplication::translate("ResultsServer", "no reason given");
    // The server's own word for it (SQLSTATE 57014) says little to whoever
    // reads the line: a statement that waited longer than the program lets
    // it, most often for a lock another session holds on the tables.
    if (sqlState == QLatin1String("57014")) {
        const int seconds = ResultsServer::kTimeoutSeconds;
        return QCoreApplication::translate("ResultsServer",
            "it did not answer within %n seconds, perhaps because another session holds the results tables "
            "locked (%1)",
            nullptr, seconds)
            .arg(text);
    }
    return text;
}

QString sqlErrorText(const QSqlError& error)
{
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText().trimmed();
    return text;
}

QString errorText(const QSqlError& error)
{
    return reasonText(error.nativeErrorCode(), sqlErrorText(error));
}

// A quiz the server refuses for what it holds, whatever the server's state:
// a value out of range or one it cannot store (SQLSTATE class 22, such as a
// NUL in a name or a time beyond its calendar), a rule of the tables (23), a
// limit of the server (54). Everything else (a connection lost, the server
// shutting down or out of room, a lock waited for too long, a role without
// the right) is the server's, and the quiz waits for it.
bool refusedForWhatItHolds(const QString& sqlState)
{
    return sqlState.startsWith(QLatin1String("22")) || sqlState.startsWith(QLatin1String("23"))
        || sqlState.startsWith(QLatin1String("54"));
}

// The connection of Qt's driver, on which the quiz's statements run with
// libpq's parameters (the driver itself writes a prepared statement's values
// into the text of its EXECUTE).
PGconn* connectionHandle(const QSqlDatabase& database)
{
    const QVariant handle = database.driver() ? database.driver()->handle() : QVariant();
    // The driver's type, under the name of libpq's struct or of its typedef.
    if (!handle.isValid()
        || (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return nullptr;
    return *static_cast<PGconn* const*>(handle.constData());
}

// A statement's values, each as text (or SQL's NULL), sent apart from the
// statement's text. They go in the binary form of the type text, which is
// the UTF-8 bytes as they are: the server never reads a value as SQL, and a
// text it cannot store (a NUL in it) is refused as such, not cut short.
class Parameters {
public:
    void add(const QString& text) { m_values.emplace_back(text.toUtf8()); }
    void add(qint64 number) { m_values.emplace_back(QByteArray::number(number)); }
    void addNull() { m_values.emplace_back(std::nullopt); }
    const std::vector<std::optional<QByteArray>>& values() const { return m_values; }

private:
    std::vector<std::optional<QByteArray>> m_values;
};

struct Statement {
    bool ok = false;
    int rows = 0;
    QString sqlState;
    QString message;
};

struct ResultClear {
    void operator()(PGresult* result) const { clientLibrary()->clear(result); }
};
using Result = std::unique_ptr<PGresult, ResultClear>;

// One row of a query's answer, read as text (libpq's text form of each type).
class Row {
public:
    explicit Row(const PGresult* result)
        : m_result(result)
    {
    }
    QString text(int column) const { return QString::fromUtf8(clientLibrary()->getvalue(m_result, 0, column)); }
    qint64 number(int column) const { return QByteArray(clientLibrary()->getvalue(m_result, 0, column)).toLongLong(); }
    bool flag(int column) const { return *clientLibrary()->getvalue(m_result, 0, column) == 't'; }

private:
    const PGresult* m_result;
};

// Runs sql with its values on the connection. A query's rows go to each as
// they come, one at a time (libpq's single-row mode), so a school's years of
// answers are never all held at once.
Statement execute(
    PGconn* connection, const char* sql, const Parameters& parameters, const std::function<void(const Row&)>& each = {})
{
    // The type text (its object id in every PostgreSQL): the statement casts
    // each value to its column's type.
    constexpr Oid kText = 25;
    const std::size_t count = parameters.values().size();
    std::vector<Oid> types(count, kText);
    std::vector<const char*> values(count, nullptr);
    std::vector<int> lengths(count, 0);
    std::vector<int> formats(count, 1);
    for (std::size_t i = 0; i < count; ++i) {
        if (const auto& value = parameters.values()[i]) {
            values[i] = value->constData();
            lengths[i] = static_cast<int>(value->size());
        }
    }
    Statement statement;
    const auto failed = [&](const PGresult* result) {
        if (!statement.ok && !statement.message.isEmpty())
            return;
        const char* state = result ? clientLibrary()->resultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
        const char* primary = result ? clientLibrary()->resultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
        statement.ok = false;
        statement.sqlState = QString::fromLatin1(state ? state : "");
        statement.message = QString::fromUtf8(primary ? primary : clientLibrary()->errorMessage(connection));
    };
    if (!clientLibrary()->sendQueryParams(
            connection, sql, static_cast<int>(count), types.data(), values.data(), lengths.data(), formats.data(), 0)) {
        failed(nullptr);
        return statement;
    }
    if (each)
        clientLibrary()->setSingleRowMode(connection);
    statement.ok = true;
    // Every result is taken, even after a failure, so the connection is
    // ready for the next statement.
    while (Result result { clientLibrary()->getResult(connection) }) {
        switch (clientLibrary()->resultStatus(result.get())) {
        case PGRES_SINGLE_TUPLE:
            if (statement.ok)
                each(Row(result.get()));
            break;
        case PGRES_COMMAND_OK:
            statement.rows = QByteArray(clientLibrary()->cmdTuples(result.get())).toInt();
            break;
        case PGRES_TUPLES_OK:
            break;
        default:
            failed(result.get());
        }
    }
    return statement;
}

} // namespace

ResultsServer::ResultsServer(ServerAddress address)
    : m_address(std::move(address))
    , m_connectionName(connectionName())
{
}

ResultsServer::~ResultsServer()
{
    close();
}

bool ResultsServer::isOpen() const
{
    // The false argument keeps Qt from opening the connection merely because it was looked up.
    // This tells the local state only: a connection dropped by the network can still count as open
    // until a statement fails.
    return QSqlDatabase::contains(m_connectionName) && QSqlDatabase::database(m_connectionName, false).isOpen();
}

void ResultsServer::close()
{
    // Closing twice, or before any open(), does nothing, so error paths and the destructor can
    // call this freely.
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    {
        // The inner block ends this handle's life before removeDatabase(), which must not be
        // called while a QSqlDatabase or query still uses the connection.
        QSqlDatabase database = QSqlDatabase::database(m_connectionName, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

void ResultsServer::open()
{
    close();
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        throw TrivoloError(
            tr("The PostgreSQL driver of Qt's SQL module is not installed (on Debian, the package libqt6sql6-psql)"));
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connectionName);
        database.setHostName(m_address.host);
        database.setPort(m_address.port);
        database.setDatabaseName(m_address.database);
        database.setUserName(m_address.user);
        // No password here: libpq reads it from ~/.pgpass or PGPASSFILE.
        const QString seconds = QString::number(kTimeoutSeconds);
        const QString milliseconds = QString::number(kTimeoutSeconds * 1000);
        QString options = QStringLiteral("connect_timeout=") + seconds + QStringLiteral(";application_name=trivolo")
            + QStringLiteral(";keepalives=1;keepalives_idle=") + seconds
            + QStringLiteral(";keepalives_interval=1;keepalives_count=") + QString::number(kKeepaliveProbes)
            + QStringLiteral(";tcp_user_timeout=") + milliseconds;
        if (!m_address.sslMode.isEmpty())
            options += QStringLiteral(";sslmode=") + m_address.sslMode;
        if (!m_address.sslRootCert.isEmpty())
            options += QStringLiteral(";sslrootcert=") + m_address.sslRootCert;
        database.setConnectOptions(options);
        if (!database.open()) {
            const QString why = errorText(database.lastError());
            database = QSqlDatabase();
            close();
            throw TrivoloError(tr("Cannot reach the results server %1: %2").arg(m_address.displayName(), why));
        }
        // The server's end of the same: a session whose machine is gone
        // ends within seconds, and its transaction with it, so the quiz's
        // resend does not wait for its locks. (Over a Unix socket the
        // server has no use for them and takes them as they are; a server
        // older than PostgreSQL 12 knows no user timeout, and goes without.)
        const QStringList settings = {
            QStringLiteral("SET statement_timeout = ") + milliseconds,
            QStringLiteral("SET tcp_user_timeout = ") + milliseconds,
            QStringLiteral("SET tcp_keepalives_idle = ") + seconds,
            QStringLiteral("SET tcp_keepalives_interval = 1"),
            QStringLiteral("SET tcp_keepalives_count = ") + QString::number(kKeepaliveProbes),
        };
        QSqlQuery setting(database);
        for (const QString& statement : settings) {
            if (setting.exec(statement))
                continue;
            // SQLSTATE 42704: no such setting on this server.
            if (statement != settings.first() && setting.lastError().nativeErrorCode() == QLatin1String("42704"))
                continue;
            const QString why = errorText(setting.lastError());
            setting = QSqlQuery();
            database = QSqlDatabase();
            close();
            throw TrivoloError(
                tr("The results server %1 refused the connection's settings: %2").arg(m_address.displayName(), why));
        }
    }
    try {
        migrate();
    } catch (...) {
        close();
        throw;
    }
}

int ResultsServer::schemaVersion()
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    const auto fail = [&] {
        return TrivoloError(tr("The results server %1 cannot say its tables' version: %2")
                                .arg(m_address.displayName(), errorText(query.lastError())));
    };
    // The program's first version kept the table in the schema "public".
    if (!query.exec(QStringLiteral("SELECT coalesce(to_regclass('trivolo.schema_version'), "
                                   "to_regclass('public.trivolo_schema_version'))::text"))
        || !query.next())
        throw fail();
    const QString table = query.value(0).toString();
    if (table.isEmpty())
        return 0;
    if (!query.exec(QStringLiteral("SELECT coalesce(max(version), 0) FROM ") + table) || !query.next())
        throw fail();
    return query.value(0).toInt();
}

ResultsServer::Rights ResultsServer::rights()
{
    if (!isOpen())
        open();
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    // The function's signature; a schema without it, or without the table,
    // gives no right (CASE keeps the checks from naming what is not there).
    static const QString function = QStringLiteral(
        "'trivolo.add_quiz(uuid, text, text, text, timestamptz, timestamptz, numeric, integer, text, text, text, "
        "jsonb)'");
    if (!query.exec(QStringLiteral("SELECT CASE WHEN to_regprocedure(%1) IS NULL THEN false "
                                   "ELSE has_function_privilege(%1, 'EXECUTE') END, "
                                   "CASE WHEN to_regclass('trivolo.results') IS NULL THEN false "
                                   "ELSE has_table_privilege('trivolo.results', 'SELECT') END")
                        .arg(function))
        || !query.next())
        throw TrivoloError(tr("The results server %1 cannot say the rights of the role %2: %3")
                               .arg(m_address.displayName(), m_address.user, errorText(query.lastError())));
    return { query.value(0).toBool(), query.value(1).toBool() };
}

void ResultsServer::migrate()
{
    const QList<SchemaMigration>& migrations = schemaMigrations();
    const int latest = migrations.isEmpty() ? 0 : migrations.last().version;
    // Up to date: nothing to change, which a role that may only insert and
    // read could not do.
    if (schemaVersion() >= latest)
        return;

    QSqlDatabase database = QSqlDatabase::database(m_connectionName, false);
    const auto fail = [&](const QString& what, const QSqlQuery& query) {
        const QString why = errorText(query.lastError());
        const bool notAllowed = query.lastError().nativeErrorCode() == QLatin1String("42501");
        database.rollback();
        //: %2 is the step that failed (a migration's name, or "lock", "version table", "version")
        QString text = tr("Cannot make the results tables on %1 (%2): %3").arg(m_address.displayName(), what, why);
        // SQLSTATE 42501: a role of the rooms, which may not change the
        // schema; its administrator brings it up to date.
        if (notAllowed)
            text += u' '
                + tr("The database's administrator applies this version's schema as its owner: see trivolo "
                     "--server-schema.");
        throw TrivoloError(text);
    };
    if (!database.transaction())
        throw TrivoloError(tr("Cannot make the results tables on %1: %2")
                               .arg(m_address.displayName(), errorText(database.lastError())));
    QSqlQuery query(database);
    for (const QString& statement : migrationStatements(schemaPrologue())) {
        if (!query.exec(statement))
            //: A step of making the results tables: the lock, the schema and the table of its versions
            fail(tr("version table"), query);
    }
    if (!query.exec(QStringLiteral("SELECT coalesce(max(version), 0) FROM trivolo.schema_version")) || !query.next())
        //: A step of making the results tables: reading their version
        fail(tr("version"), query);
    const int current = query.value(0).toInt();
    for (const SchemaMigration& migration : migrations) {
        if (migration.version <= current)
            continue;
        for (const QString& statement : migrationStatements(migration.sql)) {
            if (!query.exec(statement))
                fail(migration.name, query);
        }
        if (!query.prepare(QStringLiteral("INSERT INTO trivolo.schema_version (version, name) VALUES (?, ?)")))
            fail(migration.name, query);
        query.addBindValue(migration.version);
        query.addBindValue(migration.name);
        if (!query.exec())
            fail(migration.name, query);
    }
    if (!database.commit())
        throw TrivoloError(tr("Cannot make the results tables on %1: %2")
                               .arg(m_address.displayName(), errorText(database.lastError())));
}

bool ResultsServer::send(const QuizRecord& record)
{
    if (!isOpen())
        open();
    QSqlDatabase database = QSqlDatabase::database(m_connectionName, false);
    PGconn* connection = connectionHandle(database);
    // Thrown here, so that a refusal keeps its own type.
    const auto fail = [&](const QString& sqlState, const QString& message) {
        database.rollback();
        //: %2 is the first name, %3 the surname of the candidate
        const QString text
            = tr("The results server %1 did not take the quiz of %2 %3: %4")
                  .arg(m_address.displayName(), record.firstName, record.surname, reasonText(sqlState, message));
        if (refusedForWhatItHolds(sqlState))
            throw QuizRefused(text);
        throw TrivoloError(text);
    };
    if (!connection)
        fail({}, tr("the connection's client library cannot be reached"));
    if (!database.transaction())
        fail(database.lastError().nativeErrorCode(), sqlErrorText(database.lastError()));

    // The answers as the schema's function takes them: a JSON array, in the
    // order asked.
    QJsonArray answers;
    for (const AnswerRecord& answer : record.answers) {
        answers.append(QJsonObject {
            { QStringLiteral("question_number"), answer.questionNumber },
            { QStringLiteral("question_text"), answer.questionText },
            { QStringLiteral("chosen_answer"), answer.answered() ? QJsonValue(answer.chosen) : QJsonValue() },
            { QStringLiteral("timed_out"), answer.timedOut },
            { QStringLiteral("right_answer"), answer.rightAnswer },
            { QStringLiteral("points_earned"), answer.pointsEarned },
            { QStringLiteral("points_possible"), answer.pointsPossible },
            { QStringLiteral("milliseconds"), answer.milliseconds },
        });
    }
    Parameters quiz;
    quiz.add(record.quizId);
    quiz.add(record.room);
    quiz.add(record.surname);
    quiz.add(record.firstName);
    quiz.add(record.start.toString(Qt::ISODateWithMs));
    quiz.add(record.end.toString(Qt::ISODateWithMs));
    quiz.add(record.milliseconds);
    quiz.add(record.percentScore);
    quiz.add(record.bankName);
    quiz.add(record.bankHash);
    quiz.add(record.machine);
    quiz.add(QString::fromUtf8(QJsonDocument(answers).toJson(QJsonDocument::Compact)));
    bool added = false;
    const Statement call = execute(connection,
        "SELECT trivolo.add_quiz(CAST($1 AS uuid), $2, $3, $4, CAST($5 AS timestamptz), CAST($6 AS timestamptz), "
        "CAST($7 AS numeric) / 1000, CAST($8 AS integer), $9, $10, $11, CAST($12 AS jsonb))",
        quiz, [&](const Row& row) { added = row.flag(0); });
    if (!call.ok)
        fail(call.sqlState, call.message);
    if (!added) {
        // Sent before, whole: its answers are there too.
        database.rollback();
        return false;
    }
    if (m_insideTransaction)
        m_insideTransaction();

    if (!database.commit())
        fail(database.lastError().nativeErrorCode(), sqlErrorText(database.lastError()));
    return true;
}

QList<QuizRecord> ResultsServer::quizzes(const QString& machine, const QString& bank)
{
    if (!isOpen())
        open();
    PGconn* connection = connectionHandle(QSqlDatabase::database(m_connectionName, false));
    const auto fail = [&](const QString& sqlState, const QString& message) {
        return TrivoloError(tr("The results server %1 did not give its results: %2")
                                .arg(m_address.displayName(), reasonText(sqlState, message)));
    };
    if (!connection)
        throw fail({}, tr("the connection's client library cannot be reached"));
    Parameters filters;
    filters.add(machine);
    filters.add(bank);
    QList<QuizRecord> records;
    const Statement read = execute(connection,
        "SELECT quiz_id::text, surname, first_name, CAST(extract(epoch FROM started_at) * 1000 AS bigint), "
        "CAST(extract(epoch FROM ended_at) * 1000 AS bigint), CAST(seconds_taken * 1000 AS bigint), percent_score, "
        "bank_name, bank_hash, machine, room FROM trivolo.results WHERE ($1 = '' OR machine = $1) "
        "AND ($2 = '' OR bank_name = $2) ORDER BY ended_at, quiz_id",
        filters, [&](const Row& row) {
            QuizRecord record;
            record.quizId = row.text(0);
            record.surname = row.text(1);
            record.firstName = row.text(2);
            record.start = QDateTime::fromMSecsSinceEpoch(row.number(3));
            record.end = QDateTime::fromMSecsSinceEpoch(row.number(4));
            record.milliseconds = row.number(5);
            record.percentScore = static_cast<int>(row.number(6));
            record.bankName = row.text(7);
            record.bankHash = row.text(8);
            record.machine = row.text(9);
            record.room = row.text(10);
            records << record;
        });
    if (!read.ok)
        throw fail(read.sqlState, read.message);
    return records;
}

void ResultsServer::answers(const QString& machine, const QString& bank,
    const std::function<void(const QString& quizId, const AnswerRecord& record)>& each)
{
    if (!isOpen())
        open();
    PGconn* connection = connectionHandle(QSqlDatabase::database(m_connectionName, false));
    const auto fail = [&](const QString& sqlState, const QString& message) {
        return TrivoloError(tr("The results server %1 did not give its answers: %2")
                                .arg(m_address.displayName(), reasonText(sqlState, message)));
    };
    if (!connection)
        throw fail({}, tr("the connection's client library cannot be reached"));
    Parameters filters;
    filters.add(machine);
    filters.add(bank);
    AnswerRecord record;
    const Statement read = execute(connection,
        "SELECT r.quiz_id::text, r.surname, r.first_name, CAST(extract(epoch FROM r.started_at) * 1000 AS bigint), "
        "r.bank_name, r.bank_hash, a.question_number, a.question_text, a.chosen_answer IS NOT NULL, "
        "coalesce(a.chosen_answer, ''), a.timed_out, a.right_answer, a.points_earned, a.points_possible, "
        "CAST(a.seconds * 1000 AS bigint) FROM trivolo.results r JOIN trivolo.answers a "
        "ON a.quiz_id = r.quiz_id AND a.ended_at = r.ended_at "
        "WHERE ($1 = '' OR r.machine = $1) AND ($2 = '' OR r.bank_name = $2) "
        "ORDER BY r.ended_at, r.quiz_id, a.position",
        filters, [&](const Row& row) {
            record.surname = row.text(1);
            record.firstName = row.text(2);
            record.start = QDateTime::fromMSecsSinceEpoch(row.number(3));
            record.bankFile = row.text(4);
            record.bankHash = row.text(5);
            record.questionNumber = static_cast<int>(row.number(6));
            record.questionText = row.text(7);
            const bool answered = row.flag(8);
            record.chosen = answered ? row.text(9) : QString();
            record.timedOut = row.flag(10);
            record.rightAnswer = row.text(11);
            record.pointsEarned = static_cast<int>(row.number(12));
            record.pointsPossible = static_cast<int>(row.number(13));
            record.milliseconds = row.number(14);
            record.outcome = answerOutcome(answered, record.timedOut, record.chosen, record.rightAnswer);
            each(row.text(0), record);
        });
    if (!read.ok)
        throw fail(read.sqlState, read.message);
}
