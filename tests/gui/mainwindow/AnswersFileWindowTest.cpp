#include "mainwindow/TMainForm1.h"
#include "support/QuizWindowFixture.h"

#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A quiz through the main window adds its records to the answers file beside
// the log once the verdict is on show.
class AnswersFileWindowTest : public QuizWindowFixture {
protected:
    void SetUp() override
    {
        QuizWindowFixture::SetUp();
        // The test delivers the countdown's ticks itself.
        controls().Question_Timer->setInterval(3600 * 1000);
        settings->setNumberToAsk(4);
    }
};

TEST_F(AnswersFileWindowTest, AWholeQuizWithATimeOutAndNoAnswerIsRecordedBesideTheLog)
{
    writeBank("Q::Right?\nA::yes::no\nQ::Wrong?\nA::yes::no\nQ::Passed?\nA::yes::no\nQ::Timed?\nA::yes::no\nT::1\n");
    scriptDraws({ 0, 0, 0, 0, 0, 0, 0, 0 });
    startQuiz();
    next();
    choose("yes");
    next();
    choose("no");
    next();
    next(); // no choice
    mainForm->Question_TimerTimer(); // the last one's second runs out
    EXPECT_EQ(logContents().count("\r\n"), 1);

    QFile file(pathOf("trivolo-answers.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> records = file.readAll().split('\n');
    ASSERT_EQ(records.size(), 6) << "the header, four records and the end";
    const char* expected[] = { ",1,Right?,yes,right,yes,1,1,", ",2,Wrong?,no,wrong,yes,0,1,",
        ",3,Passed?,,no answer,yes,0,1,", ",4,Timed?,,time ran out,yes,0,1," };
    for (int i = 0; i < 4; ++i) {
        const QByteArray& record = records[i + 1];
        EXPECT_TRUE(record.startsWith("20")) << record.toStdString();
        EXPECT_TRUE(record.contains(",Smith,Anna,quizqst.txt,")) << record.toStdString();
        EXPECT_TRUE(record.contains(expected[i])) << record.toStdString();
        // No picture; the log line's date and start in the window's
        // regional forms (C).
        EXPECT_TRUE(record.contains(",finished,,")) << "no picture" << record.toStdString();
        EXPECT_TRUE(record.endsWith(" am\r") || record.endsWith(" pm\r")) << record.toStdString();
    }
}

} // namespace
