// The results server's schema as a database's administrator sets it up: the
// installed script applied with psql as the README says, the rights of the
// rooms' and teachers' roles, the tables' rules and the step from the first
// schema. Against real PostgreSQL clusters of the tests' own.

#include "server/Outbox.h"
#include "server/QuizRecord.h"
#include "server/ResultsServer.h"
#include "server/SchemaMigrations.h"
#include "server/ServerAddress.h"
#include "server/ServerStatus.h"
#include "support/PostgresClusters.h"
#include "util/TrivoloError.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <functional>
#include <gtest/gtest.h>

#ifndef TRIVOLO_SCHEMA_SQL
#error "TRIVOLO_SCHEMA_SQL names the built trivolo-schema.sql"
#endif
#ifndef TRIVOLO_README
#error "TRIVOLO_README names README.md"
#endif

namespace pg = postgres_clusters;

namespace {

// Builds a quiz that the tables accept, so a test can spoil one field and know which rule refuses
// it. Its numbers agree with each other: 2 of 4 points is 50 percent, and 90000 milliseconds are
// the 90 seconds between start and end. Each call makes a new id, so two quizzes from here are
// never taken for a resend of one another.
QuizRecord roomQuiz(const QString& surname)
{
    QuizRecord record;
    record.quizId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    record.room = QStringLiteral("Lab 2");
    record.surname = surname;
    record.firstName = QStringLiteral("Kim");
    // March 2026 falls in the term whose partition is trivolo.results_2026_02_01, which the roles'
    // test names directly. Another date could move the quiz to another partition.
    record.start = QDateTime(QDate(2026, 3, 14), QTime(9, 0), Qt::UTC);
    record.end = record.start.addSecs(90);
    record.milliseconds = 90000;
    record.percentScore = 50;
    record.bankName = QStringLiteral("capitals.txt");
    // The shape of a SHA-256 in lower-case hex: 64 characters from 0-9 and a-f. The same length in
    // upper case is refused by results_bank_hash.
    record.bankHash = QString(64, u'c');
    record.machine = QStringLiteral("lab2-pc-01");
    for (int i = 1; i <= 2; ++i) {
        AnswerRecord answer = answerOfQuiz(record);
        answer.questionNumber = i;
        answer.questionText = QStringLiteral("Question %1?").arg(i);
        answer.rightAnswer = QStringLiteral("Right");
        // Question 1 is answered right for 2 of 2 points and question 2 wrong for 0 of 2. Chosen
        // text, outcome and points follow the same condition and have to change together.
        answer.chosen = i == 1 ? QStringLiteral("Right") : QStringLiteral("Wrong");
        answer.outcome = i == 1 ? AnswerOutcome::Right : AnswerOutcome::Wrong;
        answer.pointsEarned = i == 1 ? 2 : 0;
        answer.pointsPossible = 2;
        answer.milliseconds = 4000;
        record.answers << answer;
    }
    return record;
}

// Runs a command line through bash with the cluster as libpq's default
// server and its superuser as the administrator; its exit code, -1 when it
// did not end.
int runShell(int port, const QString& command, QString* output = nullptr)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PGHOST"), QStringLiteral("127.0.0.1"));
    environment.insert(QStringLiteral("PGPORT"), QString::number(port));
    environment.insert(QStringLiteral("PGUSER"), QStringLiteral("trivolo"));
    process.setProcessEnvironment(environment);
    // Errors of psql and createuser arrive in the same text as their normal output, so the message
    // printed for a failed command holds the reason too.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("bash"), { QStringLiteral("-c"), command });
    // Covers a bash that did not start, one still running after 60 seconds and one that crashed.
    // The callers compare with 0, so -1 fails them like any other exit code; output is left
    // untouched in that case.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    const QString text = QString::fromUtf8(process.readAll());
    if (output)
        *output = text;
    // The callers check only the exit code, so the command and what it printed go to stderr here,
    // or a failed test would not show why.
    if (process.exitCode() != 0)
        std::fprintf(stderr, "%s\n%s\n", qPrintable(command), qPrintable(text));
    return process.exitCode();
}

// The administrator's commands of the README's set-up, as written: the
// indented lines of the results server's section run as postgres.
QStringList documentedSetUp()
{
    // A README that cannot be opened gives an empty list, which the caller has to check for: a
    // loop over no commands would pass without setting anything up.
    QFile readme(QStringLiteral(TRIVOLO_README));
    if (!readme.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype section = text.indexOf(QStringLiteral("## Results in a database server"));
    // The section ends at the next heading of the same level. A "###" heading inside it does not
    // end it, since the search wants a space right after two hashes.
    const qsizetype next = text.indexOf(QStringLiteral("\n## "), section + 1);
    QStringList commands;
    for (const QString& line : text.mid(section, next - section).split(u'\n')) {
        // Only lines indented by exactly four spaces and starting with this sudo call are taken,
        // in the README's order. Other commands of the section, for another user or on another
        // machine, are passed over.
        if (line.startsWith(QLatin1String("    sudo -u postgres ")))
            commands << line.trimmed();
    }
    return commands;
}

// A command of the README for the tests' cluster: its superuser stands for
// postgres, the built script for the installed one, and a password is not
// asked for (the cluster trusts its local connections).
QString forTheCluster(QString command)
{
    // Works on its own copy, so the caller's list keeps the text as documented. For example, "sudo
    // -u postgres createuser --pwprompt somebody" becomes "createuser somebody". The pieces are
    // matched literally: a different spelling in the README would go through unchanged.
    return command.remove(QStringLiteral("sudo -u postgres "))
        .remove(QStringLiteral("--pwprompt "))
        .replace(QStringLiteral("/usr/share/trivolo/sql/trivolo-schema.sql"), QStringLiteral(TRIVOLO_SCHEMA_SQL));
}

// The SQLSTATE of a statement run as that role (empty when it ran).
QString stateAs(int port, const QString& database, const QString& role, const QString& sql)
{
    const QString name = QStringLiteral("as-%1-%2").arg(role, database);
    QString state;
    {
        // The handle and the query live in this inner block because Qt wants both gone before
        // removeDatabase; otherwise it warns that the connection is still in use. Removing the
        // name afterwards lets the next call for the same role and database use it again.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(QStringLiteral("127.0.0.1"));
        db.setPort(port);
        db.setDatabaseName(database);
        db.setUserName(role);
        if (!db.open()) {
            // Text instead of a code, so a failed connection matches neither the empty string of
            // success nor an expected SQLSTATE such as 42501.
            state = QStringLiteral("no connection: ") + db.lastError().text();
        } else {
            QSqlQuery query(db);
            if (!query.exec(sql))
                state = query.lastError().nativeErrorCode();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return state;
}

} // namespace

// Follows the README from an empty cluster to a quiz sent by the room and read by the teacher,
// then tries what each role must not do. A change of the README's commands is therefore tested
// along with the script.
TEST(ServerSchemaTest, TheDocumentedSetUpRunAsWrittenInAFreshClusterLetsARoomAddAndATeacherRead)
{
    ASSERT_FALSE(pg::base().isEmpty()) << "run through ctest, whose fixture prepares the tests' PostgreSQL clusters";
    // Roles belong to a whole cluster and the documented ones have fixed names, so this test needs
    // a cluster to itself; in the shared one they could collide with those of another run.
    pg::PrivateCluster cluster(QStringLiteral("documented"));
    ASSERT_TRUE(cluster.start());
    const int port = cluster.port();
    const QStringList commands = documentedSetUp();
    // The count guards the loop below: a renamed heading or a changed indentation would otherwise
    // leave commands out unnoticed. Adding a command to the README's section means changing it
    // here.
    ASSERT_EQ(commands.size(), 5) << qPrintable(commands.join(u'\n'));
    for (const QString& command : commands)
        ASSERT_EQ(runShell(port, forTheCluster(command)), 0);
    // Run again, as after an upgrade: nothing to do, nothing lost.
    ASSERT_EQ(runShell(port, forTheCluster(commands.last())), 0);

    const QString database = QStringLiteral("trivolo");
    ResultsServer room(parseServerAddress(pg::url(port, database, QStringLiteral("trivolo_room"))));
    const QuizRecord quiz = roomQuiz(QStringLiteral("Lovelace"));
    EXPECT_TRUE(room.send(quiz));
    // The same id is sent a second time. The call reports that nothing was added instead of
    // throwing, and the teacher's counts of 1 quiz and 2 answers further down show that nothing
    // was doubled.
    EXPECT_FALSE(room.send(quiz)) << "a resend is left as it is";
    // The room's role can learn the schema's version although it may not read the results.
    EXPECT_EQ(room.schemaVersion(), schemaMigrations().last().version);
    // Reading has to throw; reaching the line after the call is the failure. The message is
    // checked as well, so that a lost connection does not pass for a refused right.
    try {
        room.quizzes();
        ADD_FAILURE() << "the room's role read the results";
    } catch (const TrivoloError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("permission denied"))) << qPrintable(error.message());
    }

    ResultsServer teacher(parseServerAddress(pg::url(port, database, QStringLiteral("trivolo_teacher"))));
    const QList<QuizRecord> read = teacher.quizzes();
    // An assertion that stops the test, because the next lines index the first element.
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].quizId, quiz.quizId);
    EXPECT_EQ(read[0].room, QStringLiteral("Lab 2"));
    int answers = 0;
    teacher.answers({}, {}, [&](const QString&, const AnswerRecord&) { ++answers; });
    EXPECT_EQ(answers, 2);
    // The reverse of the room's case: the role that reads may not add.
    try {
        teacher.send(roomQuiz(QStringLiteral("Teacher")));
        ADD_FAILURE() << "the teacher's role added a quiz";
    } catch (const TrivoloError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("permission denied"))) << qPrintable(error.message());
    }

    // Any other role of the cluster may not even connect.
    ASSERT_EQ(runShell(port, QStringLiteral("createuser stranger")), 0);
    // The cluster trusts local connections, so the stranger gets past authentication and is
    // stopped by the missing right to connect to this database. The message names the database,
    // not a table.
    try {
        ResultsServer(parseServerAddress(pg::url(port, database, QStringLiteral("stranger")))).open();
        ADD_FAILURE() << "a stranger connected";
    } catch (const TrivoloError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("permission denied for database")))
            << qPrintable(error.message());
    }
    // Drops the connections registered with Qt under their names, so none is left over for a later
    // test of the same process. connectionNames returns a list of its own, which the removals do
    // not disturb.
    for (const QString& name : QSqlDatabase::connectionNames())
        QSqlDatabase::removeDatabase(name);
}

// Gives each test a database of its own in the shared cluster, with the installed script applied
// by psql and two fresh roles. The script takes the roles' names as psql variables, so tests do
// not share rights or rows.
class ServerRolesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(pg::base().isEmpty()) << "run through ctest, whose fixture starts the tests' PostgreSQL cluster";
        m_port = pg::sharedPort();
        ASSERT_GT(m_port, 0);
        // The running test's name goes into the database's name, and from there into the names of
        // both roles.
        m_database = pg::createDatabase(
            m_port, QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        ASSERT_FALSE(m_database.isEmpty());
        // Roles of this database's own (the roles are the cluster's).
        m_room = m_database + QStringLiteral("_room");
        m_teacher = m_database + QStringLiteral("_teacher");
        // The roles are created before the script runs, since PostgreSQL cannot grant rights to a
        // role that does not exist. LOGIN is what lets the tests connect as them.
        ASSERT_TRUE(pg::exec(m_port, QStringLiteral("postgres"), QStringLiteral("CREATE ROLE ") + m_room + " LOGIN"));
        ASSERT_TRUE(
            pg::exec(m_port, QStringLiteral("postgres"), QStringLiteral("CREATE ROLE ") + m_teacher + " LOGIN"));
        // Without ON_ERROR_STOP psql goes on after a failed statement and still exits with 0, and
        // a half-applied script would pass this check.
        ASSERT_EQ(runShell(m_port,
                      QStringLiteral("psql -q -d %1 -v ON_ERROR_STOP=1 -v room_role=%2 -v teacher_role=%3 -f %4")
                          .arg(m_database, m_room, m_teacher, QStringLiteral(TRIVOLO_SCHEMA_SQL))),
            0);
    }

    int m_port = 0;
    QString m_database;
    // The role that sends quizzes.
    QString m_room;
    // The role that reads them.
    QString m_teacher;
};

// Goes through two barriers in turn: rights, tried with plain SQL as the room's role, and the
// tables' rules, tried with quizzes sent the normal way. The counts near the end show that neither
// kind of attempt changed a row.
TEST_F(ServerRolesTest, TheRoomsRoleCannotReadChangeOrAddAnImpossibleQuiz)
{
    ResultsServer room(parseServerAddress(pg::url(m_port, m_database, m_room)));
    // A stored quiz gives the statements below something to read, change or delete, and its id
    // makes the direct INSERT of an answer refer to a quiz that exists.
    const QuizRecord kept = roomQuiz(QStringLiteral("Kept"));
    ASSERT_TRUE(room.send(kept));

    // SQLSTATE 42501: permission denied.
    const QString id = kept.quizId;
    // The partition is listed beside its parent because PostgreSQL checks the rights of the table
    // a statement names: a partition with rights of its own could be read although the parent is
    // closed.
    const QString statements[] = {
        QStringLiteral("SELECT * FROM trivolo.results"),
        QStringLiteral("SELECT * FROM trivolo.answers"),
        QStringLiteral("SELECT * FROM trivolo.results_2026_02_01"),
        QStringLiteral("UPDATE trivolo.results SET percent_score = 100"),
        QStringLiteral("UPDATE trivolo.answers SET points_earned = points_possible"),
        QStringLiteral("DELETE FROM trivolo.results"),
        QStringLiteral("DELETE FROM trivolo.answers"),
        QStringLiteral("TRUNCATE trivolo.results CASCADE"),
        QStringLiteral("INSERT INTO trivolo.answers VALUES ('%1', '2026-03-14 09:01:30+00', 3, 3, 'q', 'x', false, "
                       "'x', 5, 5, 1)")
            .arg(id),
        QStringLiteral("SELECT trivolo.add_term('2040-08-01', '2041-02-01')"),
        QStringLiteral("CREATE TABLE trivolo.mine (x int)"),
    };
    for (const QString& sql : statements)
        EXPECT_EQ(stateAs(m_port, m_database, m_room, sql), QStringLiteral("42501")) << qPrintable(sql);
    // An empty state means the statement ran: the teacher reads the answers but, as the next check
    // shows, cannot delete results.
    EXPECT_EQ(
        stateAs(m_port, m_database, m_teacher, QStringLiteral("SELECT count(*) FROM trivolo.answers")), QString());
    EXPECT_EQ(
        stateAs(m_port, m_database, m_teacher, QStringLiteral("DELETE FROM trivolo.results")), QStringLiteral("42501"));

    // A quiz that breaks a rule of the tables, sent as the program sends:
    // refused for what it holds, so the outbox sets it aside.
    const struct {
        // The constraint's name, which the server's message must contain. results_bank_hash
        // appears twice: once for a text of another shape, once for 64 upper-case letters, which
        // have the right length and are still refused.
        const char* rule;
        // Spoils an otherwise valid quiz in place.
        std::function<void(QuizRecord&)> change;
    } impossible[] = {
        { "results_percentage", [](QuizRecord& q) { q.percentScore = 250; } },
        { "results_points",
            [](QuizRecord& q) {
                q.answers[0].pointsEarned = 7;
                q.answers[0].pointsPossible = 1;
            } },
        { "answers_points", [](QuizRecord& q) { q.answers[1].pointsEarned = 3; } },
        { "results_seconds", [](QuizRecord& q) { q.milliseconds = -5000; } },
        { "answers_seconds", [](QuizRecord& q) { q.answers[0].milliseconds = -1; } },
        { "results_end_after_start", [](QuizRecord& q) { q.end = q.start.addSecs(-60); } },
        { "results_bank_hash", [](QuizRecord& q) { q.bankHash = QStringLiteral("not-a-sha-256"); } },
        { "results_bank_hash", [](QuizRecord& q) { q.bankHash = QString(64, u'A'); } },
        { "results_bank_named", [](QuizRecord& q) { q.bankName.clear(); } },
    };
    for (const auto& c : impossible) {
        // A new quiz for each rule, so one case's change does not carry over to the next and the
        // new id keeps it from being taken for a resend.
        QuizRecord quiz = roomQuiz(QString::fromLatin1(c.rule));
        c.change(quiz);
        try {
            room.send(quiz);
            ADD_FAILURE() << c.rule << ": taken";
        } catch (const ResultsServer::QuizRefused& error) {
            // Being refused is not enough: the message has to name this rule, or a quiz stopped
            // for some other reason would pass.
            EXPECT_TRUE(error.message().contains(QString::fromLatin1(c.rule))) << qPrintable(error.message());
        } catch (const TrivoloError& error) {
            ADD_FAILURE() << c.rule << ": not told apart from a server away: " << qPrintable(error.message());
        }
    }
    // The one rule the function cannot break (it numbers the questions
    // itself), for whoever inserts directly.
    EXPECT_EQ(pg::exec(m_port, m_database,
                  QStringLiteral("INSERT INTO trivolo.answers VALUES ('%1', '2026-03-14 09:01:30+00', 0, 3, 'q', "
                                 "'x', false, 'x', 0, 1, 1)")
                      .arg(id)),
        false);
    // Still the one kept quiz with its two answers. A quiz refused for its second answer, as in
    // the answers_points case, has left neither its result nor its first answer behind.
    EXPECT_EQ(
        pg::value(m_port, m_database, QStringLiteral("SELECT count(*) FROM trivolo.results")), QStringLiteral("1"));
    EXPECT_EQ(
        pg::value(m_port, m_database, QStringLiteral("SELECT count(*) FROM trivolo.answers")), QStringLiteral("2"));

    // An erasure is one statement, which takes the quiz's answers with it.
    ASSERT_TRUE(
        pg::exec(m_port, m_database, QStringLiteral("DELETE FROM trivolo.results WHERE quiz_id = '%1'").arg(id)));
    EXPECT_EQ(
        pg::value(m_port, m_database, QStringLiteral("SELECT count(*) FROM trivolo.answers")), QStringLiteral("0"));
    for (const QString& name : QSqlDatabase::connectionNames())
        QSqlDatabase::removeDatabase(name);
}

// Rebuilds the first schema by hand, fills it with rows of four kinds, lets the server's open take
// the step, and then compares what arrived where. A row that breaks the new rules must be set
// aside, not lost and not a reason for the step to fail.
TEST(ServerSchemaTest, TheStepFromTheFirstSchemaKeepsEveryRow)
{
    ASSERT_FALSE(pg::base().isEmpty()) << "run through ctest, whose fixture starts the tests' PostgreSQL cluster";
    const int port = pg::sharedPort();
    const QString database = pg::createDatabase(port, QStringLiteral("first_schema"));
    ASSERT_FALSE(database.isEmpty());
    // The database as the program's first version left it.
    const SchemaMigration& first = schemaMigrations().first();
    // The version row written below says 1, so the first migration has to be that version.
    ASSERT_EQ(first.version, 1);
    for (const QString& statement : migrationStatements(first.sql))
        ASSERT_TRUE(pg::exec(port, database, statement));
    // Records step 1 as already applied, in the table where the first version kept it, so that
    // opening the server continues from there.
    ASSERT_TRUE(pg::exec(port, database,
        QStringLiteral("CREATE TABLE trivolo_schema_version (version integer PRIMARY KEY, name text NOT NULL, "
                       "applied_at timestamptz NOT NULL DEFAULT now()); "
                       "INSERT INTO trivolo_schema_version (version, name) VALUES (1, '%1')")
            .arg(first.name)));
    // A quiz of this term, one of years ago, one without questions, and one
    // no rule would keep (a role that could insert directly added it).
    const QString hash = QString(64, u'e');
    // Now and Empty fall in the term from February 2026, and Then, of 2019, in no term with a
    // partition of its own; its empty hash must be accepted. Forged ends an hour before it starts,
    // took -5 seconds, scored 250 percent and has a hash of one character.
    ASSERT_TRUE(pg::exec(port, database,
        QStringLiteral(
            "INSERT INTO results (quiz_id, surname, first_name, started_at, ended_at, seconds_taken, percent_score, "
            "bank_name, bank_hash, machine) VALUES "
            "('00000000-0000-4000-8000-000000000001', 'Now', 'A', '2026-03-02 10:00+01', '2026-03-02 10:05+01', "
            "300, 50, 'b.txt', '%1', 'pc1'), "
            "('00000000-0000-4000-8000-000000000002', 'Then', 'B', '2019-05-02 10:00+02', '2019-05-02 10:01+02', "
            "60, 100, 'b.txt', '', 'pc2'), "
            "('00000000-0000-4000-8000-000000000003', 'Empty', 'C', '2026-03-02 11:00+01', '2026-03-02 11:00+01', "
            "0, 0, 'b.txt', '%1', 'pc1'), "
            "('00000000-0000-4000-8000-000000000004', 'Forged', 'D', '2026-03-02 12:00+01', '2026-03-02 11:00+01', "
            "-5, 250, 'b.txt', 'x', 'made-up')")
            .arg(hash)));
    // Empty gets no answers. The answer of Forged earns 7 of 1 point, so it could not enter the
    // new table either and has to follow its quiz.
    ASSERT_TRUE(pg::exec(port, database,
        QStringLiteral(
            "INSERT INTO answers (quiz_id, position, question_number, question_text, chosen_answer, timed_out, "
            "right_answer, points_earned, points_possible, seconds) VALUES "
            "('00000000-0000-4000-8000-000000000001', 1, 4, 'Q4', 'a', false, 'a', 2, 2, 1.5), "
            "('00000000-0000-4000-8000-000000000001', 2, 9, 'Q9', NULL, true, 'b', 0, 3, 20), "
            "('00000000-0000-4000-8000-000000000002', 1, 4, 'Q4', 'a', false, 'a', 1, 1, 2.25), "
            "('00000000-0000-4000-8000-000000000004', 1, 4, 'Q4', 'a', false, 'a', 7, 1, 1)")));

    ResultsServer server(parseServerAddress(pg::url(port, database)));
    // Opening is what brings the schema up to date; the checks below read the database over the
    // tests' own connection.
    server.open();
    EXPECT_EQ(server.schemaVersion(), schemaMigrations().last().version);
    const auto value = [&](const char* sql) { return pg::value(port, database, QString::fromLatin1(sql)); };
    // to_regclass gives null for a table that does not exist, so this is true only when all three
    // old tables are gone from the public schema.
    EXPECT_EQ(value("SELECT to_regclass('public.results') IS NULL AND to_regclass('public.answers') IS NULL "
                    "AND to_regclass('public.trivolo_schema_version') IS NULL"),
        QStringLiteral("true"));
    // Spells out the steps applied, so a further migration changes this text.
    EXPECT_EQ(value("SELECT string_agg(version::text, ',' ORDER BY version) FROM trivolo.schema_version"),
        QStringLiteral("1,2"));
    // tableoid tells which partition holds a row. Now has 2+0 of 2+3 points, hence 2/5. The room
    // is empty since the old rows had none. Empty must show 0/0: with a null in any part the whole
    // text would be null and string_agg would leave the row out.
    EXPECT_EQ(value("SELECT string_agg(surname || ':' || room || ':' || points_earned || '/' || points_possible || "
                    "':' || (SELECT relname FROM pg_class c WHERE c.oid = r.tableoid), ' ' ORDER BY surname) FROM "
                    "trivolo.results r"),
        QStringLiteral("Empty::0/0:results_2026_02_01 Now::2/5:results_2026_02_01 "
                       "Then::1/1:results_other_terms"));
    // The seconds come back with three decimals, 1.5 as 1.500, and each answer carries the same
    // end time as its quiz.
    EXPECT_EQ(value("SELECT string_agg(quiz_id::text || ':' || position || ':' || seconds || ':' || "
                    "(ended_at = (SELECT ended_at FROM trivolo.results r WHERE r.quiz_id = a.quiz_id)), ' ' "
                    "ORDER BY quiz_id, position) FROM trivolo.answers a"),
        QStringLiteral("00000000-0000-4000-8000-000000000001:1:1.500:true "
                       "00000000-0000-4000-8000-000000000001:2:20.000:true "
                       "00000000-0000-4000-8000-000000000002:1:2.250:true"));
    // Forged and its one answer are kept in tables of their own, where an administrator can still
    // look at them.
    EXPECT_EQ(value("SELECT string_agg(surname, ' ') FROM trivolo.refused_results"), QStringLiteral("Forged"));
    EXPECT_EQ(value("SELECT count(*) FROM trivolo.refused_answers"), QStringLiteral("1"));
    // The quizzes read as before.
    EXPECT_EQ(server.quizzes().size(), 3);
    server.close();
    QSqlDatabase::removeDatabase(pg::connect(port, database).connectionName());
}

// Checks the exit code and the wording together for each kind of address, then a schema one step
// behind, then a problem noted in the outbox's folder.
TEST_F(ServerRolesTest, TheServersStatusSaysWhatTheRoleMayDoAndWhyAQuizCannotGo)
{
    QTemporaryDir outbox;
    ASSERT_TRUE(outbox.isValid());
    const struct {
        QString url;
        // Having no server named is a valid set-up and gives 0, as does a role that may add
        // quizzes. The teacher's address gives 1 although it connects, because quizzes could not
        // be sent with it.
        int exitCode;
        const char* says;
    } cases[] = {
        { QString(), 0, "No results server is named" },
        { pg::url(m_port, m_database, m_room), 0, "The role may add quizzes." },
        { pg::url(m_port, m_database, m_teacher), 1, "may not add quizzes" },
        { pg::url(m_port, m_database, m_room) + QStringLiteral("&password=x"), 1, "holds a password" },
        { pg::url(m_port, m_database, QStringLiteral("nobody_here")), 1, "Cannot reach the results server" },
    };
    for (const auto& c : cases) {
        const ServerStatus status = ServerStatus::check(c.url, outbox.path());
        EXPECT_EQ(status.exitCode, c.exitCode) << qPrintable(c.url);
        EXPECT_TRUE(status.lines.join(u'\n').contains(QString::fromLatin1(c.says)))
            << qPrintable(status.lines.join(u'\n'));
    }
    // Here a whole line has to match, while the checks in the loop look for a part of the joined
    // text.
    EXPECT_TRUE(ServerStatus::check(pg::url(m_port, m_database, m_room), outbox.path())
                    .lines.contains(QStringLiteral("The role may not read the results.")));

    // A schema a step behind this program, which the room's role may not
    // bring up to date: the line says who does.
    ASSERT_TRUE(pg::exec(m_port, m_database,
        QStringLiteral("DELETE FROM trivolo.schema_version WHERE version = %1")
            .arg(schemaMigrations().last().version)));
    const ServerStatus behind = ServerStatus::check(pg::url(m_port, m_database, m_room), outbox.path());
    EXPECT_EQ(behind.exitCode, 1);
    EXPECT_TRUE(behind.lines.join(u'\n').contains(QStringLiteral("applies this version's schema as its owner")))
        << qPrintable(behind.lines.join(u'\n'));

    // The reason of a try that failed with nothing waiting is kept, for
    // this status and the About box, though no quiz made the outbox yet.
    const Outbox kept(QDir(outbox.path()).filePath(QStringLiteral("outbox")));
    kept.noteProblem(QStringLiteral("password authentication failed"));
    // The status is given only a path, so the noted reason reaches it through the folder and not
    // through the Outbox object.
    EXPECT_TRUE(ServerStatus::check(pg::url(m_port, m_database, m_room), kept.folder())
                    .lines.contains(QStringLiteral("The last try stopped: password authentication failed")));
    for (const QString& name : QSqlDatabase::connectionNames())
        QSqlDatabase::removeDatabase(name);
}
