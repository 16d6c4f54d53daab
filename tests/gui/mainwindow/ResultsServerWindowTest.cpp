// Whole quizzes through the main window with a results server named in the
// administrator's file: the real server of the tests' own cluster, or one that
// does not answer.

#include "dialogs/TAboutBox.h"
#include "faults/FaultSupport.h"
#include "mainwindow/ResultsServerLink.h"
#include "mainwindow/TMainForm1.h"
#include "results/QuestionStatistics.h"
#include "results/QuestionsView.h"
#include "results/ResultsReport.h"
#include "results/ResultsWindow.h"
#include "server/Outbox.h"
#include "server/QuizRecord.h"
#include "server/ResultsDatabaseSetting.h"
#include "server/ResultsServer.h"
#include "server/ResultsUplink.h"
#include "server/ServerAddress.h"
#include "support/PostgresClusters.h"
#include "support/QuizWindowFixture.h"
#include "support/ScopedEnvironment.h"
#include "support/SilentServer.h"
#include "util/GivenUpThreads.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUuid>
#include <QVariant>
#include <cstdio>
#include <cstdlib>

namespace pg = postgres_clusters;

namespace {

class ResultsServerWindowTest : public QuizWindowFixture {
protected:
    // The administrator's file names url; the user's data folder (the
    // outbox's) is dataHome, or a folder of the test's own.
    void startWith(const QString& url, const QString& dataHome = {})
    {
        ASSERT_TRUE(m_config.isValid());
        ASSERT_TRUE(QDir().mkpath(m_config.filePath(QStringLiteral("trivolo"))));
        QFile admin(m_config.filePath(QStringLiteral("trivolo/trivolo.ini")));
        ASSERT_TRUE(admin.open(QIODevice::WriteOnly));
        admin.write("[results]\ndatabase=" + url.toUtf8() + "\n");
        admin.close();
        m_environment.set("XDG_CONFIG_DIRS", m_config.path().toUtf8());
        m_environment.set("XDG_DATA_HOME", (dataHome.isEmpty() ? m_data.path() : dataHome).toUtf8());
        // The base SetUp() runs only now, after the administrator's file and both variables are in
        // place, so whatever it sets up finds this server and this data folder.
        QuizWindowFixture::SetUp();
        writeBank("Three questions\n"
                  "Q::First?\nA::R1::W1\n"
                  "Q::Second?\nA::R2::W2\n"
                  "Q::Third?\nA::R3::W3\n");
    }
    void SetUp() override { }

    // A quiz of three questions: right, unanswered, wrong.
    void runQuiz()
    {
        scriptDraws({ 0, 0, 0, 0, 0, 0 });
        startQuiz(QStringLiteral("Hopper"), QStringLiteral("Grace"));
        next();
        choose(QStringLiteral("R1"));
        next();
        // Two next() calls in a row leave the second question with nothing chosen.
        next();
        choose(QStringLiteral("W3"));
        next();
    }

    ResultsUplink* uplink() const
    {
        auto* link = mainForm->findChild<ResultsServerLink*>();
        return link ? link->uplink() : nullptr;
    }
    ResultsServerLink* link() const { return mainForm->findChild<ResultsServerLink*>(); }
    // The address the main window hands its results window.
    QString serverUrl() const { return resultsDatabaseUrl(mainForm->adminConfig()); }
    void waitForServer() const
    {
        ASSERT_TRUE(uplink());
        EXPECT_TRUE(QTest::qWaitFor([this] { return !uplink()->busy(); }, 30000));
    }

    // Members are destroyed in reverse order, so m_environment goes before the two folders its
    // variables point to.
    QTemporaryDir m_config;
    QTemporaryDir m_data;
    ScopedEnvironment m_environment;
};

TEST_F(ResultsServerWindowTest, AQuizGoesToTheServerAndToTheLogAsBefore)
{
    const int port = pg::sharedPort();
    ASSERT_GT(port, 0) << "run through ctest, whose fixture starts the tests' PostgreSQL cluster";
    const QString database = pg::createDatabase(port, QStringLiteral("window"));
    startWith(pg::url(port, database));
    runQuiz();
    EXPECT_TRUE(logContents().startsWith("Hopper,Grace,"));
    waitForServer();
    EXPECT_EQ(uplink()->problem(), QString());
    EXPECT_EQ(uplink()->waitingCount(), 0);

    QSqlQuery query(pg::connect(port, database));
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT surname, first_name, percent_score, bank_name, length(bank_hash) "
                                          "FROM results")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("Hopper"));
    EXPECT_EQ(query.value(1).toString(), QStringLiteral("Grace"));
    // One right answer of three, worth one point each: 33.3 % is stored as 33.
    EXPECT_EQ(query.value(2).toInt(), 33);
    EXPECT_EQ(query.value(3).toString(), QStringLiteral("quizqst.txt"));
    // Only the hash's length of 64 characters is checked, not its value.
    EXPECT_EQ(query.value(4).toInt(), 64);
    // An unanswered question is stored as NULL, which coalesce() turns into '-'; an empty string
    // stored instead would show up as an empty field. Ordering by position gives the order in
    // which the questions were asked.
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT question_text, coalesce(chosen_answer, '-'), right_answer, "
                                          "points_earned FROM answers ORDER BY position")));
    QStringList rows;
    while (query.next())
        rows << QStringList { query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
            query.value(3).toString() }
                    .join(u'|');
    EXPECT_EQ(rows, QStringList({ "First?|R1|R1|1", "Second?|-|R2|0", "Third?|W3|R3|0" }));

    // The windows are as they always were.
    aboutBox->show();
    EXPECT_TRUE(aboutBox->Server_Waiting_Label->isHidden());
    // The height is checked as well, so a hidden label that still took up room would be noticed.
    EXPECT_EQ(aboutBox->height(), 283);
}

TEST_F(ResultsServerWindowTest, AServerThatDoesNotAnswerLeavesTheQuizInTheOutboxAndALineInTheWindows)
{
    // Nothing listens on port 1.
    startWith(QStringLiteral("postgresql://127.0.0.1:1/trivolo?user=room"));
    runQuiz();
    EXPECT_TRUE(logContents().startsWith("Hopper,Grace,"));
    ASSERT_EQ(boxes.size(), 1u) << "the candidate sees the verdict, nothing else";
    waitForServer();
    EXPECT_EQ(uplink()->waitingCount(), 1);

    aboutBox->show();
    EXPECT_EQ(aboutBox->Server_Waiting_Label->text(), QStringLiteral("1 quiz waiting for the server"));
    EXPECT_FALSE(aboutBox->Server_Waiting_Label->isHidden());
    EXPECT_TRUE(aboutBox->Server_Waiting_Label->toolTip().contains(QStringLiteral("Cannot reach the results server")));

    ResultsWindow results(nullptr, serverUrl());
    results.setLogFile(pathOf(QStringLiteral("trivolo.log")));
    results.reload();
    auto* line = results.findChild<QLabel*>(QStringLiteral("Results_Server_Label"));
    ASSERT_TRUE(line);
    EXPECT_TRUE(QTest::qWaitFor([&] { return line->text() == QStringLiteral("1 quiz waiting for the server"); }));
}

// The program ended while the verdict is on show (a kiosk's logout, the
// machine switched off): what is on disk when the box opens is what such an
// end leaves, and the quiz is in all three places.
TEST_F(ResultsServerWindowTest, TheQuizIsInTheLogTheAnswersFileAndTheOutboxBeforeTheVerdictBoxOpens)
{
    startWith(QStringLiteral("postgresql://127.0.0.1:1/trivolo?user=room"));
    bool checked = false;
    onBox = [&](const ShownMessageBox& box) {
        if (box.kind != ShownMessageBox::Information)
            return;
        checked = true;
        const QByteArray log = logContents();
        EXPECT_TRUE(log.startsWith("Hopper,Grace,")) << log.constData();
        EXPECT_TRUE(log.endsWith(",33%\r\n")) << log.constData();
        QFile answers(pathOf(QStringLiteral("trivolo-answers.csv")));
        ASSERT_TRUE(answers.open(QIODevice::ReadOnly));
        EXPECT_EQ(answers.readAll().count(",Hopper,Grace,"), 3);
        const Outbox outbox(Outbox::defaultFolder());
        ASSERT_EQ(outbox.waitingCount(), 1);
        const std::optional<QuizRecord> quiz = outbox.read(outbox.waitingFiles().front()).record;
        ASSERT_TRUE(quiz);
        EXPECT_EQ(quiz->surname, QStringLiteral("Hopper"));
        EXPECT_EQ(quiz->answers.size(), 3);
    };
    runQuiz();
    EXPECT_TRUE(checked) << "the verdict box opened";
    ASSERT_EQ(boxes.size(), 1u) << "the verdict, nothing else";
    waitForServer();
}

TEST_F(ResultsServerWindowTest, AnOutboxOnAFullDiskStillLetsTheLogBeWrittenAndTheQuizReachTheServer)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << qPrintable(disk.why());
    const int port = pg::sharedPort();
    ASSERT_GT(port, 0);
    const QString database = pg::createDatabase(port, QStringLiteral("fullwindow"));
    startWith(pg::url(port, database), disk.path());
    ASSERT_TRUE(disk.fillBytes());
    runQuiz();
    EXPECT_TRUE(logContents().startsWith("Hopper,Grace,"));
    ASSERT_EQ(boxes.size(), 1u) << "the candidate is told nothing of the server";
    EXPECT_EQ(boxes[0].kind, ShownMessageBox::Information) << "the verdict, as always";
    waitForServer();
    EXPECT_TRUE(uplink()->problem().contains(QStringLiteral("Disk full"))) << qPrintable(uplink()->problem());
    EXPECT_EQ(pg::value(port, database, QStringLiteral("SELECT count(*) FROM results")), QStringLiteral("1"));
    // The room's teacher is told, on the menu bar.
    QLabel* status = link()->statusLabel();
    ASSERT_TRUE(status);
    EXPECT_FALSE(status->isHidden());
    EXPECT_EQ(status->text(), QStringLiteral("The outbox cannot keep quizzes for the server"));
    EXPECT_TRUE(status->toolTip().contains(QStringLiteral("Disk full"))) << qPrintable(status->toolTip());
}

TEST_F(ResultsServerWindowTest, TheResultsWindowReadsEveryRoomFromTheServerOrOneRoomAndBank)
{
    const int port = pg::sharedPort();
    ASSERT_GT(port, 0);
    const QString database = pg::createDatabase(port, QStringLiteral("resultswindow"));
    startWith(pg::url(port, database));
    {
        ResultsServer server(parseServerAddress(pg::url(port, database)));
        int i = 0;
        for (const auto& [machine, bank] :
            { std::pair { "room-1", "a.txt" }, std::pair { "room-2", "a.txt" }, std::pair { "room-2", "b.txt" } }) {
            QuizRecord record;
            record.quizId = QUuid::createUuid().toString(QUuid::WithoutBraces);
            record.surname = QStringLiteral("Candidate%1").arg(++i);
            record.firstName = QStringLiteral("Test");
            record.start = QDateTime::currentDateTime();
            record.end = record.start.addSecs(90);
            record.milliseconds = 90000;
            record.percentScore = 25 * i;
            record.machine = QString::fromLatin1(machine);
            record.bankName = QString::fromLatin1(bank);
            server.send(record);
        }
    }

    ResultsWindow results(nullptr, serverUrl());
    QSignalSpy shown(&results, &ResultsWindow::contentShown);
    results.setLogFile(pathOf(QStringLiteral("trivolo.log")));
    ASSERT_TRUE(shown.wait(10000));
    auto* source = results.findChild<QComboBox*>(QStringLiteral("Results_Source_Box"));
    auto* machine = results.findChild<QLineEdit*>(QStringLiteral("Results_Machine_Edit"));
    auto* bank = results.findChild<QLineEdit*>(QStringLiteral("Results_Bank_Edit"));
    auto* table = results.findChild<QTableView*>(QStringLiteral("Results_Table"));
    ASSERT_TRUE(source && machine && bank && table);
    EXPECT_EQ(table->model()->rowCount(), 0) << "the log is empty";

    source->setCurrentIndex(1);
    ASSERT_TRUE(shown.wait(10000));
    EXPECT_EQ(table->model()->rowCount(), 3);
    EXPECT_TRUE(
        results.findChild<QLabel*>(QStringLiteral("Results_File_Label"))->text().startsWith("Results server: "));

    machine->setText(QStringLiteral("room-2"));
    emit machine->editingFinished();
    ASSERT_TRUE(shown.wait(10000));
    EXPECT_EQ(table->model()->rowCount(), 2);
    bank->setText(QStringLiteral("b.txt"));
    emit bank->editingFinished();
    ASSERT_TRUE(shown.wait(10000));
    ASSERT_EQ(table->model()->rowCount(), 1);
    EXPECT_EQ(table->model()->index(0, 0).data().toString(), QStringLiteral("Candidate3"));
    EXPECT_EQ(table->model()->index(0, 6).data().toString(), QStringLiteral("75%"));
    // The printed page says where its rows come from.
    const QString printed = results.report().html();
    EXPECT_TRUE(printed.contains(QStringLiteral("Results server: 127.0.0.1:"))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral(", room room-2, bank b.txt"))) << qPrintable(printed);
}

// One question of a quiz sent to the server: number, text, answer chosen
// (empty for none), right answer, seconds.
struct Asked {
    int number;
    const char* text;
    const char* chosen;
    const char* right;
    int seconds;
};

void sendQuiz(ResultsServer& server, const char* surname, const char* machine, const char* bank, const char* hash,
    std::initializer_list<Asked> asked)
{
    QuizRecord record;
    record.quizId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    record.surname = QString::fromUtf8(surname);
    record.firstName = QStringLiteral("Kim");
    record.start = QDateTime::currentDateTime();
    record.end = record.start.addSecs(60);
    record.milliseconds = 60000;
    record.machine = QString::fromUtf8(machine);
    record.bankName = QString::fromUtf8(bank);
    // The server keeps a bank's SHA-256: the tag stands for the bank's contents.
    record.bankHash = QString::fromLatin1(QCryptographicHash::hash(hash, QCryptographicHash::Sha256).toHex());
    for (const Asked& question : asked) {
        AnswerRecord answer = answerOfQuiz(record);
        answer.questionNumber = question.number;
        answer.questionText = QString::fromUtf8(question.text);
        answer.chosen = QString::fromUtf8(question.chosen);
        answer.rightAnswer = QString::fromUtf8(question.right);
        answer.outcome = answer.chosen.isEmpty()  ? AnswerOutcome::NoAnswer
            : answer.chosen == answer.rightAnswer ? AnswerOutcome::Right
                                                  : AnswerOutcome::Wrong;
        answer.pointsPossible = 1;
        answer.pointsEarned = answer.outcome == AnswerOutcome::Right ? 1 : 0;
        answer.milliseconds = question.seconds * 1000;
        record.answers << answer;
    }
    server.send(record);
}

TEST_F(ResultsServerWindowTest, TheQuestionsPageReadsEveryRoomFromTheServerWithTheAnswersFilesFigures)
{
    const int port = pg::sharedPort();
    ASSERT_GT(port, 0);
    const QString database = pg::createDatabase(port, QStringLiteral("questionswindow"));
    startWith(pg::url(port, database));
    {
        // The quizzes of the answers file's fixture of the questions view,
        // from two rooms: its figures are worked by hand there.
        ResultsServer server(parseServerAddress(pg::url(port, database)));
        const char* france = "Capital of France?";
        const char* italy = "Capital of Italy?";
        const char* spain = "Capital of Spain?";
        sendQuiz(server, "Adams", "room-1", "capitals.txt", "h1",
            { { 1, france, "Paris", "Paris", 2 }, { 2, italy, "Rome", "Rome", 3 },
                { 3, spain, "Madrid", "Madrid", 4 } });
        sendQuiz(server, "Baker", "room-1", "capitals.txt", "h1",
            { { 1, france, "Paris", "Paris", 4 }, { 2, italy, "Rome", "Rome", 5 },
                { 3, spain, "Seville", "Madrid", 6 } });
        sendQuiz(server, "Clark", "room-2", "capitals.txt", "h1",
            { { 3, spain, "Seville", "Madrid", 8 }, { 1, france, "Paris", "Paris", 6 },
                { 2, italy, "Lyon", "Rome", 7 } });
        sendQuiz(server, "Davis", "room-2", "capitals.txt", "h1",
            { { 1, france, "Nice", "Paris", 8 }, { 2, italy, "", "Rome", 9 }, { 3, spain, "Madrid", "Madrid", 10 } });
        sendQuiz(server, "Adams", "room-1", "primes.txt", "h2", { { 1, "Which is prime?", "4", "7", 3 } });
    }

    ResultsWindow results(nullptr, serverUrl());
    QuestionsView* view = results.questionsView();
    results.setLogFile(pathOf(QStringLiteral("trivolo.log")));
    const auto settled = [&] { return QTest::qWaitFor([&] { return !results.isReading() && !view->isReading(); }); };
    ASSERT_TRUE(settled());
    EXPECT_FALSE(view->fromServer());
    auto* source = results.findChild<QComboBox*>(QStringLiteral("Results_Source_Box"));
    auto* machine = results.findChild<QLineEdit*>(QStringLiteral("Results_Machine_Edit"));
    ASSERT_TRUE(source && machine);
    source->setCurrentIndex(1);
    results.pages()->setCurrentWidget(view);
    ASSERT_TRUE(settled());
    ASSERT_TRUE(view->fromServer());

    const auto cell = [&](int row, int column) { return view->table()->model()->index(row, column).data().toString(); };
    ASSERT_EQ(view->bankBox()->count(), 2);
    EXPECT_EQ(view->bankTitle(),
        QStringLiteral("capitals.txt (%1)")
            .arg(QString::fromLatin1(QCryptographicHash::hash("h1", QCryptographicHash::Sha256).toHex().left(8))));
    EXPECT_EQ(view->summaryText(),
        QStringLiteral("4 finished quizzes, 3 questions. 0 questions most of the room got wrong are marked."));
    ASSERT_EQ(view->table()->model()->rowCount(), 3);
    EXPECT_EQ(cell(1, QuestionFacilityColumn), QStringLiteral("50 %"));
    EXPECT_EQ(cell(1, QuestionDiscriminationColumn), QStringLiteral("0.58"));
    QTest::keyClicks(view->filterEdit(), QStringLiteral("spain"));
    ASSERT_EQ(view->table()->model()->rowCount(), 1);
    QuestionsView::setNextExportFileName(pathOf(QStringLiteral("questions.csv")));
    view->exportQuestions();
    QFile exported(pathOf(QStringLiteral("questions.csv")));
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_EQ(exported.readAll().split('\n').value(1),
        "3,Capital of Spain?,4,2,0.500,-0.302,7.0,Seville,2,better candidates got it wrong more\r");
    view->filterEdit()->clear();

    // One room: its two quizzes, and only the bank it used.
    machine->setText(QStringLiteral("room-2"));
    emit machine->editingFinished();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->bankBox()->count() == 1 && !view->isReading(); }));
    EXPECT_EQ(view->statistics().quizzes, 2);
    EXPECT_EQ(cell(0, QuestionWrongColumn), QStringLiteral("Nice (1×)"));

    // Back to the log: its answers file, which does not exist.
    source->setCurrentIndex(0);
    ASSERT_TRUE(settled());
    EXPECT_FALSE(view->fromServer());
    EXPECT_EQ(view->bankBox()->count(), 0);
    QuestionsView::setNextExportFileName(std::nullopt);
}

TEST_F(ResultsServerWindowTest, TheServerOnViewIsReadAgainOnF5AndEveryHalfMinuteKeepingTheSortAndTheSelection)
{
    const int port = pg::sharedPort();
    ASSERT_GT(port, 0);
    const QString database = pg::createDatabase(port, QStringLiteral("refresh"));
    startWith(pg::url(port, database));
    ResultsServer server(parseServerAddress(pg::url(port, database)));
    const auto send = [&](const char* surname, const char* chosen) {
        sendQuiz(server, surname, "room-1", "capitals.txt", "h1",
            { { 1, "Capital of France?", chosen, "Paris", 2 }, { 2, "Capital of Italy?", "Rome", "Rome", 3 } });
    };
    send("Baker", "Paris");
    send("Clark", "Nice");

    ResultsWindow results(nullptr, serverUrl());
    results.setLogFile(pathOf(QStringLiteral("trivolo.log")));
    results.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&results));
    QuestionsView* view = results.questionsView();
    const auto settled = [&] { return QTest::qWaitFor([&] { return !results.isReading() && !view->isReading(); }); };
    auto* source = results.findChild<QComboBox*>(QStringLiteral("Results_Source_Box"));
    auto* table = results.findChild<QTableView*>(QStringLiteral("Results_Table"));
    auto* timer = results.findChild<QTimer*>(QStringLiteral("Results_Server_Refresh_Timer"));
    ASSERT_TRUE(source && table && timer);
    EXPECT_FALSE(timer->isActive()) << "the log tells of its own changes";
    source->setCurrentIndex(1);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 30000);
    ASSERT_EQ(table->model()->rowCount(), 2);

    // Surnames from Z to A, Baker selected; the questions by facility,
    // question 1 selected.
    table->sortByColumn(0, Qt::DescendingOrder);
    table->selectRow(1);
    ASSERT_EQ(table->model()->index(1, 0).data().toString(), QStringLiteral("Baker"));
    view->table()->sortByColumn(QuestionFacilityColumn, Qt::AscendingOrder);
    view->table()->selectRow(0);
    ASSERT_EQ(view->table()->model()->index(0, QuestionNumberColumn).data().toString(), QStringLiteral("1"));
    const auto selectedSurnames = [&] {
        QStringList names;
        for (const QModelIndex& index : table->selectionModel()->selectedRows())
            names << index.data().toString();
        return names;
    };

    // A quiz of another room comes in while the window is open: F5.
    send("Adams", "Lyon");
    QTest::keyClick(&results, Qt::Key_F5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->model()->rowCount() == 3 && !view->isReading(); }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(table->model()->index(0, 0).data().toString(), QStringLiteral("Clark"));
    EXPECT_EQ(table->model()->index(2, 0).data().toString(), QStringLiteral("Adams"));
    EXPECT_EQ(table->horizontalHeader()->sortIndicatorSection(), 0);
    EXPECT_EQ(table->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(selectedSurnames(), QStringList { QStringLiteral("Baker") });
    EXPECT_EQ(table->model()->index(table->currentIndex().row(), 0).data().toString(), QStringLiteral("Baker"));
    EXPECT_EQ(view->statistics().quizzes, 3);
    const QModelIndexList questions = view->table()->selectionModel()->selectedRows(QuestionNumberColumn);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0].data().toString(), QStringLiteral("1"));
    EXPECT_EQ(view->table()->horizontalHeader()->sortIndicatorSection(), QuestionFacilityColumn);

    // And by itself, when the half minute is up (made short here).
    send("Davis", "Paris");
    timer->setInterval(50);
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->model()->rowCount() == 4; }, 10000));
    ASSERT_TRUE(settled());
    EXPECT_EQ(view->statistics().quizzes, 4);
    EXPECT_EQ(selectedSurnames(), QStringList { QStringLiteral("Baker") });

    // The Refresh button's access key, unique in the window.
    timer->stop();
    auto* refresh = results.findChild<QToolButton*>(QStringLiteral("Results_Refresh_Button"));
    ASSERT_TRUE(refresh);
    EXPECT_EQ(refresh->text(), QStringLiteral("Refre&sh"));
    send("Evans", "Paris");
    QTest::keyClick(&results, Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->model()->rowCount() == 5; }, 10000));
    ASSERT_TRUE(settled());

    source->setCurrentIndex(0);
    EXPECT_FALSE(timer->isActive());
    ASSERT_TRUE(settled());
}

namespace {

// A results window reading both its pages from the server the
// administrator's file names.
ResultsWindow* windowReadingTheServer(const QString& logFile, const QString& serverUrl)
{
    auto* results = new ResultsWindow(nullptr, serverUrl);
    results->setLogFile(logFile);
    results->show();
    auto* source = results->findChild<QComboBox*>(QStringLiteral("Results_Source_Box"));
    if (source)
        source->setCurrentIndex(1);
    // The first readings, of the log and the answers file, are over; both
    // pages' readings of the server are inside the connection's wait (5 s).
    QTest::qWait(300);
    return results;
}

} // namespace

TEST_F(ResultsServerWindowTest, ClosingTheWindowWhileBothPagesWaitOnASilentServerTakesAboutASecond)
{
    auto silent = std::make_unique<SilentServer>();
    ASSERT_GT(silent->port(), 0);
    startWith(silent->url());
    ResultsWindow* results = windowReadingTheServer(pathOf(QStringLiteral("trivolo.log")), serverUrl());
    ASSERT_TRUE(results->isReading());
    ASSERT_TRUE(results->questionsView()->isReading());
    const int before = GivenUpThreads::count();
    QElapsedTimer closing;
    closing.start();
    delete results;
    const qint64 took = closing.elapsed();
    std::printf("[ figure ] closing the results window with both readings blocked on a silent server: %lld ms "
                "(waits at most %d ms)\n",
        static_cast<long long>(took), GivenUpThreads::kLeaveWaitMilliseconds);
    EXPECT_LT(took, 2000) << "the closing waited for the network";
    EXPECT_EQ(GivenUpThreads::count(), before + 2);

    // They end on their own (here sooner, the silent server going away).
    silent.reset();
    EXPECT_TRUE(QTest::qWaitFor([] { return GivenUpThreads::count() == 0; }, 15000));
}

TEST_F(ResultsServerWindowTest, TheProgramsExitWithAReadingStillBlockedEndsAtOnceAndCleanly)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SilentServer silent;
    ASSERT_GT(silent.port(), 0);
    startWith(silent.url());
    const QString logFile = pathOf(QStringLiteral("trivolo.log"));
    const QString url = serverUrl();
    EXPECT_EXIT(
        {
            delete windowReadingTheServer(logFile, url);
            if (GivenUpThreads::count() != 2)
                std::_Exit(3);
            // The exit comes while both readings still wait on the server.
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(ResultsServerWindowTest, WithoutAServerTheResultsWindowHasNoneOfItsControls)
{
    // startWith() is not called and the fixture's SetUp() is empty, so this test names no server
    // and the window is built on its own.
    ResultsWindow results;
    EXPECT_FALSE(results.findChild<QComboBox*>(QStringLiteral("Results_Source_Box")));
    EXPECT_FALSE(results.findChild<QLineEdit*>(QStringLiteral("Results_Machine_Edit")));
}

TEST_F(ResultsServerWindowTest, AServerAwayIsToldToTheTeacherOnTheMenuBarAndTheQuizGoesAtARetryOnceTheServerIsBack)
{
    pg::PrivateCluster cluster(QStringLiteral("retry"));
    ASSERT_TRUE(cluster.start());
    const QString database = pg::createDatabase(cluster.port(), QStringLiteral("retry"));
    ASSERT_TRUE(cluster.stop());
    ResultsServerLink::setFirstRetryDelayForTesting(300);
    startWith(pg::url(cluster.port(), database));
    ResultsServerLink::setFirstRetryDelayForTesting(0);
    runQuiz();
    ASSERT_EQ(boxes.size(), 1u) << "the candidate sees the verdict, nothing else";
    waitForServer();
    QLabel* status = link()->statusLabel();
    ASSERT_TRUE(status);
    EXPECT_EQ(mainForm->menuBar()->cornerWidget(Qt::TopRightCorner), status);
    EXPECT_FALSE(status->isHidden());
    EXPECT_EQ(status->text(), QStringLiteral("1 quiz waiting for the server"));
    EXPECT_TRUE(status->toolTip().contains(QStringLiteral("Cannot reach the results server")))
        << qPrintable(status->toolTip());
    EXPECT_TRUE(link()->retryTimer()->isActive());
    // No quiz ends meanwhile, and the tries go on, each later than the last.
    EXPECT_TRUE(QTest::qWaitFor([&] { return link()->retryPolicy().delay() >= 1200; }, 15000))
        << link()->retryPolicy().delay();
    EXPECT_EQ(uplink()->waitingCount(), 1);

    ASSERT_TRUE(cluster.start());
    EXPECT_TRUE(QTest::qWaitFor([&] { return uplink()->waitingCount() == 0 && !uplink()->busy(); }, 20000));
    EXPECT_EQ(pg::value(cluster.port(), database, QStringLiteral("SELECT count(*) FROM results")), QStringLiteral("1"));
    EXPECT_TRUE(status->isHidden());
    EXPECT_FALSE(link()->retryTimer()->isActive()) << "nothing waits";
    QSqlDatabase::removeDatabase(pg::connect(cluster.port(), database).connectionName());
}

TEST_F(ResultsServerWindowTest, TheResultsWindowNeverShowsTheLogsRowsUnderTheServersName)
{
    startWith(QStringLiteral("postgresql://127.0.0.1:1/trivolo?user=room"));
    runQuiz();
    waitForServer();
    ResultsWindow results(nullptr, serverUrl());
    QSignalSpy shown(&results, &ResultsWindow::contentShown);
    results.setLogFile(pathOf(QStringLiteral("trivolo.log")));
    ASSERT_TRUE(shown.wait(10000));
    auto* source = results.findChild<QComboBox*>(QStringLiteral("Results_Source_Box"));
    auto* table = results.findChild<QTableView*>(QStringLiteral("Results_Table"));
    auto* heading = results.findChild<QLabel*>(QStringLiteral("Results_File_Label"));
    auto* statusLine = results.findChild<QLabel*>(QStringLiteral("Results_Status_Label"));
    ASSERT_TRUE(source && table && heading && statusLine);
    ASSERT_EQ(table->model()->rowCount(), 1);
    QuestionsView* view = results.questionsView();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isReading(); }));
    ASSERT_EQ(view->bankBox()->count(), 1) << "the answers file's bank";

    source->setCurrentIndex(1);
    EXPECT_EQ(view->bankBox()->count(), 0) << "the answers file's bank while the server is read";
    EXPECT_EQ(heading->text(), QStringLiteral("Results server: 127.0.0.1:1/trivolo"));
    EXPECT_EQ(table->model()->rowCount(), 0) << "the log's rows while the server is read";
    ASSERT_TRUE(shown.wait(10000));
    EXPECT_EQ(table->model()->rowCount(), 0) << "the log's rows when the server cannot be read";
    EXPECT_TRUE(statusLine->text().startsWith(QStringLiteral("The results server could not be read: ")))
        << qPrintable(statusLine->text());
    const QString printed = results.report().html();
    EXPECT_FALSE(printed.contains(QStringLiteral("Hopper"))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("Results server: 127.0.0.1:1/trivolo"))) << qPrintable(printed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isReading(); }));
    EXPECT_EQ(view->bankBox()->count(), 0) << "the answers file's bank when the server cannot be read";
    EXPECT_EQ(view->table()->model()->rowCount(), 0);

    // Back to the log: its rows, under its own name.
    source->setCurrentIndex(0);
    ASSERT_TRUE(shown.wait(10000));
    EXPECT_EQ(table->model()->rowCount(), 1);
    EXPECT_TRUE(results.report().html().contains(QStringLiteral("Hopper")));
}

TEST_F(ResultsServerWindowTest, TheServersLastRowsStayMarkedWithWhenTheyWereReadWhenALaterReadingFails)
{
    pg::PrivateCluster cluster(QStringLiteral("stale"));
    ASSERT_TRUE(cluster.start());
    const QString database = pg::createDatabase(cluster.port(), QStringLiteral("stale"));
    {
        ResultsServer server(parseServerAddress(pg::url(cluster.port(), database)));
        sendQuiz(
            server, "Earlier", "room-1", "capitals.txt", "h1", { { 1, "Capital of France?", "Paris", "Paris", 2 } });
    }
    startWith(pg::url(cluster.port(), database));
    ResultsWindow results(nullptr, serverUrl());
    QSignalSpy shown(&results, &ResultsWindow::contentShown);
    results.setLogFile(pathOf(QStringLiteral("trivolo.log")));
    ASSERT_TRUE(shown.wait(10000));
    auto* source = results.findChild<QComboBox*>(QStringLiteral("Results_Source_Box"));
    auto* table = results.findChild<QTableView*>(QStringLiteral("Results_Table"));
    auto* statusLine = results.findChild<QLabel*>(QStringLiteral("Results_Status_Label"));
    ASSERT_TRUE(source && table && statusLine);
    source->setCurrentIndex(1);
    ASSERT_TRUE(shown.wait(10000));
    ASSERT_EQ(table->model()->rowCount(), 1);

    ASSERT_TRUE(cluster.stop());
    results.reload();
    ASSERT_TRUE(shown.wait(10000));
    EXPECT_EQ(table->model()->rowCount(), 1);
    EXPECT_TRUE(statusLine->text().contains(QStringLiteral("The rows shown are those it gave at ")))
        << qPrintable(statusLine->text());
    const QString printed = results.report().html();
    EXPECT_TRUE(printed.contains(QStringLiteral(", as read at "))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("Earlier")));
}

TEST_F(ResultsServerWindowTest, APasswordInTheAddressIsNeverShown)
{
    startWith(QStringLiteral("postgresql://room:s3cret@127.0.0.1:1/trivolo?user=room"));
    runQuiz();
    waitForServer();
    QLabel* status = link()->statusLabel();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->text(), QStringLiteral("1 quiz waiting for the server"));
    EXPECT_TRUE(status->toolTip().contains(QStringLiteral("holds a password"))) << qPrintable(status->toolTip());
    aboutBox->show();

    ResultsWindow results(nullptr, serverUrl());
    QSignalSpy shown(&results, &ResultsWindow::contentShown);
    results.setLogFile(pathOf(QStringLiteral("trivolo.log")));
    ASSERT_TRUE(shown.wait(10000));
    results.findChild<QComboBox*>(QStringLiteral("Results_Source_Box"))->setCurrentIndex(1);
    ASSERT_TRUE(shown.wait(10000));
    EXPECT_EQ(results.findChild<QLabel*>(QStringLiteral("Results_File_Label"))->text(),
        QStringLiteral("Results server: postgresql://room@127.0.0.1:1/trivolo?user=room"));
    QStringList seen { status->text(), status->toolTip(), results.report().html(), uplink()->problem(),
        aboutBox->Server_Waiting_Label->toolTip() };
    for (const QLabel* label : results.findChildren<QLabel*>())
        seen << label->text() << label->toolTip();
    for (const QString& text : seen)
        EXPECT_FALSE(text.contains(QStringLiteral("s3cret"))) << qPrintable(text);
}

} // namespace
