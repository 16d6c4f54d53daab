#include "dialogs/TSettings_Form.h"
#include "quiz/QuizClock.h"
#include "support/QuizWindowFixture.h"
#include "widgets/TMemo.h"

#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// These run with a German system locale (see tests/CMakeLists.txt): the
// window side writes the log in the user's regional forms.
class ResultsLogWindowTest : public QuizWindowFixture {
protected:
    class FixedClock : public QuizClock {
    public:
        QDateTime now() const override { return current; }
        // Time goes on as the wall clock does, unless a test sets the two apart.
        qint64 steadyMilliseconds() const override { return current.toMSecsSinceEpoch() + steadyOffset; }
        QDateTime current;
        qint64 steadyOffset = 0;
    };

    void SetUp() override
    {
        QuizWindowFixture::SetUp();
        // Handed over by address, so a test moves the quiz's time just by assigning clock.current.
        setQuizClock(&clock);
        clock.current = QDateTime(QDate(2024, 3, 14), QTime(10, 0, 0));
        writeBank("Q::Right?\nA::yes::no\n");
        settings->setNumberToAsk(1);
        // The right answer on the first choice.
        scriptDraws({});
    }

    // The start time holds until an answer is chosen; the end time is set before the last next(),
    // which closes the one-question quiz and writes the log.
    void playOneQuestion(const QString& answer, const QDateTime& start, const QDateTime& end)
    {
        clock.current = start;
        startQuiz();
        next();
        choose(answer);
        clock.current = end;
        next();
    }

    FixedClock clock;
};

TEST_F(ResultsLogWindowTest, LinesInTheUsersFormsAcrossMidnight)
{
    ASSERT_EQ(QLocale::system().name(), "de_DE");
    playOneQuestion(
        "yes", QDateTime(QDate(2024, 3, 14), QTime(23, 59, 50)), QDateTime(QDate(2024, 3, 15), QTime(0, 0, 20)));
    playOneQuestion(
        "no", QDateTime(QDate(2024, 3, 15), QTime(0, 0, 20)), QDateTime(QDate(2024, 3, 15), QTime(0, 1, 2, 450)));
    // The date is that of the end, the 15th, though the first quiz began on the 14th. Its 30 s are
    // quoted because the German decimal mark is a comma. The second lasts 42.45 s, rounded to
    // 42,5, while its end time drops the 450 ms.
    EXPECT_EQ(logContents(),
        "Smith,Anna,15.03.24,23:59:50,00:00:20,\"30,0\",100%\r\n"
        "Smith,Anna,15.03.24,00:00:20,00:01:02,\"42,5\",0%\r\n");
}

TEST_F(ResultsLogWindowTest, AnEmptyLogNameTurnsLoggingOff)
{
    settings->setResultsLogFile("");
    playOneQuestion("yes", clock.current, clock.current.addSecs(5));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, ShownMessageBox::Information);
    // QDir::Hidden makes a log with a leading dot count too.
    EXPECT_TRUE(QDir(folder->path()).entryList({ "*.log" }, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(ResultsLogWindowTest, AHiddenLogKeepsItsLines)
{
    settings->setResultsLogFile(".results.log");
    writeFile(".results.log", "earlier line\r\n");
    playOneQuestion("yes", clock.current, clock.current.addSecs(5));
    EXPECT_TRUE(logContents(".results.log").startsWith("earlier line\r\nSmith,Anna,"));
}

TEST_F(ResultsLogWindowTest, AnUnwritableLogAbandonsTheEndOfTheQuiz)
{
    playOneQuestion("yes", clock.current, clock.current.addSecs(5));
    const QByteArray earlier = logContents();
    ASSERT_EQ(earlier.count('\n'), 1);

    // The answers file beside the log fails alike in the second case, and
    // is told once with it; in the first it is off (it would go into /dev).
    const struct {
        QString log;
        QString report;
        bool answersFile;
    } cases[] = {
        { "/dev/full", "Disk full.", false },
        { pathOf("quizqst.txt") + "/results.log", "Invalid filename.", true },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.log.toStdString());
        settings->setResultsLogFile(row.log);
        settings->setAnswersFile(row.answersFile);
        boxes.clear();
        playOneQuestion("yes", clock.current, clock.current.addSecs(5));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, ShownMessageBox::Report);
        EXPECT_EQ(boxes[0].text, row.report);
        // A new quiz can start, but the rest of the end did not happen.
        EXPECT_TRUE(controls().Start_Quiz_Button->isEnabled());
        EXPECT_FALSE(controls().Next_Question_Button->isEnabled());
        EXPECT_TRUE(controls().Name_Entry_Panel->isHidden());
        EXPECT_FALSE(controls().Answer_RadioGroup->isHidden());
        EXPECT_TRUE(controls().RadioButton1->isChecked());
        EXPECT_EQ(controls().Question_Memo->line(1), "The Quiz is now over - and you got a perfect score !");
    }
    EXPECT_EQ(logContents(), earlier);
}

} // namespace
