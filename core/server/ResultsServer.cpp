/*
 * Stores finished quizzes in a PostgreSQL database and reads them back, through one named Qt
 * connection per object. open() connects, sets the session's time limits and brings the tables up
 * to date; send(), quizzes() and answers() call it themselves when the connection is closed. A
 * quiz and its answers go in as one transaction, so the database holds the whole of it or nothing.
 * The quiz id makes a repeated send harmless. Failures of the database reach the caller as
 * TrivoloError, with the reason worded by errorText().
 */
#include "server/ResultsServer.h"

#include "server/QuizRecord.h"
#include "server/SchemaMigrations.h"
#include "util/TrivoloError.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <atomic>

namespace {

// Any constant: the key of the advisory lock under which a database is
// brought up to the schema.
constexpr qint64 kSchemaLock = 0x7472766f6c6f;

QString connectionName()
{
    // Qt keeps connections in a registry by name, and adding a name twice replaces the earlier
    // connection. The atomic counter gives each object its own name, even when objects are made on
    // different threads.
    static std::atomic<int> next { 0 };
    return QStringLiteral("trivolo-results-") + QString::number(++next);
}

// A text as the driver is to bind it: a null QString would go as SQL NULL,
// which the NOT NULL columns refuse (an empty bank hash, an empty name).
QString bound(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

QString errorText(const QSqlError& error)
{
    // The server's own message is preferred, then the driver's, then a fixed phrase, so the reason
    // shown is not blank.
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText().trimmed();
    if (text.isEmpty())
        text = QCoreApplication::translate("ResultsServer", "no reason given");
    // The server's own word for it (SQLSTATE 57014) says little to whoever
    // reads the line: a statement that waited longer than the program lets
    // it, most often for a lock another session holds on the tables.
    if (error.nativeErrorCode() == QLatin1String("57014"))
        return QCoreApplication::translate("ResultsServer",
            "it did not answer within %1 seconds, perhaps because another session holds the results tables "
            "locked (%2)")
            .arg(ResultsServer::kTimeoutSeconds)
            .arg(text);
    return text;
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
    // Opening again starts from nothing: any earlier connection under this name is closed and
    // taken out of the registry first.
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
        // Both units are needed: connect_timeout and the keepalive idle time count in seconds,
        // while tcp_user_timeout and statement_timeout count in milliseconds. A limit of 10
        // seconds, say, would go out as 10 and as 10000.
        const QString milliseconds = QString::number(kTimeoutSeconds * 1000);
        QString options = QStringLiteral("connect_timeout=") + seconds + QStringLiteral(";application_name=trivolo")
            + QStringLiteral(";keepalives=1;keepalives_idle=") + seconds
            + QStringLiteral(";keepalives_interval=1;keepalives_count=") + QString::number(kKeepaliveProbes)
            + QStringLiteral(";tcp_user_timeout=") + milliseconds;
        // Without a mode in the address the option is left out, and libpq applies its own default
        // or the environment's.
        if (!m_address.sslMode.isEmpty())
            options += QStringLiteral(";sslmode=") + m_address.sslMode;
        database.setConnectOptions(options);
        if (!database.open()) {
            // The reason is copied first because the next line empties the handle, and the handle
            // must be emptied before close() takes the connection out of the registry.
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
        // The first setting, statement_timeout, must succeed, because errorText() and the waits
        // for locks rely on it. The others may be unknown to the server and are then passed over;
        // any other error ends the opening.
        for (const QString& statement : settings) {
            if (setting.exec(statement))
                continue;
            // SQLSTATE 42704: no such setting on this server.
            if (statement != settings.first() && setting.lastError().nativeErrorCode() == QLatin1String("42704"))
                continue;
            const QString why = errorText(setting.lastError());
            // The query holds on to the connection just as the handle does, so both are let go
            // before close().
            setting = QSqlQuery();
            database = QSqlDatabase();
            close();
            throw TrivoloError(
                tr("The results server %1 refused the connection's settings: %2").arg(m_address.displayName(), why));
        }
    }
    try {
        // Runs after the block above, when its handle and query are gone, so that close() can
        // remove the connection if this throws. A caller thus gets either an open connection with
        // current tables or a closed one and an exception.
        migrate();
    } catch (...) {
        close();
        throw;
    }
}

// Gives the highest migration recorded in the database, or 0 for a database without the version
// table or with an empty one. Needs an open connection.
int ResultsServer::schemaVersion()
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    const auto fail = [&] {
        return TrivoloError(tr("The results server %1 cannot say its tables' version: %2")
                                .arg(m_address.displayName(), errorText(query.lastError())));
    };
    // to_regclass gives NULL for a table that does not exist, where selecting from it would be an
    // error. That lets a new database be told apart from a failing one.
    if (!query.exec(QStringLiteral("SELECT to_regclass('trivolo_schema_version') IS NOT NULL")) || !query.next())
        throw fail();
    if (!query.value(0).toBool())
        return 0;
    if (!query.exec(QStringLiteral("SELECT coalesce(max(version), 0) FROM trivolo_schema_version")) || !query.next())
        throw fail();
    return query.value(0).toInt();
}

// Applies the migrations the database lacks, all in one transaction, and records each one's
// number. The version is read twice: first without a lock, as the cheap way out for a current
// database, and again under the lock, because another program may have done the work in between.
void ResultsServer::migrate()
{
    // The list must be in ascending order of version: the last entry is taken as the newest, and
    // the loop below applies them as they stand.
    const QList<SchemaMigration>& migrations = schemaMigrations();
    const int latest = migrations.isEmpty() ? 0 : migrations.last().version;
    // Up to date: nothing to change, which a role that may only insert and
    // read could not do.
    if (schemaVersion() >= latest)
        return;

    QSqlDatabase database = QSqlDatabase::database(m_connectionName, false);
    const auto fail = [&](const QString& what, const QSqlQuery& query) {
        // The reason is read before the rollback, which runs a statement of its own. This lambda
        // throws by itself, so the code after a call to it does not run.
        const QString why = errorText(query.lastError());
        database.rollback();
        //: %2 is the step that failed (a migration's name, or "lock", "version table", "version")
        throw TrivoloError(tr("Cannot make the results tables on %1 (%2): %3").arg(m_address.displayName(), what, why));
    };
    if (!database.transaction())
        throw TrivoloError(tr("Cannot make the results tables on %1: %2")
                               .arg(m_address.displayName(), errorText(database.lastError())));
    QSqlQuery query(database);
    // A second program starting at the same moment waits here until the first one's transaction
    // ends. The lock belongs to the transaction, so commit or rollback frees it and no unlock is
    // needed. The wait falls under statement_timeout.
    if (!query.exec(QStringLiteral("SELECT pg_advisory_xact_lock(") + QString::number(kSchemaLock) + u')'))
        //: A step of making the results tables: taking the lock
        fail(tr("lock"), query);
    // Made under the lock, since two sessions creating the same table at once can collide despite
    // IF NOT EXISTS.
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS trivolo_schema_version ("
                                   "version integer PRIMARY KEY, name text NOT NULL, "
                                   "applied_at timestamptz NOT NULL DEFAULT now())")))
        //: A step of making the results tables
        fail(tr("version table"), query);
    if (!query.exec(QStringLiteral("SELECT coalesce(max(version), 0) FROM trivolo_schema_version")) || !query.next())
        //: A step of making the results tables: reading their version
        fail(tr("version"), query);
    // Read under the lock, so this value and not the earlier one decides what is run. If another
    // program has just finished, it equals the latest version and the loop skips every migration.
    const int current = query.value(0).toInt();
    for (const SchemaMigration& migration : migrations) {
        // With version 1 in the database and migrations 1, 2 and 3 in the list, 2 and 3 are run.
        if (migration.version <= current)
            continue;
        for (const QString& statement : migrationStatements(migration.sql)) {
            if (!query.exec(statement))
                fail(migration.name, query);
        }
        // The number is recorded in the same transaction as the migration's statements. PostgreSQL
        // rolls back table changes too, so a failure in migration 3 also undoes 2, and the
        // recorded version still matches the tables.
        if (!query.prepare(QStringLiteral("INSERT INTO trivolo_schema_version (version, name) VALUES (?, ?)")))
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

// Returns true when the quiz was stored now and false when the server already had it; both mean
// that it is there. Anything else throws, after which the same record can be sent again.
bool ResultsServer::send(const QuizRecord& record)
{
    if (!isOpen())
        open();
    QSqlDatabase database = QSqlDatabase::database(m_connectionName, false);
    // The reason is passed in as an argument, so it is read from the query before the rollback
    // here. The lambda returns the exception for the caller to throw, unlike the one in migrate().
    const auto refuse = [&](const QString& why) {
        database.rollback();
        //: %2 is the first name, %3 the surname of the candidate
        return TrivoloError(tr("The results server %1 did not take the quiz of %2 %3: %4")
                                .arg(m_address.displayName(), record.firstName, record.surname, why));
    };
    if (!database.transaction())
        throw refuse(errorText(database.lastError()));

    QSqlQuery query(database);
    // A statement is prepared on the server, which already waits there for
    // the tables' locks: its failure is the reason, not the execution's after it.
    if (!query.prepare(QStringLiteral(
            "INSERT INTO results (quiz_id, surname, first_name, started_at, ended_at, seconds_taken, percent_score, "
            "bank_name, bank_hash, machine) VALUES (CAST(? AS uuid), ?, ?, CAST(? AS timestamptz), "
            "CAST(? AS timestamptz), CAST(? AS numeric) / 1000, ?, ?, ?, ?) ON CONFLICT (quiz_id) DO NOTHING")))
        throw refuse(errorText(query.lastError()));
    // Values are bound by position, in the order of the column list above; a column added there
    // needs its value at the same place here.
    query.addBindValue(record.quizId);
    query.addBindValue(bound(record.surname));
    query.addBindValue(bound(record.firstName));
    query.addBindValue(record.start.toString(Qt::ISODateWithMs));
    query.addBindValue(record.end.toString(Qt::ISODateWithMs));
    // The time goes as text and is divided as numeric, so 83450 ms is computed as exactly 83.45
    // seconds, without binary rounding.
    query.addBindValue(QString::number(record.milliseconds));
    query.addBindValue(record.percentScore);
    query.addBindValue(bound(record.bankName));
    query.addBindValue(bound(record.bankHash));
    query.addBindValue(bound(record.machine));
    if (!query.exec())
        throw refuse(errorText(query.lastError()));
    // ON CONFLICT DO NOTHING reports no error for a known id, just 0 rows. This happens, for
    // example, when an earlier commit succeeded but its reply was lost: the sender kept the file
    // and tries again, and gets false here instead of a second copy.
    if (query.numRowsAffected() == 0) {
        // Sent before, whole: its answers are there too.
        database.rollback();
        return false;
    }
    // Not reached for a quiz the server already had.
    if (m_insideTransaction)
        m_insideTransaction();

    // Prepared once and executed for each answer, with all ten values bound afresh every time.
    if (!query.prepare(QStringLiteral(
            "INSERT INTO answers (quiz_id, position, question_number, question_text, chosen_answer, timed_out, "
            "right_answer, points_earned, points_possible, seconds) VALUES (CAST(? AS uuid), ?, ?, ?, ?, ?, ?, ?, ?, "
            "CAST(? AS numeric) / 1000)")))
        throw refuse(errorText(query.lastError()));
    int position = 0;
    for (const AnswerRecord& answer : record.answers) {
        query.addBindValue(record.quizId);
        // Places count from 1 in list order, as in the outbox's JSON; answers() sorts by them.
        query.addBindValue(++position);
        query.addBindValue(answer.questionNumber);
        query.addBindValue(bound(answer.questionText));
        // An unanswered question is stored as NULL, whereas a chosen answer with empty text is
        // stored as ''. answers() tells the two apart by this alone, so bound() must not be
        // applied to the unanswered case.
        query.addBindValue(
            answer.answered() ? QVariant(bound(answer.chosen)) : QVariant(QMetaType::fromType<QString>()));
        query.addBindValue(answer.timedOut);
        query.addBindValue(bound(answer.rightAnswer));
        query.addBindValue(answer.pointsEarned);
        query.addBindValue(answer.pointsPossible);
        query.addBindValue(QString::number(answer.milliseconds));
        if (!query.exec())
            throw refuse(errorText(query.lastError()));
    }
    // Until this succeeds nothing of the quiz is visible to other sessions. If the connection
    // breaks during the commit, its outcome is unknown here, and the resend settles it through the
    // quiz id.
    if (!database.commit())
        throw refuse(errorText(database.lastError()));
    return true;
}

// Gives the quizzes in the order they ended, optionally for one machine or one bank; an empty or
// null text means no restriction. The answers list of each record stays empty: answers() supplies
// those.
QList<QuizRecord> ResultsServer::quizzes(const QString& machine, const QString& bank)
{
    if (!isOpen())
        open();
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    // Rows are only walked once from the front, so the driver need not keep them for going back.
    // It has to be set before the query is executed.
    query.setForwardOnly(true);
    const bool prepared = query.prepare(QStringLiteral(
        "SELECT quiz_id::text, surname, first_name, CAST(extract(epoch FROM started_at) * 1000 AS bigint), "
        "CAST(extract(epoch FROM ended_at) * 1000 AS bigint), CAST(seconds_taken * 1000 AS bigint), percent_score, "
        "bank_name, bank_hash, machine FROM results WHERE (coalesce(?, '') = '' OR machine = ?) "
        "AND (coalesce(?, '') = '' OR bank_name = ?) "
        "ORDER BY ended_at, quiz_id"));
    // Each filter value fills two places, one asking whether it is empty and one comparing it.
    // With an empty machine the first condition is true for every row, so the comparison no longer
    // matters.
    query.addBindValue(machine);
    query.addBindValue(machine);
    query.addBindValue(bank);
    query.addBindValue(bank);
    if (!prepared || !query.exec())
        throw TrivoloError(tr("The results server %1 did not give its results: %2")
                               .arg(m_address.displayName(), errorText(query.lastError())));
    QList<QuizRecord> records;
    while (query.next()) {
        QuizRecord record;
        record.quizId = query.value(0).toString();
        record.surname = query.value(1).toString();
        record.firstName = query.value(2).toString();
        // The query gives milliseconds since the epoch, which name an instant without any time
        // zone text to parse. The value made here shows that instant in this machine's local time,
        // whatever offset the quiz was sent with.
        record.start = QDateTime::fromMSecsSinceEpoch(query.value(3).toLongLong());
        record.end = QDateTime::fromMSecsSinceEpoch(query.value(4).toLongLong());
        record.milliseconds = query.value(5).toLongLong();
        record.percentScore = query.value(6).toInt();
        record.bankName = query.value(7).toString();
        record.bankHash = query.value(8).toString();
        record.machine = query.value(9).toString();
        records << record;
    }
    return records;
}

// Hands over the answers of the matching quizzes one at a time through a callback, so a long log
// need not be held in a list here. The filters work as in quizzes(). Answers of one quiz arrive
// together and in the order asked, quizzes by their end. A quiz without answers does not appear,
// because the tables are joined.
void ResultsServer::answers(const QString& machine, const QString& bank,
    const std::function<void(const QString& quizId, const AnswerRecord& record)>& each)
{
    if (!isOpen())
        open();
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.setForwardOnly(true);
    const bool prepared = query.prepare(QStringLiteral(
        "SELECT r.quiz_id::text, r.surname, r.first_name, CAST(extract(epoch FROM r.started_at) * 1000 AS bigint), "
        "r.bank_name, r.bank_hash, a.question_number, a.question_text, a.chosen_answer IS NOT NULL, "
        "coalesce(a.chosen_answer, ''), a.timed_out, a.right_answer, a.points_earned, a.points_possible, "
        "CAST(a.seconds * 1000 AS bigint) FROM results r JOIN answers a ON a.quiz_id = r.quiz_id "
        "WHERE (coalesce(?, '') = '' OR r.machine = ?) AND (coalesce(?, '') = '' OR r.bank_name = ?) "
        "ORDER BY r.ended_at, r.quiz_id, a.position"));
    query.addBindValue(machine);
    query.addBindValue(machine);
    query.addBindValue(bank);
    query.addBindValue(bank);
    if (!prepared || !query.exec())
        throw TrivoloError(tr("The results server %1 did not give its answers: %2")
                               .arg(m_address.displayName(), errorText(query.lastError())));
    // One record is reused for all rows, and the callback gets a reference to it: whoever wants to
    // keep an answer must copy it before returning.
    AnswerRecord record;
    while (query.next()) {
        record.surname = query.value(1).toString();
        record.firstName = query.value(2).toString();
        record.start = QDateTime::fromMSecsSinceEpoch(query.value(3).toLongLong());
        record.bankFile = query.value(4).toString();
        record.bankHash = query.value(5).toString();
        record.questionNumber = query.value(6).toInt();
        record.questionText = query.value(7).toString();
        // The query yields a separate flag for whether an answer was chosen, because its coalesce
        // turns NULL into '' and the text alone no longer shows the difference.
        const bool answered = query.value(8).toBool();
        record.chosen = answered ? query.value(9).toString() : QString();
        const bool timedOut = query.value(10).toBool();
        record.rightAnswer = query.value(11).toString();
        record.pointsEarned = query.value(12).toInt();
        record.pointsPossible = query.value(13).toInt();
        record.milliseconds = query.value(14).toLongLong();
        record.timedOut = timedOut;
        // The outcome has no column in the query; it is derived by the same rule as for records
        // read from the outbox, so both sources agree.
        record.outcome = answerOutcome(answered, timedOut, record.chosen, record.rightAnswer);
        each(query.value(0).toString(), record);
    }
    // next() returns false at the end of the rows and also on a failure, so the error is looked at
    // afterwards. Answers already passed to the callback are not taken back when this throws.
    if (query.lastError().isValid())
        throw TrivoloError(tr("The results server %1 did not give its answers: %2")
                               .arg(m_address.displayName(), errorText(query.lastError())));
}
