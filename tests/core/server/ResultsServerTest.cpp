// The results server against a real PostgreSQL cluster of the tests' own
// (the CTest fixture starts it, see tests/support/pg-cluster).

#include "server/ResultsServer.h"

#include "faults/FaultSupport.h"
#include "results/AnswersTable.h"
#include "results/QuestionStatistics.h"
#include "results/ResultsLogLine.h"
#include "results/ResultsRow.h"
#include "server/Outbox.h"
#include "server/OutboxSender.h"
#include "server/QuizRecord.h"
#include "server/ResultsDatabaseSetting.h"
#include "server/ResultsUplink.h"
#include "server/SchemaMigrations.h"
#include "server/SendRetryPolicy.h"
#include "server/ServerAddress.h"
#include "server/ServerResults.h"
#include "settings/AdminConfig.h"
#include "support/PostgresClusters.h"
#include "support/ScopedEnvironment.h"
#include "support/SilentServer.h"
#include "util/FileUtils.h"
#include "util/GivenUpThreads.h"
#include "util/TrivoloError.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <QVariant>
#include <arpa/inet.h>
#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pg = postgres_clusters;

namespace {

QuizRecord sampleQuiz(const QString& surname, int questions = 3)
{
    QuizRecord record;
    record.quizId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    record.surname = surname;
    record.firstName = QStringLiteral("Ada, \"Jr\"");
    record.start = QDateTime(QDate(2026, 3, 14), QTime(9, 5, 10, 250), Qt::OffsetFromUTC, 3600);
    record.end = record.start.addMSecs(83400);
    record.milliseconds = 83400;
    record.percentScore = 67;
    record.bankName = QStringLiteral("capitals.txt");
    record.bankHash = QString(64, u'a');
    record.machine = QStringLiteral("room-2-pc-07");
    record.room = QStringLiteral("Room 2");
    for (int i = 1; i <= questions; ++i) {
        AnswerRecord answer = answerOfQuiz(record);
        answer.questionNumber = 10 + i;
        answer.questionText = QStringLiteral("Question %1?").arg(i);
        answer.rightAnswer = QStringLiteral("Right %1").arg(i);
        answer.pointsPossible = 2;
        answer.milliseconds = 1500 * i;
        if (i == 1) {
            // Time ran out with nothing chosen.
            answer.timedOut = true;
            answer.outcome = AnswerOutcome::TimeRanOut;
        } else if (i == 2) {
            answer.chosen = answer.rightAnswer;
            answer.outcome = AnswerOutcome::Right;
            answer.pointsEarned = 2;
        } else {
            // Wrong; for the third, chosen when the time ran out.
            answer.chosen = QStringLiteral("Wrong");
            answer.outcome = AnswerOutcome::Wrong;
            answer.timedOut = i == 3;
        }
        record.answers << answer;
    }
    return record;
}

// Gives each test a database of its own on the shared cluster, named after the test, and an outbox
// folder of its own. The database starts without tables; ResultsServer makes them when it is first
// used.
class ResultsServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test's body from running, so no test goes on without
        // a database.
        ASSERT_FALSE(pg::base().isEmpty()) << "TRIVOLO_PG_BASE is not set: run through ctest, whose fixture "
                                              "starts the tests' PostgreSQL cluster";
        m_port = pg::sharedPort();
        ASSERT_GT(m_port, 0);
        m_database = pg::createDatabase(
            m_port, QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        ASSERT_FALSE(m_database.isEmpty());
        ASSERT_TRUE(m_outboxFolder.isValid());
    }

    QString url() const { return pg::url(m_port, m_database); }
    // The count comes back as text, so the tests compare it with strings such as "1".
    QString count(const QString& table) const
    {
        return pg::value(m_port, m_database, QStringLiteral("SELECT count(*) FROM ") + table);
    }

    int m_port = 0;
    QString m_database;
    // The fixture outlives the test's local objects, so uplinks and senders are gone before this
    // folder is removed.
    QTemporaryDir m_outboxFolder;
};

// Waits for the uplink's next report.
void waitForDelivery(ResultsUplink& uplink)
{
    QElapsedTimer timer;
    timer.start();
    // Events are handled during the wait, so that what the uplink sends to this thread can arrive.
    // The limit of 30 seconds lies well above the server's timeout of 5.
    while (uplink.busy() && timer.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // A fatal check in a helper leaves just the helper; the test that called it goes on with its
    // own checks.
    ASSERT_FALSE(uplink.busy());
}

} // namespace

TEST(ServerAddressTest, AddressesAndTheirRefusals)
{
    const ServerAddress address = parseServerAddress(QStringLiteral("postgresql://db.school:5433/trivolo?user=room"));
    EXPECT_EQ(address.host, QStringLiteral("db.school"));
    EXPECT_EQ(address.port, 5433);
    EXPECT_EQ(address.database, QStringLiteral("trivolo"));
    EXPECT_EQ(address.user, QStringLiteral("room"));
    EXPECT_EQ(
        parseServerAddress(QStringLiteral("postgres://h/d?user=u&sslmode=require")).sslMode, QStringLiteral("require"));
    EXPECT_EQ(parseServerAddress(QStringLiteral("postgresql://h/d?user=u")).port, 5432);
    const ServerAddress verified = parseServerAddress(
        QStringLiteral("postgresql://h/d?user=u&sslmode=verify-full&sslrootcert=/etc/trivolo/root.crt"));
    EXPECT_EQ(verified.sslMode, QStringLiteral("verify-full"));
    EXPECT_EQ(verified.sslRootCert, QStringLiteral("/etc/trivolo/root.crt"));

    const struct {
        const char* url;
        const char* why;
    } refused[] = {
        { "postgresql://room:secret@h/d", "password" },
        { "postgresql://h/d?user=u&password=secret", "password" },
        { "mysql://h/d?user=u", "postgresql://host" },
        { "postgresql://h/?user=u", "no database" },
        { "postgresql://h/d", "no user" },
        { "postgresql://h/d?user=u&sslmode=off%20host=evil", "sslmode" },
        { "postgresql://h/d?user=u&options=-c", "does not know" },
        { "postgresql://h/d?user=a%20b", "spaces" },
        { "postgresql://h/d?user=u&sslmode=verify-full&sslrootcert=/r.crt&password=x", "password" },
        { "postgresql://h/d?user=u&sslrootcert=", "sslrootcert" },
        { "postgresql://h/d?user=u&sslrootcert=/a%20b;sslmode=disable", "spaces" },
    };
    for (const auto& c : refused) {
        try {
            parseServerAddress(QString::fromUtf8(c.url));
            ADD_FAILURE() << c.url << " was taken";
        } catch (const TrivoloError& error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.why))) << qPrintable(error.message());
        }
    }
}

TEST(ResultsDatabaseSettingTest, TheKeyComesFromTheSystemFolderElseFromBesideTheProgram)
{
    QTemporaryDir system;
    QTemporaryDir program;
    ScopedEnvironment environment;
    environment.set("XDG_CONFIG_DIRS", system.path().toUtf8());
    setProgramPathForTesting(program.filePath(QStringLiteral("trivolo")));
    const auto write = [](const QString& file, const QByteArray& contents) {
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(contents);
    };
    EXPECT_EQ(resultsDatabaseUrl(AdminConfig::current()), QString());
    write(program.filePath(QStringLiteral("trivolo-admin.ini")),
        "[Results]\nDatabase = postgresql://beside/trivolo?user=room \n");
    EXPECT_EQ(resultsDatabaseUrl(AdminConfig::current()), QStringLiteral("postgresql://beside/trivolo?user=room"));
    write(system.filePath(QStringLiteral("trivolo/trivolo.ini")),
        "[Action Restrictions]\nsettings=false\n[results]\ndatabase=postgresql://system/trivolo?user=room\n"
        "room = Lab 2 \n");
    EXPECT_EQ(resultsDatabaseUrl(AdminConfig::current()), QStringLiteral("postgresql://system/trivolo?user=room"));
    EXPECT_EQ(resultsRoom(AdminConfig::current()), QStringLiteral("Lab 2"));
    setProgramPathForTesting({});
}

TEST(QuizRecordTest, TheOutboxKeepsEveryField)
{
    const QuizRecord record = sampleQuiz(QStringLiteral("Lovelace"));
    const std::optional<QuizRecord> back = quizRecordFromJson(quizRecordJson(record));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, record);
    // A record kept before rooms were named is read with none.
    QJsonObject before = QJsonDocument::fromJson(quizRecordJson(record)).object();
    before.remove(QStringLiteral("room"));
    const std::optional<QuizRecord> older = quizRecordFromJson(QJsonDocument(before).toJson());
    ASSERT_TRUE(older);
    EXPECT_EQ(older->room, QString());
    EXPECT_FALSE(quizRecordFromJson("{\"quizId\": \"x\"}"));
    EXPECT_FALSE(quizRecordFromJson("not json"));
}

TEST_F(ResultsServerTest, AQuizIsOneRowOfResultsAndOneRowPerQuestionAsked)
{
    ResultsServer server(parseServerAddress(url()));
    const QuizRecord record = sampleQuiz(QStringLiteral("Lovelace"));
    EXPECT_TRUE(server.send(record));
    EXPECT_FALSE(server.send(record)) << "a resend is left as it is";
    // Empty texts (a bank that could not be read for its hash, a question
    // without answers) are stored as empty, not refused as missing.
    QuizRecord empty = sampleQuiz(QString(), 1);
    empty.bankHash = QString();
    empty.answers[0].rightAnswer = QString();
    EXPECT_TRUE(server.send(empty));
    ASSERT_TRUE(
        pg::exec(m_port, m_database, QStringLiteral("DELETE FROM answers WHERE quiz_id = '") + empty.quizId + u'\'')
        && pg::exec(
            m_port, m_database, QStringLiteral("DELETE FROM results WHERE quiz_id = '") + empty.quizId + u'\''));

    QSqlQuery query(pg::connect(m_port, m_database));
    ASSERT_TRUE(query.exec(QStringLiteral(
        "SELECT quiz_id::text, surname, first_name, started_at = '2026-03-14 08:05:10.25+00', "
        "ended_at - started_at = interval '83.4 seconds', seconds_taken, percent_score, bank_name, bank_hash, "
        "machine FROM results")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), record.quizId);
    EXPECT_EQ(query.value(1).toString(), QStringLiteral("Lovelace"));
    EXPECT_EQ(query.value(2).toString(), record.firstName);
    EXPECT_TRUE(query.value(3).toBool());
    EXPECT_TRUE(query.value(4).toBool());
    EXPECT_DOUBLE_EQ(query.value(5).toDouble(), 83.4);
    EXPECT_EQ(query.value(6).toInt(), 67);
    EXPECT_EQ(query.value(7).toString(), QStringLiteral("capitals.txt"));
    EXPECT_EQ(query.value(8).toString(), QString(64, u'a'));
    EXPECT_EQ(query.value(9).toString(), QStringLiteral("room-2-pc-07"));
    EXPECT_FALSE(query.next());

    ASSERT_TRUE(query.exec(QStringLiteral(
        "SELECT position, question_number, question_text, chosen_answer IS NULL, coalesce(chosen_answer, ''), "
        "timed_out, right_answer, points_earned, points_possible, seconds FROM answers ORDER BY position")));
    int position = 0;
    for (const AnswerRecord& answer : record.answers) {
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toInt(), ++position);
        EXPECT_EQ(query.value(1).toInt(), answer.questionNumber);
        EXPECT_EQ(query.value(2).toString(), answer.questionText);
        EXPECT_EQ(query.value(3).toBool(), !answer.answered());
        EXPECT_EQ(query.value(4).toString(), answer.chosen);
        EXPECT_EQ(query.value(5).toBool(), answer.timedOut);
        EXPECT_EQ(query.value(6).toString(), answer.rightAnswer);
        EXPECT_EQ(query.value(7).toInt(), answer.pointsEarned);
        EXPECT_EQ(query.value(8).toInt(), answer.pointsPossible);
        EXPECT_DOUBLE_EQ(query.value(9).toDouble(), static_cast<double>(answer.milliseconds) / 1000.0);
    }
    EXPECT_FALSE(query.next());
}

TEST_F(ResultsServerTest, TablesAreMadeInAnEmptyDatabaseAndKeptOnTheNextStart)
{
    EXPECT_EQ(
        pg::value(m_port, m_database, QStringLiteral("SELECT to_regclass('results') IS NULL")), QStringLiteral("true"));
    {
        ResultsServer server(parseServerAddress(url()));
        server.open();
        EXPECT_EQ(server.schemaVersion(), schemaMigrations().last().version);
        server.send(sampleQuiz(QStringLiteral("First")));
    }
    ResultsServer again(parseServerAddress(url()));
    again.open();
    EXPECT_EQ(again.schemaVersion(), schemaMigrations().last().version);
    EXPECT_EQ(count(QStringLiteral("results")), QStringLiteral("1"));
    EXPECT_EQ(count(QStringLiteral("trivolo.schema_version")), QString::number(schemaMigrations().size()));
}

TEST_F(ResultsServerTest, ARoleWithoutInsertGetsAClearLineAndTheOutboxKeepsTheQuiz)
{
    ResultsServer(parseServerAddress(url())).open();
    ASSERT_TRUE(pg::exec(m_port, m_database,
        QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE "
                       "rolname = 'reader') THEN CREATE ROLE reader LOGIN; "
                       "END IF; END $$")));
    ASSERT_TRUE(pg::exec(m_port, m_database,
        QStringLiteral("GRANT USAGE ON SCHEMA trivolo TO reader; GRANT SELECT ON trivolo.results, trivolo.answers, "
                       "trivolo.schema_version TO reader")));

    const Outbox outbox(m_outboxFolder.path());
    outbox.put(sampleQuiz(QStringLiteral("Refused")));
    OutboxSender sender(pg::url(m_port, m_database, QStringLiteral("reader")), outbox.folder());
    const OutboxSender::Report report = sender.deliver();
    EXPECT_EQ(report.sent, 0);
    EXPECT_EQ(report.waiting, 1);
    EXPECT_TRUE(report.problem.contains(QStringLiteral("did not take the quiz"))) << qPrintable(report.problem);
    EXPECT_TRUE(report.problem.contains(QStringLiteral("permission denied for function add_quiz")))
        << qPrintable(report.problem);
    EXPECT_EQ(count(QStringLiteral("results")), QStringLiteral("0"));
}

TEST_F(ResultsServerTest, AStoppedServerLeavesTheQuizzesInTheOutboxUntilItAnswersThenEachGoesOnceInOrder)
{
    // A private cluster, because stopping the shared one would break the other tests.
    pg::PrivateCluster cluster(QStringLiteral("stopped"));
    ASSERT_TRUE(cluster.start());
    // The database is made and its address taken while the cluster runs. The uplink keeps that
    // address over the stop and the restart.
    const QString database = pg::createDatabase(cluster.port(), QStringLiteral("stopped"));
    const QString address = pg::url(cluster.port(), database);
    ASSERT_TRUE(cluster.stop());

    ResultsUplink uplink(address, m_outboxFolder.path());
    QStringList ids;
    for (const char* name : { "One", "Two", "Three" }) {
        const QuizRecord record = sampleQuiz(QString::fromLatin1(name));
        ids << record.quizId;
        QElapsedTimer timer;
        timer.start();
        // An empty answer means that the outbox has kept the quiz; whether the server was reached
        // shows only later, in problem().
        EXPECT_EQ(uplink.submit(record), QString());
        EXPECT_LT(timer.elapsed(), 1000) << "the quiz's end does not wait for the server";
        // Each failed try ends before the next quiz comes, so the quizzes have to last through
        // several failures, not just one.
        waitForDelivery(uplink);
    }
    EXPECT_EQ(uplink.waitingCount(), 3);
    EXPECT_TRUE(uplink.problem().contains(QStringLiteral("Cannot reach the results server")))
        << qPrintable(uplink.problem());
    EXPECT_EQ(waitingForServerLine(uplink.waitingCount()), QStringLiteral("3 quizzes waiting for the server"));

    ASSERT_TRUE(cluster.start());
    // The quizzes left waiting are tried again on this call; one successful delivery empties the
    // outbox and clears the problem.
    uplink.sendWaiting();
    waitForDelivery(uplink);
    EXPECT_EQ(uplink.waitingCount(), 0);
    EXPECT_EQ(uplink.problem(), QString());
    // Another call with nothing left to send must not store a quiz a second time.
    uplink.sendWaiting();
    waitForDelivery(uplink);

    QSqlQuery query(pg::connect(cluster.port(), database));
    // The ids are random, so sorting by the time of receipt matches the list only if the quizzes
    // went in the order they were finished.
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT quiz_id::text FROM results ORDER BY received_at")));
    QStringList stored;
    while (query.next())
        stored << query.value(0).toString();
    EXPECT_EQ(stored, ids);
    // Three quizzes with three questions each.
    EXPECT_EQ(pg::value(cluster.port(), database, QStringLiteral("SELECT count(*) FROM answers")), QStringLiteral("9"));
    QSqlDatabase::removeDatabase(pg::connect(cluster.port(), database).connectionName());
}

TEST_F(ResultsServerTest, AServerKilledInsideTheTransactionKeepsNoHalfQuizAndGetsItWholeLater)
{
    pg::PrivateCluster cluster(QStringLiteral("killed"));
    ASSERT_TRUE(cluster.start());
    const QString database = pg::createDatabase(cluster.port(), QStringLiteral("killed"));
    const Outbox outbox(m_outboxFolder.path());
    const QuizRecord record = sampleQuiz(QStringLiteral("Killed"), 5);
    outbox.put(record);
    {
        OutboxSender sender(pg::url(cluster.port(), database), outbox.folder());
        // The hook runs while the quiz's transaction is open. An immediate stop ends PostgreSQL
        // without a clean shutdown, so at the next start it recovers, and what was not committed
        // is gone.
        sender.setInsideTransactionHookForTesting([&] { cluster.stop(QStringLiteral("immediate")); });
        const OutboxSender::Report report = sender.deliver();
        EXPECT_EQ(report.sent, 0);
        // The quiz's file may go only after the commit, so the broken send has to leave it
        // waiting.
        EXPECT_EQ(report.waiting, 1);
        EXPECT_FALSE(report.problem.isEmpty());
    }
    ASSERT_TRUE(cluster.start());
    // Neither table may hold a part of the quiz: its row and its five answers belong to one
    // transaction.
    EXPECT_EQ(pg::value(cluster.port(), database, QStringLiteral("SELECT count(*) FROM results")), QStringLiteral("0"));
    EXPECT_EQ(pg::value(cluster.port(), database, QStringLiteral("SELECT count(*) FROM answers")), QStringLiteral("0"));

    // A new sender without the hook stands for a later try with the same outbox.
    OutboxSender sender(pg::url(cluster.port(), database), outbox.folder());
    EXPECT_EQ(sender.deliver().sent, 1);
    // The same quiz once more, as when its file could not be removed.
    outbox.put(record);
    // A quiz that the server already has counts as delivered: no problem is reported, its file
    // goes, and the counts below stay at 1 and 5.
    EXPECT_EQ(sender.deliver().problem, QString());
    EXPECT_EQ(outbox.waitingCount(), 0);
    EXPECT_EQ(pg::value(cluster.port(), database, QStringLiteral("SELECT count(*) FROM results")), QStringLiteral("1"));
    EXPECT_EQ(pg::value(cluster.port(), database, QStringLiteral("SELECT count(*) FROM answers")), QStringLiteral("5"));
    QSqlDatabase::removeDatabase(pg::connect(cluster.port(), database).connectionName());
}

#ifdef SERVER_SENDER_HELPER
// No server is opened beforehand, so the tables do not exist yet and the processes also meet while
// making them.
TEST_F(ResultsServerTest, EightProcessesFinishingQuizzesAtOnceStoreEveryQuizOnce)
{
    constexpr int kProcesses = 8;
    constexpr int kQuizzes = 5;
    std::vector<std::unique_ptr<QProcess>> processes;
    std::vector<std::unique_ptr<QTemporaryDir>> outboxes;
    for (int i = 0; i < kProcesses; ++i) {
        // Each process gets its own outbox, as separate machines would have, so they share nothing
        // but the database.
        outboxes.push_back(std::make_unique<QTemporaryDir>());
        auto process = std::make_unique<QProcess>();
        // The helpers' output goes straight to the test's own, so their messages appear beside a
        // failure.
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(QStringLiteral(SERVER_SENDER_HELPER),
            { url(), outboxes.back()->path(), QString::number(kQuizzes), QStringLiteral("machine-%1").arg(i) });
        processes.push_back(std::move(process));
    }
    for (auto& process : processes) {
        ASSERT_TRUE(process->waitForFinished(60000));
        EXPECT_EQ(process->exitCode(), 0);
    }
    for (auto& folder : outboxes)
        EXPECT_EQ(Outbox(folder->path()).waitingCount(), 0);
    EXPECT_EQ(count(QStringLiteral("results")), QString::number(kProcesses * kQuizzes));
    // The plain count alone would miss one quiz stored twice and another lost; 40 different pairs
    // of machine and surname rule that out.
    EXPECT_EQ(pg::value(m_port, m_database, QStringLiteral("SELECT count(DISTINCT (machine, surname)) FROM results")),
        QString::number(kProcesses * kQuizzes));
    EXPECT_EQ(count(QStringLiteral("answers")), QString::number(kProcesses * kQuizzes * 3));
}
#endif

TEST_F(ResultsServerTest, AnOutboxOnAFullDiskIsReportedAndTheQuizStillGoesFromMemory)
{
    SmallDisk disk;
    // Where the small disk cannot be mounted the test is skipped with the reason, not failed.
    if (!disk.mounted())
        GTEST_SKIP() << qPrintable(disk.why());
    const QString folder = disk.filePath(QStringLiteral("outbox"));
    // The folder is made before the disk is filled, so that what fails is the writing of the
    // quiz's file and not the making of the folder.
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(disk.fillBytes());

    ResultsUplink uplink(url(), folder);
    // submit reports that the quiz could not be kept, but still hands it to the sender; the row
    // counted at the end has come from memory.
    const QString problem = uplink.submit(sampleQuiz(QStringLiteral("Full")));
    EXPECT_TRUE(problem.contains(QStringLiteral("Cannot keep the quiz for the results server"))) << qPrintable(problem);
    EXPECT_TRUE(problem.contains(QStringLiteral("Disk full"))) << qPrintable(problem);
    waitForDelivery(uplink);
    // A successful delivery clears the sender's own problems, but it must not hide that the outbox
    // cannot keep quizzes.
    EXPECT_EQ(uplink.problem(), problem) << "the outbox's failure stays on show";
    EXPECT_EQ(uplink.waitingCount(), 0);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList()) << "nothing half written";
    EXPECT_EQ(count(QStringLiteral("results")), QStringLiteral("1"));
}

TEST_F(ResultsServerTest, TheServersQuizzesReadAsTheLogsLinesForEveryRoomOrOneRoomAndBank)
{
    ResultsServer server(parseServerAddress(url()));
    QList<QuizRecord> sent;
    for (const auto& [machine, bank] :
        { std::pair { "room-1", "a.txt" }, std::pair { "room-2", "a.txt" }, std::pair { "room-2", "b.txt" } }) {
        QuizRecord record = sampleQuiz(QString::fromLatin1(machine));
        record.firstName = QStringLiteral("Ada");
        record.machine = QString::fromLatin1(machine);
        record.bankName = QString::fromLatin1(bank);
        record.end = record.end.addSecs(60 * sent.size());
        record.milliseconds = record.start.msecsTo(record.end);
        server.send(record);
        sent << record;
    }
    EXPECT_EQ(server.quizzes().size(), 3);
    EXPECT_EQ(server.quizzes(QStringLiteral("room-2")).size(), 2);
    const QList<QuizRecord> one = server.quizzes(QStringLiteral("room-2"), QStringLiteral("a.txt"));
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].quizId, sent[1].quizId);
    EXPECT_EQ(one[0].end, sent[1].end);

    const ResultsLogContent content = serverResultsContent(server.quizzes(), QLocale::c());
    ASSERT_EQ(content.rows.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const ResultsRow& row = content.rows[static_cast<std::size_t>(i)];
        QStringList fields;
        for (int column = 0; column < ResultsRow::ColumnCount; ++column)
            fields << row.fieldText(column);
        const QuizRecord& quiz = sent[i];
        const ResultsLogEntry entry { quiz.surname, quiz.firstName, quiz.end.toLocalTime(), quiz.start.toLocalTime(),
            quiz.end.toLocalTime(), quiz.percentScore, quiz.milliseconds };
        EXPECT_EQ(fields.join(u','), resultsLogLine(entry, QLocale::c()));
        EXPECT_EQ(row.percent(), quiz.percentScore);
        EXPECT_GE(row.day(), 0);
    }
}

namespace {

// A school's quizzes, each with its answers file's records: two banks in
// three rooms, five questions drawn of six, every way a question can end,
// points weighted by question, times varied.
struct SchoolQuizzes {
    QList<QuizRecord> quizzes;
};

SchoolQuizzes schoolQuizzes()
{
    SchoolQuizzes school;
    for (int q = 0; q < 18; ++q) {
        QuizRecord quiz;
        quiz.quizId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        quiz.surname = QStringLiteral("Candidate%1").arg(q);
        quiz.firstName = QStringLiteral("Test");
        quiz.start = QDateTime(QDate(2026, 5, 4), QTime(8, 0).addSecs(q * 600));
        quiz.end = quiz.start.addSecs(300);
        quiz.milliseconds = 300000;
        quiz.machine = QStringLiteral("room-%1").arg(q % 3 + 1);
        quiz.bankName = q % 4 == 3 ? QStringLiteral("b.txt") : QStringLiteral("a.txt");
        quiz.bankHash = QString(64, q % 4 == 3 ? u'b' : u'a');
        int earned = 0;
        int possible = 0;
        for (int p = 0; p < 5; ++p) {
            AnswerRecord answer = answerOfQuiz(quiz);
            answer.questionNumber = (q * 3 + p * 5) % 6 + 1;
            answer.questionText = QStringLiteral("Question %1?").arg(answer.questionNumber);
            answer.rightAnswer = QStringLiteral("Right %1").arg(answer.questionNumber);
            answer.pointsPossible = 1 + answer.questionNumber % 3;
            // Tenths of a second, as the answers file writes them.
            answer.milliseconds = 1000 + 100 * ((13 * q + 7 * p) % 40);
            const int way = (q * 7 + p * 3 + answer.questionNumber) % 6;
            answer.timedOut = way == 4;
            if (way < 2) {
                answer.chosen = answer.rightAnswer;
                answer.outcome = AnswerOutcome::Right;
                answer.pointsEarned = answer.pointsPossible;
            } else if (way < 4) {
                answer.chosen = (q + p) % 3 == 0 ? QStringLiteral("Wrong B") : QStringLiteral("Wrong A");
                answer.outcome = AnswerOutcome::Wrong;
            } else {
                answer.outcome = way == 4 ? AnswerOutcome::TimeRanOut : AnswerOutcome::NoAnswer;
            }
            quiz.answers << answer;
            earned += answer.pointsEarned;
            possible += answer.pointsPossible;
        }
        quiz.percentScore = earned * 100 / possible;
        school.quizzes << quiz;
    }
    return school;
}

// The answers file of the quizzes that pass keep.
AnswersTable answersFileOf(const SchoolQuizzes& school, const std::function<bool(const QuizRecord&)>& keep)
{
    QList<AnswerRecord> records;
    for (const QuizRecord& quiz : school.quizzes) {
        if (keep(quiz))
            records << quiz.answers;
    }
    // The records are written out as the file's text and parsed again, so the comparison includes
    // whatever writing and reading do to them.
    return AnswersTable::parse(answersHeaderLine() + answersCsvRecords(records));
}

// Compares bank by bank and question by question by index, so the two tables also have to agree on
// the order of both.
void expectSameFigures(const AnswersTable& fromServer, const AnswersTable& fromFile)
{
    ASSERT_EQ(fromServer.banks().size(), fromFile.banks().size());
    EXPECT_EQ(fromServer.quizCount(), fromFile.quizCount());
    // NaN is not equal even to itself, so two of them are accepted as the same. With one NaN the
    // difference is NaN as well, the comparison is false, and the figures count as different.
    const auto same = [](double a, double b) { return (std::isnan(a) && std::isnan(b)) || std::abs(a - b) < 1e-9; };
    for (std::size_t bank = 0; bank < fromFile.banks().size(); ++bank) {
        // Adds the bank, and further down the question's number, to the message of a failing
        // check.
        SCOPED_TRACE(qPrintable(fromFile.banks()[bank].file));
        EXPECT_EQ(fromServer.banks()[bank].file, fromFile.banks()[bank].file);
        EXPECT_EQ(fromServer.banks()[bank].hash, fromFile.banks()[bank].hash);
        EXPECT_EQ(fromServer.banks()[bank].quizzes, fromFile.banks()[bank].quizzes);
        const BankQuestionStatistics server = questionStatistics(fromServer, static_cast<int>(bank));
        const BankQuestionStatistics file = questionStatistics(fromFile, static_cast<int>(bank));
        EXPECT_EQ(server.quizzes, file.quizzes);
        ASSERT_EQ(server.questions.size(), file.questions.size());
        for (std::size_t i = 0; i < file.questions.size(); ++i) {
            const QuestionFigures& s = server.questions[i];
            const QuestionFigures& f = file.questions[i];
            SCOPED_TRACE(f.number);
            EXPECT_EQ(s.number, f.number);
            EXPECT_EQ(s.text, f.text);
            EXPECT_EQ(s.asked, f.asked);
            EXPECT_EQ(s.right, f.right);
            EXPECT_TRUE(same(s.facility, f.facility)) << s.facility << " " << f.facility;
            EXPECT_TRUE(same(s.discrimination, f.discrimination)) << s.discrimination << " " << f.discrimination;
            EXPECT_TRUE(same(s.meanSeconds, f.meanSeconds)) << s.meanSeconds << " " << f.meanSeconds;
            EXPECT_EQ(s.commonWrong, f.commonWrong);
            EXPECT_EQ(s.commonWrongCount, f.commonWrongCount);
        }
    }
}

} // namespace

TEST_F(ResultsServerTest, TheServersAnswersGiveTheAnswersFilesStatisticsForEveryRoomOrOneRoomAndBank)
{
    const SchoolQuizzes school = schoolQuizzes();
    ResultsServer server(parseServerAddress(url()));
    for (const QuizRecord& quiz : school.quizzes)
        ASSERT_TRUE(server.send(quiz));

    const AnswersTable everyRoom = serverAnswersTable(server);
    // Each of the 18 quizzes has five answers, and an answer is one row of the table.
    EXPECT_EQ(everyRoom.rows().size(), 18u * 5u);
    EXPECT_TRUE(everyRoom.unreadableRecords().empty());
    {
        SCOPED_TRACE("every room");
        expectSameFigures(everyRoom, answersFileOf(school, [](const QuizRecord&) { return true; }));
    }
    // The figures are worth comparing: a question with a discrimination, a
    // wrong answer chosen more than once.
    const BankQuestionStatistics a = questionStatistics(everyRoom, 0);
    EXPECT_TRUE(std::any_of(a.questions.begin(), a.questions.end(),
        [](const QuestionFigures& f) { return !std::isnan(f.discrimination) && f.commonWrongCount > 1; }));
    {
        SCOPED_TRACE("room-2");
        // Room 2 has quizzes 1, 4, 7, 10, 13 and 16; of these only quiz 7 is from b.txt, so both
        // banks still appear.
        expectSameFigures(serverAnswersTable(server, QStringLiteral("room-2")),
            answersFileOf(school, [](const QuizRecord& quiz) { return quiz.machine == QStringLiteral("room-2"); }));
    }
    {
        SCOPED_TRACE("room-3, b.txt");
        // Only quiz 11 passes, as 11 % 3 + 1 and 11 % 4 are both 3: the figures have to agree even
        // when they rest on a single quiz.
        expectSameFigures(serverAnswersTable(server, QStringLiteral("room-3"), QStringLiteral("b.txt")),
            answersFileOf(school, [](const QuizRecord& quiz) {
                return quiz.machine == QStringLiteral("room-3") && quiz.bankName == QStringLiteral("b.txt");
            }));
    }
    // A room without quizzes gives an empty table, not an error.
    EXPECT_EQ(serverAnswersTable(server, QStringLiteral("room-9")).rows().size(), 0u);
}

namespace {

// The TCP socket of this process whose own end is localPort.
int socketOfLocalPort(int localPort)
{
    // On Linux this folder lists the process's open descriptors by number. They are links, and
    // those of sockets lead to no real file, so the System filter is needed to list them.
    const QStringList descriptors
        = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::System);
    for (const QString& name : descriptors) {
        const int fd = name.toInt();
        sockaddr_in address {};
        socklen_t length = sizeof address;
        // getsockname fails for a descriptor that is no socket, which passes over files and pipes.
        // The port is kept in network byte order, hence ntohs. Only IPv4 sockets are considered.
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0 && address.sin_family == AF_INET
            && ntohs(address.sin_port) == localPort)
            return fd;
    }
    return -1;
}

// Gives -1 when the option cannot be read, a value that none of the expected ones equals.
int socketOption(int fd, int level, int option)
{
    int value = -1;
    socklen_t length = sizeof value;
    return ::getsockopt(fd, level, option, &value, &length) == 0 ? value : -1;
}

} // namespace

TEST_F(ResultsServerTest, TheConnectionNoticesASilentPeerWithinSecondsAtBothEnds)
{
    ResultsServer server(parseServerAddress(url()));
    server.open();
    // ResultsServer keeps its connection under a name with this prefix. Exactly one may be open,
    // so servers of earlier tests must have removed theirs.
    const QStringList open = QSqlDatabase::connectionNames().filter(QStringLiteral("trivolo-results-"));
    ASSERT_EQ(open.size(), 1) << qPrintable(open.join(u' '));
    // The query runs on the server object's own connection, since SHOW gives the settings of the
    // session that asks. The false keeps Qt from opening the connection if it is closed.
    QSqlQuery query(QSqlDatabase::database(open[0], false));

    // The server's end of the session.
    const std::pair<const char*, const char*> serverSettings[] = {
        { "tcp_user_timeout", "5000" },
        { "tcp_keepalives_idle", "5" },
        { "tcp_keepalives_interval", "1" },
        { "tcp_keepalives_count", "3" },
        { "statement_timeout", "5s" },
    };
    // After 5 idle seconds 3 probes follow 1 second apart, so a dead peer is noticed after about 8
    // seconds. The user timeout covers data that was sent and never acknowledged.
    for (const auto& [setting, value] : serverSettings) {
        ASSERT_TRUE(query.exec(QStringLiteral("SHOW ") + QLatin1String(setting)) && query.next()) << setting;
        EXPECT_EQ(query.value(0).toString(), QLatin1String(value)) << setting;
    }

    // The program's end, as the kernel holds it for the connection's socket.
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT inet_client_port()")) && query.next());
    // The client's port as the database sees it is the local port of this process's socket. This
    // holds for a direct TCP connection, as here to the tests' own cluster.
    const int fd = socketOfLocalPort(query.value(0).toInt());
    ASSERT_GE(fd, 0) << "no socket of port " << query.value(0).toInt();
    const std::tuple<const char*, int, int, int> clientOptions[] = {
        { "SO_KEEPALIVE", SOL_SOCKET, SO_KEEPALIVE, 1 },
        { "TCP_KEEPIDLE", IPPROTO_TCP, TCP_KEEPIDLE, 5 },
        { "TCP_KEEPINTVL", IPPROTO_TCP, TCP_KEEPINTVL, 1 },
        { "TCP_KEEPCNT", IPPROTO_TCP, TCP_KEEPCNT, 3 },
        { "TCP_USER_TIMEOUT", IPPROTO_TCP, TCP_USER_TIMEOUT, 5000 },
    };
    for (const auto& [name, level, option, value] : clientOptions)
        EXPECT_EQ(socketOption(fd, level, option), value) << name;
}

TEST_F(ResultsServerTest, LeavingWhileASendWaitsOnASilentServerTakesAboutASecondAndTheQuizGoesAtTheNextStartOnce)
{
    auto silent = std::make_unique<SilentServer>();
    ASSERT_GT(silent->port(), 0);
    const QString silentUrl = silent->url();
    const QuizRecord record = sampleQuiz(QStringLiteral("Leaving"));
    // Held by pointer, so that the test picks the moment at which the uplink is destroyed.
    auto uplink = std::make_unique<ResultsUplink>(silentUrl, m_outboxFolder.path());
    EXPECT_EQ(uplink->submit(record), QString());
    // The sender is inside its connection's wait (5 s) when the program is
    // left.
    QTest::qWait(300);
    // If the send had already ended, there would be nothing to leave behind and the time measured
    // below would mean nothing.
    ASSERT_TRUE(uplink->busy());
    QElapsedTimer leaving;
    leaving.start();
    // Destroying the uplink is the leaving: its destructor waits a short while for the sender and
    // then gives it up.
    uplink.reset();
    const qint64 left = leaving.elapsed();
    std::printf("[ figure ] leaving with a send blocked on a silent server: %lld ms (waits at most %d ms)\n",
        static_cast<long long>(left), ResultsUplink::kLeaveWaitMilliseconds);
    // More than four seconds of the connection's wait are still to come, so staying under three
    // shows that the destructor did not sit it out.
    EXPECT_LT(left, 3000) << "the leaving waited for the network";
    // The thread is still blocked, so it is counted as given up until it ends by itself.
    EXPECT_EQ(GivenUpThreads::count(), 1);
    EXPECT_EQ(Outbox(m_outboxFolder.path()).waitingCount(), 1) << "the quiz stays for the next start";

    // The given-up thread ends on its own (here sooner, the silent server
    // going away) and tries nothing more.
    silent.reset();
    EXPECT_TRUE(QTest::qWaitFor([] { return GivenUpThreads::count() == 0; }, 15000));
    // The thread has ended without removing the quiz's file: only a confirmed delivery may do
    // that.
    EXPECT_EQ(Outbox(m_outboxFolder.path()).waitingCount(), 1);

    // The next start, with the server answering: the quiz goes, once, even
    // when it had reached the server before the leaving.
    ResultsServer(parseServerAddress(url())).send(record);
    // The new uplink works on the same folder but with the real server, which already holds the
    // quiz. The second send must therefore empty the outbox without adding rows.
    ResultsUplink next(url(), m_outboxFolder.path());
    next.sendWaiting();
    waitForDelivery(next);
    EXPECT_EQ(next.problem(), QString());
    EXPECT_EQ(next.waitingCount(), 0);
    EXPECT_EQ(count(QStringLiteral("results")), QStringLiteral("1"));
    EXPECT_EQ(count(QStringLiteral("answers")), QStringLiteral("3"));
}

TEST_F(ResultsServerTest, ATableLockedByAnotherSessionMeetsTheStatementTimeoutTheQuizWaitsAndTheLineSaysWhy)
{
    // The tables have to exist before they can be locked, and the send below then gets as far as
    // its insert.
    ResultsServer(parseServerAddress(url())).open();
    // Another session holds the results table: no insert passes.
    QSqlDatabase holder = pg::connect(m_port, m_database);
    // PostgreSQL holds a table lock until the transaction ends, so the lock lasts until the
    // rollback below.
    ASSERT_TRUE(holder.transaction());
    QSqlQuery lock(holder);
    // SHARE mode lets other sessions read the table but conflicts with the lock that an insert
    // takes, so the insert waits.
    ASSERT_TRUE(lock.exec(QStringLiteral("LOCK TABLE results IN SHARE MODE")));

    ResultsUplink uplink(url(), m_outboxFolder.path());
    QElapsedTimer waited;
    waited.start();
    // submit returns at once with the quiz kept; the waiting for the lock happens in the sender.
    EXPECT_EQ(uplink.submit(sampleQuiz(QStringLiteral("Locked"))), QString());
    waitForDelivery(uplink);
    std::printf("[ figure ] a send held by a lock gave up after %lld ms (statement timeout %d s)\n",
        static_cast<long long>(waited.elapsed()), ResultsServer::kTimeoutSeconds);
    // The statement timeout is 5 seconds. A bound of 4 leaves some room, yet still shows that the
    // send waited for the lock and was not refused at once.
    EXPECT_GE(waited.elapsed(), 4000) << "given up before the timeout: " << qPrintable(uplink.problem());
    EXPECT_EQ(uplink.waitingCount(), 1);
    // The line the About box and the results window show beside the count.
    const QString line = Outbox(m_outboxFolder.path()).problem();
    // The text was read through a new Outbox on the same folder, so the problem is kept with the
    // folder and not just in the uplink's memory.
    EXPECT_EQ(line, uplink.problem());
    EXPECT_TRUE(line.contains(QStringLiteral("did not take the quiz of Ada, \"Jr\" Locked"))) << qPrintable(line);
    EXPECT_TRUE(line.contains(QStringLiteral("did not answer within 5 seconds, perhaps because another session "
                                             "holds the results tables locked")))
        << qPrintable(line);

    // The lock goes: the quiz follows at the next try, once.
    ASSERT_TRUE(holder.rollback());
    // The rollback freed the table but does not start a send; the waiting quiz goes with this
    // call.
    uplink.sendWaiting();
    waitForDelivery(uplink);
    EXPECT_EQ(uplink.problem(), QString());
    EXPECT_EQ(uplink.waitingCount(), 0);
    // One row shows that the attempt that timed out left nothing behind and that the second one
    // stored the quiz once.
    EXPECT_EQ(count(QStringLiteral("results")), QStringLiteral("1"));
}

namespace {

// The name the outbox gives its next file, for a file planted in its place.
QString plantedName(const Outbox& outbox, const QString& what)
{
    const QStringList files = outbox.waitingFiles();
    const qulonglong last = files.isEmpty() ? 0 : QFileInfo(files.last()).fileName().left(20).toULongLong();
    return QDir(outbox.folder())
        .filePath(QStringLiteral("%1-%2.quiz").arg(last + 1, 20, 10, QLatin1Char('0')).arg(what));
}

void writeFile(const QString& file, const QByteArray& bytes)
{
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

// A good record with one field replaced by hand.
QByteArray editedRecord(const char* key, const QJsonValue& value)
{
    QJsonObject object = QJsonDocument::fromJson(quizRecordJson(sampleQuiz(QStringLiteral("Edited")))).object();
    object.insert(QLatin1String(key), value);
    return QJsonDocument(object).toJson();
}

QStringList storedSurnames(int port, const QString& database)
{
    QSqlQuery query(pg::connect(port, database));
    EXPECT_TRUE(query.exec(QStringLiteral("SELECT surname FROM results ORDER BY received_at, surname")));
    QStringList surnames;
    while (query.next())
        surnames << query.value(0).toString();
    return surnames;
}

} // namespace

TEST(OutboxTest, WhatIsNotABoundedRegularFileHoldingARecordTheProgramWritesIsNotReadAndSaysWhy)
{
    QTemporaryDir folder;
    const Outbox outbox(folder.path());
    const QString file = folder.filePath(QStringLiteral("planted.quiz"));
    const QString huge = folder.filePath(QStringLiteral("huge"));
    {
        QFile sparse(huge);
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        ASSERT_TRUE(sparse.resize(Outbox::kMaxFileBytes + 1));
    }
    const QString fifo = folder.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QJsonObject noAnswers = QJsonDocument::fromJson(quizRecordJson(sampleQuiz(QStringLiteral("Edited")))).object();
    noAnswers.remove(QStringLiteral("answers"));
    QuizRecord backwards = sampleQuiz(QStringLiteral("Backwards"));
    backwards.end = backwards.start.addSecs(-60);

    const struct {
        const char* what;
        std::function<void()> plant;
        const char* why;
    } cases[] = {
        { "a link to /dev/zero", [&] { QFile::link(QStringLiteral("/dev/zero"), file); }, "symbolic link" },
        { "a link to a good record",
            [&] {
                writeFile(folder.filePath(QStringLiteral("good")), quizRecordJson(sampleQuiz(QStringLiteral("Good"))));
                QFile::link(folder.filePath(QStringLiteral("good")), file);
            },
            "symbolic link" },
        { "a link to nothing", [&] { QFile::link(folder.filePath(QStringLiteral("gone")), file); }, "symbolic link" },
        { "a FIFO", [&] { QFile::rename(fifo, file); }, "not a regular file" },
        { "a folder", [&] { QDir().mkpath(file); }, "not a regular file" },
        { "a file over the limit", [&] { QFile::rename(huge, file); }, "larger than the 16 MB" },
        { "not JSON", [&] { writeFile(file, "quiz"); }, "not a quiz's record" },
        { "negative seconds", [&] { writeFile(file, editedRecord("milliseconds", -3596200)); }, "negative" },
        { "a percentage from a text", [&] { writeFile(file, editedRecord("percentScore", QStringLiteral("0"))); },
            "percentage" },
        { "a percentage over 100", [&] { writeFile(file, editedRecord("percentScore", 250)); }, "percentage" },
        { "a percentage with a fraction", [&] { writeFile(file, editedRecord("percentScore", 33.5)); }, "percentage" },
        { "an empty bank", [&] { writeFile(file, editedRecord("bankName", QString())); }, "no question bank" },
        { "a surname of a number", [&] { writeFile(file, editedRecord("surname", 7)); }, "not a text" },
        { "no questions", [&] { writeFile(file, QJsonDocument(noAnswers).toJson()); }, "list of the questions" },
        { "an end before the start", [&] { writeFile(file, quizRecordJson(backwards)); }, "ends before it starts" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.plant();
        const QuizRecordReading reading = outbox.read(file);
        EXPECT_FALSE(reading.record);
        EXPECT_TRUE(reading.problem.contains(QLatin1String(c.why))) << qPrintable(reading.problem);
        std::filesystem::remove_all(QFile::encodeName(file).toStdString());
    }
    writeFile(file, quizRecordJson(sampleQuiz(QStringLiteral("Good"))));
    EXPECT_TRUE(outbox.read(file).record);
}

TEST(OutboxTest, TheOrderIsTheOrderTheQuizzesWereKeptWhateverTheClockSaid)
{
    QTemporaryDir folder;
    const Outbox outbox(folder.path());
    // A file of an earlier version, named after the clock's nanoseconds.
    const QuizRecord older = sampleQuiz(QStringLiteral("Older"));
    writeFile(folder.filePath(QStringLiteral("01767225600000000000-") + older.quizId + QStringLiteral(".quiz")),
        quizRecordJson(older));
    QStringList kept { older.quizId };
    // The clock set back a day, then an hour, between the quizzes.
    QDateTime end = QDateTime::currentDateTime();
    for (const qint64 back : { 0, 86400, 3600 }) {
        QuizRecord record = sampleQuiz(QStringLiteral("Kept"));
        end = end.addSecs(-back);
        record.end = end;
        record.start = end.addSecs(-60);
        outbox.put(record);
        kept << record.quizId;
    }
    QStringList order;
    for (const QString& file : outbox.waitingFiles())
        order << outbox.read(file).record->quizId;
    EXPECT_EQ(order, kept);
}

TEST(SendRetryPolicyTest, TriesComeLessAndLessOftenWhileQuizzesWaitAndStopWhenNoneDo)
{
    SendRetryPolicy policy;
    EXPECT_FALSE(policy.nextTryAt());
    EXPECT_FALSE(policy.due(1'000'000));
    const qint64 expected[] = { 15, 30, 60, 120, 240, 480, 600, 600 };
    qint64 now = 1000;
    for (const qint64 seconds : expected) {
        policy.tried(now, 2);
        EXPECT_EQ(policy.delay(), seconds * 1000);
        ASSERT_TRUE(policy.nextTryAt());
        EXPECT_FALSE(policy.due(now + seconds * 1000 - 1));
        EXPECT_TRUE(policy.due(now + seconds * 1000));
        now += seconds * 1000;
    }
    // Everything went: no more tries, and the next outage starts short again.
    policy.tried(now, 0);
    EXPECT_FALSE(policy.nextTryAt());
    EXPECT_FALSE(policy.due(now + 3'600'000));
    policy.tried(now, 1);
    EXPECT_EQ(policy.delay(), 15000);
}

TEST(ServerAddressTest, APasswordIsNeverShown)
{
    const struct {
        const char* url;
        const char* shown;
    } cases[] = {
        { "postgresql://db.school:5433/trivolo?user=room", "db.school:5433/trivolo" },
        { "postgresql://room:s3cret@db.school/trivolo", "postgresql://room@db.school/trivolo" },
        { "postgresql://db.school/trivolo?user=room&password=s3cret", "postgresql://db.school/trivolo?user=room" },
        { "postgresql://room:s3cret@db.school/trivolo?password=s3cret&sslmode=bogus",
            "postgresql://room@db.school/trivolo?sslmode=bogus" },
        { "postgresql://room:s3cret@db school/x", "" },
        { "host=db password=s3cret user=room", "" },
    };
    for (const auto& c : cases) {
        const QString shown = shownServerAddress(QString::fromUtf8(c.url));
        EXPECT_FALSE(shown.contains(QStringLiteral("s3cret"))) << c.url << " shown as " << qPrintable(shown);
        if (*c.shown) {
            EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.url;
        }
    }
}

TEST_F(ResultsServerTest, AnOutboxWithALinkToDevZeroARefusedQuizAndABrokenRecordStillSendsEveryGoodQuizOnceInOrder)
{
    const Outbox outbox(m_outboxFolder.path());
    outbox.put(sampleQuiz(QStringLiteral("Good 1")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), plantedName(outbox, QStringLiteral("zero"))));
    // A NUL in a name: the server cannot store it, now or ever.
    QuizRecord refused = sampleQuiz(QStringLiteral("Refused"));
    refused.surname = QStringLiteral("Nul") + QChar(0) + QStringLiteral("Name");
    outbox.put(refused);
    outbox.put(sampleQuiz(QStringLiteral("Good 2")));
    // A time taken beyond what the results table holds.
    QuizRecord overflow = sampleQuiz(QStringLiteral("Overflow"));
    overflow.end = overflow.start.addYears(40);
    overflow.milliseconds = overflow.start.msecsTo(overflow.end);
    outbox.put(overflow);
    writeFile(plantedName(outbox, QStringLiteral("broken")), editedRecord("percentScore", QStringLiteral("0")));
    outbox.put(sampleQuiz(QStringLiteral("Good 3")));
    ASSERT_EQ(outbox.waitingCount(), 7);

    OutboxSender sender(url(), outbox.folder());
    const OutboxSender::Report report = sender.deliver();
    EXPECT_EQ(report.sent, 3);
    EXPECT_EQ(report.setAside, 4);
    EXPECT_EQ(report.waiting, 0);
    EXPECT_EQ(report.problem, QString());
    EXPECT_EQ(storedSurnames(m_port, m_database),
        QStringList({ QStringLiteral("Good 1"), QStringLiteral("Good 2"), QStringLiteral("Good 3") }));
    EXPECT_EQ(count(QStringLiteral("answers")), QStringLiteral("9"));

    // Each set aside with its reason, for the teacher; nothing of them sent.
    const QList<Outbox::SetAside> aside = outbox.setAsideQuizzes();
    ASSERT_EQ(aside.size(), 4);
    const auto reasonOf = [&](const QString& part) {
        for (const Outbox::SetAside& quiz : aside) {
            if (quiz.name.contains(part))
                return quiz.reason;
        }
        return QStringLiteral("(not set aside)");
    };
    EXPECT_TRUE(reasonOf(QStringLiteral("zero")).contains(QStringLiteral("symbolic link")));
    EXPECT_TRUE(reasonOf(refused.quizId).contains(QStringLiteral("did not take the quiz")))
        << qPrintable(reasonOf(refused.quizId));
    EXPECT_TRUE(reasonOf(overflow.quizId).contains(QStringLiteral("time taken")))
        << qPrintable(reasonOf(overflow.quizId));
    EXPECT_TRUE(reasonOf(QStringLiteral("broken")).contains(QStringLiteral("percentage")));
    // The link itself was moved, not what it names.
    const QStringList links
        = QDir(outbox.setAsideFolder()).entryList({ QStringLiteral("*zero*") }, QDir::Files | QDir::System);
    ASSERT_EQ(links.size(), 2) << qPrintable(links.join(u' ')); // the link and its reason
    EXPECT_TRUE(
        QFileInfo(QDir(outbox.setAsideFolder()).filePath(links.filter(QStringLiteral(".quiz")).value(0))).isSymLink());
    EXPECT_TRUE(outboxStatusLine(outbox).contains(QStringLiteral("set aside")));
    EXPECT_TRUE(outboxStatusDetails(outbox, {}).contains(QStringLiteral("symbolic link")));

    // The next try sends nothing again.
    EXPECT_EQ(sender.deliver().sent, 0);
    EXPECT_EQ(count(QStringLiteral("results")), QStringLiteral("3"));
}

TEST_F(ResultsServerTest, AQuizTheServerRefusesForWhatItHoldsIsToldApartFromAServerThatIsAway)
{
    ResultsServer server(parseServerAddress(url()));
    QuizRecord nul = sampleQuiz(QStringLiteral("Nul"));
    nul.answers[1].questionText += QChar(0);
    EXPECT_THROW(server.send(nul), ResultsServer::QuizRefused);
    QuizRecord century = sampleQuiz(QStringLiteral("Century"));
    century.start = QDateTime(QDate(-4800, 1, 1), QTime(0, 0), Qt::UTC);
    EXPECT_THROW(server.send(century), ResultsServer::QuizRefused);
    // Values are never read as SQL.
    QuizRecord quoted = sampleQuiz(QStringLiteral("O'Brien'); DROP TABLE results; --"));
    EXPECT_TRUE(server.send(quoted));
    EXPECT_EQ(storedSurnames(m_port, m_database), QStringList { quoted.surname });
    EXPECT_EQ(server.quizzes(QStringLiteral("x' OR '1' = '1")).size(), 0);
    EXPECT_EQ(server.quizzes({}, quoted.bankName).size(), 1);

    // A role that may not insert is the server's, not the quiz's.
    ASSERT_TRUE(pg::exec(m_port, m_database,
        QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'reader') THEN CREATE ROLE "
                       "reader LOGIN; END IF; END $$")));
    ASSERT_TRUE(pg::exec(m_port, m_database,
        QStringLiteral("GRANT USAGE ON SCHEMA trivolo TO reader; GRANT SELECT ON trivolo.results, trivolo.answers, "
                       "trivolo.schema_version TO reader")));
    ResultsServer reader(parseServerAddress(pg::url(m_port, m_database, QStringLiteral("reader"))));
    try {
        reader.send(sampleQuiz(QStringLiteral("Reader")));
        ADD_FAILURE() << "taken";
    } catch (const ResultsServer::QuizRefused& error) {
        ADD_FAILURE() << "refused for what it holds: " << qPrintable(error.message());
    } catch (const TrivoloError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("permission denied"))) << qPrintable(error.message());
    }
}

TEST_F(ResultsServerTest, AReadOnlyOutboxSendsTheWaitingFileFirstThenTheQuizInMemoryAndNeverResendsWhatItCannotRemove)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << qPrintable(disk.why());
    const Outbox outbox(disk.filePath(QStringLiteral("outbox")));
    outbox.put(sampleQuiz(QStringLiteral("In the file")));
    ASSERT_EQ(::mount("tmpfs", QFile::encodeName(disk.path()).constData(), "tmpfs",
                  MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr),
        0);
    EXPECT_THROW(outbox.put(sampleQuiz(QStringLiteral("In memory"))), TrivoloError);
    EXPECT_EQ(outbox.waitingCount(), 2);
    EXPECT_EQ(outbox.heldInMemoryCount(), 1);
    EXPECT_TRUE(outboxStatusLine(outbox).contains(QStringLiteral("1 only in memory")))
        << qPrintable(outboxStatusLine(outbox));

    OutboxSender sender(url(), outbox.folder());
    const OutboxSender::Report report = sender.deliver();
    EXPECT_EQ(report.sent, 2);
    EXPECT_EQ(report.waiting, 0);
    EXPECT_TRUE(report.problem.contains(QStringLiteral("could not be removed"))) << qPrintable(report.problem);
    EXPECT_EQ(storedSurnames(m_port, m_database),
        QStringList({ QStringLiteral("In the file"), QStringLiteral("In memory") }));
    EXPECT_EQ(outbox.waitingFiles(), QStringList()) << "the file the server has is not waiting";

    const OutboxSender::Report again = sender.deliver();
    EXPECT_EQ(again.sent, 0);
    EXPECT_EQ(again.problem, QString()) << "no stale reason";
    EXPECT_EQ(count(QStringLiteral("results")), QStringLiteral("2"));
    ::mount("tmpfs", QFile::encodeName(disk.path()).constData(), "tmpfs", MS_REMOUNT | MS_NOSUID | MS_NODEV, nullptr);
}

TEST_F(ResultsServerTest, AFullOutboxWithTheServerDownKeepsTheQuizWaitingInMemoryAndCountedUntilTheServerIsBack)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << qPrintable(disk.why());
    pg::PrivateCluster cluster(QStringLiteral("fulldown"));
    ASSERT_TRUE(cluster.start());
    const QString database = pg::createDatabase(cluster.port(), QStringLiteral("fulldown"));
    ASSERT_TRUE(cluster.stop());
    const QString folder = disk.filePath(QStringLiteral("outbox"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ResultsUplink uplink(pg::url(cluster.port(), database), folder);
    EXPECT_EQ(uplink.submit(sampleQuiz(QStringLiteral("Before"))), QString());
    waitForDelivery(uplink);
    ASSERT_TRUE(disk.fillBytes());

    EXPECT_TRUE(uplink.submit(sampleQuiz(QStringLiteral("Full"))).contains(QStringLiteral("Disk full")));
    waitForDelivery(uplink);
    EXPECT_EQ(uplink.waitingCount(), 2);
    EXPECT_EQ(Outbox(folder).heldInMemoryCount(), 1);
    EXPECT_EQ(waitingForServerLine(uplink.waitingCount()), QStringLiteral("2 quizzes waiting for the server"));

    ASSERT_TRUE(cluster.start());
    uplink.sendWaiting();
    waitForDelivery(uplink);
    EXPECT_EQ(uplink.waitingCount(), 0);
    EXPECT_EQ(
        storedSurnames(cluster.port(), database), QStringList({ QStringLiteral("Before"), QStringLiteral("Full") }));
    QSqlDatabase::removeDatabase(pg::connect(cluster.port(), database).connectionName());
}
