#include "results/QuestionStatistics.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Four finished quizzes of three questions (right r, wrong w, none -):
//   Adams r r r, Baker r r w, Clark r w w, Davis w - r
// an unfinished one, left out, and a second bank whose one question both
// candidates got wrong. Each question's score against the share of the rest
// of its quiz gives, worked by hand:
//   1: x 1 1 1 0, rest 1 .5 0 .5   facility .75, r = 0
//   2: x 1 1 0 0, rest 1 .5 .5 .5  facility .5,  r = 1/sqrt(3)
//   3: x 1 0 0 1, rest 1 1 .5 0    facility .5,  r = -1/sqrt(11)
AnswersTable fixture()
{
    QFile file(QStringLiteral(TRIVOLO_TEST_DATA "/results/answers-fixture.csv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return AnswersTable::parse(file.readAll());
}

TEST(QuestionStatisticsTest, FacilityDiscriminationSecondsAndTheCommonWrongAnswerOfAFixture)
{
    const AnswersTable table = fixture();
    EXPECT_TRUE(table.unreadableRecords().empty());
    ASSERT_EQ(table.banks().size(), 2u);
    EXPECT_EQ(table.banks()[0].file, QStringLiteral("capitals.txt"));
    EXPECT_EQ(table.banks()[0].quizzes, 4);
    EXPECT_EQ(table.banks()[0].unfinishedQuizzes, 1);

    const BankQuestionStatistics statistics = questionStatistics(table, 0);
    EXPECT_EQ(statistics.quizzes, 4);
    struct Expected {
        const char* text;
        int asked;
        double facility;
        double discrimination;
        double seconds;
        const char* wrong;
        int wrongCount;
    };
    const Expected expected[] = {
        { "Capital of France?", 4, 0.75, 0.0, 5.0, "Nice", 1 },
        { "Capital of Italy?", 4, 0.5, 1.0 / std::sqrt(3.0), 6.0, "Lyon", 1 },
        { "Capital of Spain?", 4, 0.5, -1.0 / std::sqrt(11.0), 7.0, "Seville", 2 },
    };
    ASSERT_EQ(statistics.questions.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const QuestionFigures& figures = statistics.questions[i];
        SCOPED_TRACE(figures.number);
        EXPECT_EQ(figures.number, int(i) + 1);
        EXPECT_EQ(figures.text, QString::fromUtf8(expected[i].text));
        EXPECT_EQ(figures.asked, expected[i].asked);
        EXPECT_DOUBLE_EQ(figures.facility, expected[i].facility);
        EXPECT_NEAR(figures.discrimination, expected[i].discrimination, 1e-12);
        EXPECT_DOUBLE_EQ(figures.meanSeconds, expected[i].seconds);
        EXPECT_EQ(figures.commonWrong, QString::fromUtf8(expected[i].wrong));
        EXPECT_EQ(figures.commonWrongCount, expected[i].wrongCount);
        EXPECT_FALSE(figures.mostGotItWrong());
    }
    const QLocale c = QLocale::c();
    EXPECT_EQ(questionCellText(statistics.questions[1], QuestionFacilityColumn, c), QStringLiteral("50 %"));
    EXPECT_EQ(questionCellText(statistics.questions[1], QuestionDiscriminationColumn, c), QStringLiteral("0.58"));
    EXPECT_EQ(questionCellText(statistics.questions[2], QuestionDiscriminationColumn, c), QStringLiteral("-0.30"));
    EXPECT_EQ(questionCellText(statistics.questions[2], QuestionNoteColumn, c),
        QStringLiteral("better candidates got it wrong more"));
    EXPECT_EQ(questionCellText(statistics.questions[2], QuestionWrongColumn, c), QStringLiteral("Seville (2×)"));
}

TEST(QuestionStatisticsTest, AQuestionTheRoomGotWrongStandsOutAndHasNoDiscrimination)
{
    const BankQuestionStatistics statistics = questionStatistics(fixture(), 1);
    ASSERT_EQ(statistics.questions.size(), 1u);
    const QuestionFigures& figures = statistics.questions[0];
    EXPECT_EQ(figures.facility, 0.0);
    EXPECT_TRUE(figures.mostGotItWrong());
    // One-question quizzes have no rest to correlate with.
    EXPECT_TRUE(std::isnan(figures.discrimination));
    EXPECT_EQ(questionCellText(figures, QuestionDiscriminationColumn, QLocale::c()), QStringLiteral("–"));
    EXPECT_EQ(questionCellText(figures, QuestionNoteColumn, QLocale::c()), QStringLiteral("most got it wrong"));
    EXPECT_EQ(questionStatisticsCsv({ &figures }),
        "Question,Question text,Asked,Right,Facility,Discrimination,Mean seconds,Wrong answer chosen most,"
        "Times chosen,Note\r\n"
        "1,Which is prime?,2,0,0.000,,4.0,4,1,most got it wrong\r\n");
}

namespace {

// Marks every text it is asked for, so that a text shown translated and one
// kept in English for a file tell apart.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return QStringLiteral("[%1] %2").arg(QString::fromUtf8(context), QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }
};

} // namespace

TEST(QuestionStatisticsTest, TheScreenShowsTranslatedTextsWhileTheExportedFileKeepsEnglish)
{
    const BankQuestionStatistics statistics = questionStatistics(fixture(), 1);
    ASSERT_EQ(statistics.questions.size(), 1u);
    const QuestionFigures& figures = statistics.questions[0];
    MarkingTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    const QString note = questionCellText(figures, QuestionNoteColumn, QLocale::c());
    const QString title = questionColumnTitle(QuestionNoteColumn);
    const QByteArray csv = questionStatisticsCsv({ &figures });
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(note, QStringLiteral("[QuestionStatistics] most got it wrong"));
    EXPECT_EQ(title, QStringLiteral("[QuestionStatistics] Note"));
    EXPECT_EQ(csv,
        "Question,Question text,Asked,Right,Facility,Discrimination,Mean seconds,Wrong answer chosen most,"
        "Times chosen,Note\r\n"
        "1,Which is prime?,2,0,0.000,,4.0,4,1,most got it wrong\r\n");
}

TEST(QuestionStatisticsTest, RecordsThatDoNotReadAreListedAndTheRestKept)
{
    QByteArray bytes = answersHeaderLine();
    const QByteArray good
        = "2026-12-24,09:00:00,A,B,b.txt,h,1,\"Q, with \"\"quotes\"\"\",x,wrong,y,0,1,2.5,finished\r\n";
    bytes += good;
    bytes += "2026-12-24,09:00:00,A,B,b.txt,h,1,Q,x,maybe,y,0,1,2.5,finished\r\n"; // no such outcome
    bytes += "2026-12-24,09:00:00,A,B,b.txt,h,1,Q,x,wrong,y\r\n"; // cut short
    bytes += "\r\n";
    bytes += good;
    bytes += "2026-12-24,09:00:00,A,B,b.txt,h,1,\"Q,x,wrong"; // a torn last record
    const AnswersTable table = AnswersTable::parse(bytes);
    EXPECT_EQ(table.rows().size(), 2u);
    EXPECT_EQ(table.unreadableRecords(), (std::vector<int> { 3, 4, 7 }));
    EXPECT_EQ(table.questionText(0, 1), QStringLiteral("Q, with \"quotes\""));
    EXPECT_EQ(table.text(table.rows()[0].wrongChoice), QStringLiteral("x"));
    EXPECT_FLOAT_EQ(table.rows()[0].seconds, 2.5f);

    // A file without the columns reads as nothing, said so.
    EXPECT_EQ(AnswersTable::parse("a,b,c\r\n1,2,3\r\n").unreadableRecords(), std::vector<int> { 1 });
}

} // namespace
