/*
 * Opens the results window on a small log with a fixture of recorded answers, and checks what it
 * shows, exports and saves. The fixture class writes both files, opens the window through the main
 * window's menu action and waits until reading is over, so a test body starts with loaded data and
 * the questions page in front. Output is judged by reading it back: the CSV as bytes, the PDFs
 * through the poppler command-line tools. The name of an output file is handed over through a
 * static setter before the save is started, and cleared again after the test.
 */
#include "results/QuestionsView.h"

#include "mainwindow/TMainForm1.h"
#include "quiz/QuizReview.h"
#include "results/QuestionStatisticsModel.h"
#include "results/ResultsWindow.h"
#include "results/ReviewWindow.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

// A file that cannot be opened gives an empty array and no failure here; the test then fails at
// its first expectation about the data.
QByteArray fixture(const char* name)
{
    QFile file(QString::fromUtf8(TRIVOLO_TEST_DATA "/results/") + QString::fromUtf8(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text of a PDF as pdftotext reads it, and its page size as pdfinfo says.
QString pdfText(const QString& pdf)
{
    QProcess process;
    // The final "-" sends the text to standard output, where it is read below; -layout keeps the
    // columns of the page side by side, so a table row stays on one line.
    process.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfPageSize(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), { pdf });
    EXPECT_TRUE(process.waitForFinished(30000));
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n')) {
        // "Page size:" is 10 characters long, so mid(10) leaves what follows the colon. Without
        // such a line the result is a null string, which fails the callers' contains().
        if (line.startsWith(QStringLiteral("Page size:")))
            return line.mid(10).trimmed();
    }
    return {};
}

// The results window on a log and the answers file beside it, as File >
// Results opens it.
class QuestionsViewTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        writeFile("trivolo.log",
            "Adams,Kim,12/24/26,9:00:00 AM,9:01:00 AM,60.0,100%\r\n"
            "Baker,Kim,12/24/26,9:00:00 AM,9:01:30 AM,90.0,66%\r\n"
            "Clark,Kim,12/24/26,9:00:00 AM,9:02:00 AM,120.0,33%\r\n"
            "Davis,Kim,12/24/26,9:00:00 AM,9:02:30 AM,150.0,33%\r\n");
        writeFile("trivolo-answers.csv", fixture("answers-fixture.csv"));
        // The settings are given the log's name alone; the answers file has to be found beside it
        // under the name written above. Both files exist before the window is opened, as reading
        // starts from there.
        settings->setResultsLogFile("trivolo.log");
        showMainWindow();
        controls().Results_Option->trigger();
        window = mainForm->findChild<ResultsWindow*>("ResultsWindow");
        // A fatal failure in SetUp keeps the test body from running, so the tests use window and
        // view without checking them.
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        view = window->questionsView();
        QElapsedTimer waited;
        waited.start();
        // The log and the answers are read separately, so both must be done. qWait keeps the event
        // loop running meanwhile; after 10 s the wait ends without a failure of its own and the
        // test's expectations tell.
        while ((window->isReading() || view->isReading()) && waited.elapsed() < 10000)
            QTest::qWait(5);
        window->pages()->setCurrentWidget(view);
    }

    void TearDown() override
    {
        // These names are static and outlive the windows: one left unused by a test that stopped
        // early would otherwise reach the next test in the same process.
        QuestionsView::setNextExportFileName(std::nullopt);
        ResultsWindow::setNextPdfFileName(std::nullopt);
        ReviewWindow::setNextPdfFileName(std::nullopt);
        MainWindowFixture::TearDown();
    }

    // Reads through the model the table shows, so row is the place on view after sorting and
    // filtering, not the question's number.
    QString cell(int row, int column) const { return view->table()->model()->index(row, column).data().toString(); }
    int rows() const { return view->table()->model()->rowCount(); }

    // Both belong to the main window's widget tree, which deletes them; they are set in SetUp and
    // must not be used once the base class has torn down.
    ResultsWindow* window = nullptr;
    QuestionsView* view = nullptr;
};

TEST_F(QuestionsViewTest, ABanksQuestionsSortFilterExportAndTheOneTheRoomGotWrongStandsOut)
{
    // The bank with the most quizzes comes first on view.
    ASSERT_EQ(view->bankBox()->count(), 2);
    EXPECT_EQ(view->bankTitle(), QStringLiteral("capitals.txt (h1)"));
    EXPECT_EQ(view->summaryText(),
        QStringLiteral("4 finished quizzes, 3 questions. 1 left unfinished, not counted. "
                       "0 questions most of the room got wrong are marked."));
    ASSERT_EQ(rows(), 3);
    EXPECT_EQ(cell(1, QuestionTextColumn), QStringLiteral("Capital of Italy?"));
    EXPECT_EQ(cell(1, QuestionFacilityColumn), QStringLiteral("50 %"));
    EXPECT_EQ(cell(1, QuestionDiscriminationColumn), QStringLiteral("0.58"));

    // By discrimination, the lowest first: question 3, then 1, then 2.
    view->table()->sortByColumn(QuestionDiscriminationColumn, Qt::AscendingOrder);
    EXPECT_EQ(cell(0, QuestionNumberColumn), QStringLiteral("3"));
    EXPECT_EQ(cell(2, QuestionNumberColumn), QStringLiteral("2"));
    // Typed as keys, as a user would. The lower-case word finds "Capital of Spain?", so the filter
    // ignores case; the summary keeps the total of 3 and adds how many are shown.
    QTest::keyClicks(view->filterEdit(), QStringLiteral("spain"));
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(cell(0, QuestionWrongColumn), QStringLiteral("Seville (2×)"));
    EXPECT_TRUE(view->summaryText().startsWith(QStringLiteral("4 finished quizzes, 3 questions (1 shown). ")))
        << view->summaryText().toStdString();

    QuestionsView::setNextExportFileName(pathOf("questions.csv"));
    view->exportQuestions();
    QFile exported(pathOf("questions.csv"));
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_EQ(exported.readAll().split('\n').value(1),
        "3,Capital of Spain?,4,2,0.500,-0.302,7.0,Seville,2,better candidates got it wrong more\r");

    // The other bank's one question, which everybody got wrong, is marked.
    view->filterEdit()->clear();
    // Banks count from 0, so 1 is the second in the box. The filter is emptied first, or "spain"
    // could still hide this bank's question.
    view->setBank(1);
    ASSERT_EQ(rows(), 1);
    EXPECT_TRUE(
        view->summaryText().endsWith(QStringLiteral(", 1 question. 1 question most of the room got wrong is marked.")))
        << view->summaryText().toStdString();
    const QModelIndex first = view->table()->model()->index(0, QuestionTextColumn);
    EXPECT_TRUE(first.data(QuestionStatisticsModel::StandsOutRole).toBool());
    // Checks that some background is given, not which colour, so the colour can change without
    // touching this test.
    EXPECT_TRUE(first.data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(cell(0, QuestionNoteColumn), QStringLiteral("most got it wrong"));
}

TEST_F(QuestionsViewTest, PdfsOfTheResultsAndTheQuestionsReadBackWithTheNamesAndFigures)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed (tools/setup installs poppler-utils)";
    // The results, on Letter (the paper of the regional settings these run
    // under).
    window->pages()->setCurrentIndex(0);
    ResultsWindow::setNextPdfFileName(pathOf("results.pdf"));
    // Saves the page in front, here the results, under the name set just before; the same click
    // further down saves the questions because their page is then current.
    window->Pdf_ButtonClick();
    const QString results = pdfText(pathOf("results.pdf"));
    // The figures follow from the four scores in SetUp: (100 + 66 + 33 + 33) / 4 = 58.0, the
    // median is (66 + 33) / 2 = 49.5, and one quiz of four at 100 % makes 25.0 %.
    for (const char* text : { "Results", "Adams", "Baker", "Clark", "Davis", "Quizzes: 4", "Mean: 58.0 %",
             "Median: 49.5 %", "100 %: 25.0 %", "150.0", "33%" })
        EXPECT_TRUE(results.contains(QString::fromUtf8(text))) << text << "\n" << results.toStdString();
    EXPECT_TRUE(pdfPageSize(pathOf("results.pdf")).contains(QStringLiteral("letter")));

    // The questions of the bank on view, on A4.
    window->findChild<QComboBox*>("Results_Paper_Box")->setCurrentIndex(0);
    window->pages()->setCurrentWidget(view);
    ResultsWindow::setNextPdfFileName(pathOf("questions.pdf"));
    window->Pdf_ButtonClick();
    const QString questions = pdfText(pathOf("questions.pdf"));
    for (const char* text :
        { "Questions", "capitals.txt", "Capital of Italy?", "0.58", "-0.30", "75 %", "Seville (2×)" })
        EXPECT_TRUE(questions.contains(QString::fromUtf8(text))) << text << "\n" << questions.toStdString();
    EXPECT_TRUE(pdfPageSize(pathOf("questions.pdf")).contains(QStringLiteral("A4")));
}

TEST_F(QuestionsViewTest, ACandidatesReviewSavesAsAPdf)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed (tools/setup installs poppler-utils)";
    AskedQuestion asked;
    asked.questionText = QStringLiteral("Capital of Peru?");
    asked.choices = { QStringLiteral("Cusco"), QStringLiteral("Lima") };
    // Places count from 1: right is 2, Lima, and chosen is 1, Cusco. The answer is therefore wrong
    // and the score 0 of the 1 point possible.
    asked.rightPlace = 2;
    asked.chosenPlace = 1;
    asked.scored = true;
    asked.pointsPossible = 1;
    asked.milliseconds = 4200;
    QuizCounters counters;
    counters.Max_Score = 1;
    ReviewWindow review;
    // The C locale fixes the decimal point, so 4200 ms reads "4.2" whatever the machine's regional
    // settings.
    review.setReview(reviewOf({ asked }, counters, QLocale::c()));
    review.setCandidate(QStringLiteral("Smith"), QStringLiteral("Anna"));
    ReviewWindow::setNextPdfFileName(pathOf("review.pdf"));
    review.savePdf();
    const QString text = pdfText(pathOf("review.pdf"));
    for (const char* part :
        { "Smith, Anna", "Capital of Peru?", "Cusco", "Lima", "0 of 1", "4.2", "Score: 0 of 1 points, 0%" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
}

} // namespace

namespace {

TEST_F(QuestionsViewTest, TheQuizOfARowOfTheLogIsReviewedFromTheAnswersFileAndSavesAsAPdf)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed (tools/setup installs poppler-utils)";
    window->pages()->setCurrentIndex(0);
    auto* table = window->findChild<QTableView*>("Results_Table");
    // The review is of the current row, so it is chosen before the click. Rows count from 0 in the
    // log's order: Adams, Baker, Clark.
    table->setCurrentIndex(table->model()->index(2, 0)); // Clark, who answered 3, 1, 2
    window->Review_ButtonClick();
    ReviewWindow* review = window->reviewWindow();
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(boxes.empty());
    // One right of three is the 33% that the log holds for Clark, so the answers file and the log
    // agree.
    EXPECT_EQ(review->foot()->text(), QStringLiteral("Score: 1 of 3 points, 33%"));
    ReviewWindow::setNextPdfFileName(pathOf("clark.pdf"));
    review->savePdf();
    const QString text = pdfText(pathOf("clark.pdf"));
    // Finding Spain here also matters for the order check below: a missing text has index -1,
    // which would pass as coming before France.
    for (const char* part : { "Clark, Kim", "Capital of Spain?", "Seville", "Madrid", "Capital of Italy?", "Lyon",
             "Score: 1 of 3 points, 33%" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    // The order asked: Spain first.
    EXPECT_LT(text.indexOf(QStringLiteral("Spain")), text.indexOf(QStringLiteral("France")));
}

} // namespace
