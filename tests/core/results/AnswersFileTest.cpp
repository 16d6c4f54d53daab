/*
 * Runs quizzes from a bank file on disk through the session and the recorder, then reads back the
 * CSV answers file to check what was kept. In the fixture start opens the bank, answer plays one
 * question and record hands the ended session to the recorder, which writes the log line and the
 * answer records. The clock and the draws are fixed, so whole lines can be compared byte for byte.
 * Further tests read the file through its readers, find a quiz from its log line, and let several
 * processes append at once.
 */
#include "results/AnswersFile.h"

#include "bank/BankLoad.h"
#include "quiz/QuizAnswers.h"
#include "quiz/QuizClock.h"
#include "quiz/QuizRandom.h"
#include "quiz/QuizRecorder.h"
#include "quiz/QuizSession.h"
#include "results/AnswersTable.h"
#include "results/ResultDates.h"
#include "results/ResultsLogReader.h"
#include "settings/QuizSettings.h"
#include "util/FileUtils.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Stands still until a test moves it, so the start time and the seconds written to the file are
// exact.
class ManualClock : public QuizClock {
public:
    QDateTime now() const override { return current; }
    // Time goes on as the wall clock does, unless a test sets the two apart.
    qint64 steadyMilliseconds() const override { return current.toMSecsSinceEpoch() + steadyOffset; }
    QDateTime current = QDateTime(QDate(2026, 12, 24), QTime(9, 30, 5));
    qint64 steadyOffset = 0;
};

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The S line comes after the fourth question and makes that one alone worth 3 points. The line
// ends are spelled out because the SHA-256 in the records is taken over these exact bytes.
const QByteArray kBank = "Capitals\r\n"
                         "T::10\r\n"
                         "Q::Capital of France?\r\n"
                         "A::Paris::Lyon::Nice\r\n"
                         "Q::Capital of Italy, the \"eternal city\"?\r\n"
                         "A::Rome::Milan\r\n"
                         "Q::Capital of Spain?\r\n"
                         "A::Madrid::Seville\r\n"
                         "Q::Capital of Peru?\r\n"
                         "A::Lima::Cusco\r\n"
                         "S::3\r\n";

// A quiz of the bank above through the session, as the main window drives it,
// with its answers file beside the log in a folder of its own.
class AnswersFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        bankPath = folder.filePath("capitals.txt");
        QFile bank(bankPath);
        ASSERT_TRUE(bank.open(QIODevice::WriteOnly));
        bank.write(kBank);
        bank.close();
        // The answers file gets no path of its own: its place follows from the log's, trivolo.log
        // giving trivolo-answers.csv in the same folder.
        settings.setResultsLogFile(folder.filePath("trivolo.log"));
        answers = folder.filePath("trivolo-answers.csv");
        // Questions in bank order, the right answer on choice 1.
        random.setScriptForTesting([](int) { return 0; });
    }

    // Stops at the introduction, so the caller must call next(0) before the first answer. Four
    // questions are asked for, which is the whole of kBank.
    void start(const QString& surname = QStringLiteral("Smith"))
    {
        session.begin(surname, QStringLiteral("Anna"), 4);
        session.open(loadBank(bankPath, 10, 1).bank);
    }

    // Shows the next question and waits seconds before the candidate acts.
    void answer(int place, int seconds, bool timeOut = false)
    {
        session.answersShown();
        clock.current = clock.current.addSecs(seconds);
        const QuizSession::NextStep step = timeOut ? session.timeOut(place) : session.next(place);
        if (step.quizOver) {
            session.end();
            session.noteEndTime();
        }
    }

    QTemporaryDir folder;
    QString bankPath;
    QString answers;
    QuizSettings settings;
    ManualClock clock;
    QuizRandom random;
    QuizSession session { clock, random };
    // Follows later changes to the settings object, which a test relies on when it turns the
    // answers file off after this is built. The C locale fixes the form of the log's date, such as
    // 12/24/26.
    QuizRecorder recorder { settings, {}, QLocale::c() };

    // The quiz just ended, kept as the main window keeps it.
    void record()
    {
        // The two failures are reported apart. Not writing because a setting says so counts as
        // neither.
        const QuizRecorder::Outcome kept = recorder.record(session);
        EXPECT_FALSE(kept.logFailure);
        EXPECT_FALSE(kept.answersFailure);
    }
};

TEST_F(AnswersFileTest, AWholeQuizGivesOneRecordPerQuestionWithItsOutcome)
{
    start();
    session.next(0); // the introduction's button
    answer(1, 3); // right
    answer(2, 4); // wrong
    answer(0, 2); // passed on without a choice
    answer(0, 10, true); // the countdown ran out
    record();

    // Taken over the file's raw bytes, so the same questions saved with other line ends would have
    // another hash.
    const QByteArray hash = QCryptographicHash::hash(kBank, QCryptographicHash::Sha256).toHex();
    // The same for all four records: it holds the quiz's start, not the time of the question,
    // though the clock moves 19 seconds in between.
    const QByteArray lead = "2026-12-24,09:30:05,Smith,Anna,capitals.txt," + hash + ",";
    // A comma or quotation mark in a text puts the cell in quotes, with the inner marks doubled,
    // as in the second question. The last two columns repeat the date and start in the form the
    // log line has them.
    EXPECT_EQ(readAll(answers),
        "Date,Start,Surname,First name,Bank,Bank SHA-256,Question,Question text,Answer chosen,Outcome,"
        "Right answer,Points,Possible,Seconds,Status,Picture,Log date,Log start\r\n"
            + lead + "1,Capital of France?,Paris,right,Paris,1,1,3.0,finished,,12/24/26,9:30:05 am\r\n" + lead
            + "2,\"Capital of Italy, the \"\"eternal city\"\"?\",Milan,wrong,Rome,0,1,4.0,finished,,12/24/26,9:30:05 "
              "am\r\n"
            + lead + "3,Capital of Spain?,,no answer,Madrid,0,1,2.0,finished,,12/24/26,9:30:05 am\r\n" + lead
            + "4,Capital of Peru?,,time ran out,Lima,0,3,10.0,finished,,12/24/26,9:30:05 am\r\n");

    // A second quiz adds its records after the first, without a second header.
    start();
    session.next(0);
    for (int i = 0; i < 4; ++i)
        answer(1, 1);
    record();
    const QList<QByteArray> lines = readAll(answers).split('\n');
    EXPECT_EQ(lines.size(), 1 + 8 + 1);
    EXPECT_EQ(lines.count("Date,Start,Surname,First name,Bank,Bank SHA-256,Question,Question text,Answer chosen,"
                          "Outcome,Right answer,Points,Possible,Seconds,Status,Picture,Log date,Log start\r"),
        1);
}

// recordLeft keeps the answers already given and adds one "quiz left" record for the point where
// the candidate stopped. In all of these the two log cells stay empty.
TEST_F(AnswersFileTest, AQuizLeftUnfinishedIsNotedSo)
{
    // Nothing runs: nothing is noted.
    recorder.recordLeft(session);
    EXPECT_FALSE(QFile::exists(answers));

    // Left at the introduction: one record with no question.
    start(QStringLiteral("Early"));
    recorder.recordLeft(session);
    // Left while question 2 is on show.
    start(QStringLiteral("Late"));
    session.next(0);
    // Scores question 1 and brings question 2. No time passes on that one, so its record has 0.0
    // seconds.
    answer(1, 2);
    recorder.recordLeft(session);

    const QList<QByteArray> lines = readAll(answers).split('\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[1].startsWith("2026-12-24,09:30:05,Early,Anna,capitals.txt,"));
    EXPECT_TRUE(lines[1].endsWith(",,,,quiz left,,0,0,0.0,unfinished,,,\r")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(",1,Capital of France?,Paris,right,Paris,1,1,2.0,unfinished,,,\r"));
    EXPECT_TRUE(
        lines[3].endsWith(",2,\"Capital of Italy, the \"\"eternal city\"\"?\",,quiz left,Rome,0,1,0.0,unfinished,,,\r"))
        << lines[3].toStdString();
    // The reader takes all of it; the unfinished quizzes are counted apart.
    const AnswersTable table = readAnswersFile(answers);
    EXPECT_TRUE(table.unreadableRecords().empty());
    ASSERT_EQ(table.banks().size(), 1u);
    EXPECT_EQ(table.banks()[0].quizzes, 0);
    EXPECT_EQ(table.banks()[0].unfinishedQuizzes, 2);
}

// The same ended session is recorded twice, once with the answers file turned off and once with no
// log to put it beside. The first setting is restored in between, so that the second check rests
// on the missing log alone.
TEST_F(AnswersFileTest, NothingIsWrittenWhenTurnedOffOrWithoutALog)
{
    start();
    session.next(0);
    for (int i = 0; i < 4; ++i)
        answer(1, 1);
    settings.setAnswersFile(false);
    record();
    EXPECT_FALSE(QFile::exists(answers));
    settings.setAnswersFile(true);
    settings.setResultsLogFile(QString());
    record();
    EXPECT_FALSE(QFile::exists(answers));
}

// A text cell that begins with =, +, - or @ gets an apostrophe in front when written, and the
// readers take it off again. If the cell needs quotes, the apostrophe goes inside them. Names,
// bank file, question, chosen and right answer are all covered.
TEST_F(AnswersFileTest, EveryTextCellASpreadsheetWouldRunAsAFormulaIsWrittenAsTextAndReadBackAsTyped)
{
    bankPath = folder.filePath("=sheet.txt");
    QFile bank(bankPath);
    ASSERT_TRUE(bank.open(QIODevice::WriteOnly));
    bank.write("Q::=HYPERLINK(\"http://x\",\"y\")\r\nA::+cmd|' /C calc'!A0::-2+3\r\n"
               "Q::@SUM(A1:A9)\r\nA::ok::=1+1\r\n");
    bank.close();
    session.begin(QStringLiteral("=1+1"), QStringLiteral("@me"), 2);
    session.open(loadBank(bankPath, 10, 1).bank);
    session.next(0);
    // The right answers are on choice 1, so choice 2 picks -2+3 and then =1+1. A wrong choice puts
    // two different answer texts into one record.
    answer(2, 1);
    answer(2, 1);
    record();

    const QByteArray written = readAll(answers);
    for (const char* cell :
        { ",'=1+1,'@me,'=sheet.txt,", ",\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",'-2+3,wrong,'+cmd|' /C calc'!A0,",
            ",'@SUM(A1:A9),'=1+1,wrong,ok," })
        EXPECT_TRUE(written.contains(cell)) << cell << "\n" << written.constData();

    // The candidate is asked for by the names as typed, so the apostrophes must be gone before the
    // names are compared.
    const QList<AnswerRecord> records = candidateAnswerRecords(written, QStringLiteral("=1+1"), QStringLiteral("@me"));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].bankFile, "=sheet.txt");
    EXPECT_EQ(records[0].questionText, "=HYPERLINK(\"http://x\",\"y\")");
    EXPECT_EQ(records[0].chosen, "-2+3");
    EXPECT_EQ(records[0].rightAnswer, "+cmd|' /C calc'!A0");
    EXPECT_EQ(records[1].questionText, "@SUM(A1:A9)");
    EXPECT_EQ(records[1].chosen, "=1+1");
    const AnswersTable table = AnswersTable::parse(written);
    ASSERT_EQ(table.rows().size(), 2u);
    EXPECT_EQ(table.banks()[0].file, "=sheet.txt");
    EXPECT_EQ(table.questionText(0, 1), "=HYPERLINK(\"http://x\",\"y\")");
    EXPECT_EQ(table.text(table.rows()[1].wrongChoice), "=1+1");
}

// A room shares one log and one answers file between machines with different
// regional settings: a quiz logged under French settings on the 2nd of
// January is reviewed from a machine with US or no regional settings, which
// read 02/01/27 as the 1st of February.
TEST_F(AnswersFileTest, AQuizLoggedUnderOneRegionalSettingIsFoundFromItsLineUnderAnother)
{
    const QLocale french(QStringLiteral("fr_FR"));
    const QuizRecorder frenchRecorder(settings, {}, french);
    // Day and month are both at most 12, so either order reads as a date. A day such as the 24th
    // would not show a mix-up.
    clock.current = QDateTime(QDate(2027, 1, 2), QTime(14, 5, 10));
    start();
    session.next(0);
    for (int i = 0; i < 4; ++i)
        answer(1, 1);
    const QuizRecorder::Outcome kept = frenchRecorder.record(session);
    ASSERT_FALSE(kept.logFailure);
    const QByteArray log = readAll(folder.filePath("trivolo.log"));
    ASSERT_TRUE(log.startsWith("Smith,Anna,02/01/2027,14:05:10,")) << log.constData();

    QList<AnswerRecord> records = candidateAnswerRecords(readAll(answers), "Smith", "Anna");
    for (const char* reader : { "C", "en_US", "fr_FR" }) {
        SCOPED_TRACE(reader);
        const QLocale locale { QString::fromLatin1(reader) };
        const ResultsLogContent content = parseResultsLog(log, locale);
        ASSERT_EQ(content.rows.size(), 1u);
        const ResultsRow& row = content.rows[0];
        const QString date = row.fieldText(ResultsRow::Date);
        const QString startText = row.fieldText(ResultsRow::Start);
        EXPECT_EQ(quizOfLogLine(records, date, startText, ResultDates(locale)).size(), 4);
        // Records of a file written before they named their line are found
        // by any reading of the date.
        QList<AnswerRecord> older = records;
        // Clearing both cells gives records as an older file would. The list is a copy, so records
        // keeps its values for the next locale.
        for (AnswerRecord& record : older)
            record.logDate = record.logStart = QString();
        EXPECT_EQ(quizOfLogLine(older, date, startText, ResultDates(locale)).size(), 4);
    }
}

// Several programs append whole quizzes to one answers file at once, as the
// machines of a room do on a network share.
TEST(AnswersFileSharingTest, QuizzesAppendedByManyProgramsAtOnceStayWholeAndTogether)
{
    // The folder starts empty, so the programs also compete to create the file and write its
    // header, of which there must be exactly one.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("trivolo-answers.csv");
    constexpr int kWriters = 8;
    constexpr int kQuizzes = 200;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int w = 0; w < kWriters; ++w) {
        auto process = std::make_unique<QProcess>();
        // All are started before any is waited for; waiting inside this loop would run them one
        // after another and the sharing would not be tried.
        process->start(QStringLiteral(ANSWERS_APPEND_HELPER), { file, QString::number(w), QString::number(kQuizzes) });
        writers.push_back(std::move(process));
    }
    for (auto& process : writers) {
        ASSERT_TRUE(process->waitForFinished(60000));
        ASSERT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }

    const QByteArray contents = readAll(file);
    ASSERT_TRUE(contents.startsWith(answersHeaderLine()));
    ASSERT_EQ(contents.count(answersHeaderLine()), 1);
    const AnswersTable table = AnswersTable::parse(contents);
    EXPECT_TRUE(table.unreadableRecords().empty());
    ASSERT_EQ(table.rows().size(), std::size_t(kWriters * kQuizzes * 10));
    // Each quiz's ten records follow one another, questions 1 to 10.
    for (std::size_t i = 0; i < table.rows().size(); i += 10) {
        // Stepping by ten relies on the row count asserted above, which keeps i + k in range.
        const AnswerRow& first = table.rows()[i];
        for (std::size_t k = 0; k < 10; ++k) {
            EXPECT_EQ(table.rows()[i + k].quiz, first.quiz);
            EXPECT_EQ(table.rows()[i + k].question, int(k) + 1);
        }
    }
    // Quizzes of different programs share start times, since each helper counts its seconds from
    // nine o'clock. The writer's number in the surname keeps them apart, 8 times 200 or 1,600 in
    // all.
    EXPECT_EQ(table.quizCount(), kWriters * kQuizzes);
}

TEST(AnswersReviewTest, ALogLineFindsItsQuizAcrossMidnightAndTheReviewTellsHowEachEnded)
{
    const auto record = [](QDate day, QTime start, int number, AnswerOutcome outcome, int earned, bool unfinished) {
        AnswerRecord r;
        r.start = QDateTime(day, start);
        r.surname = QStringLiteral("Smith");
        r.firstName = QStringLiteral("Anna");
        r.questionNumber = number;
        r.questionText = QStringLiteral("Q%1").arg(number);
        r.chosen = outcome == AnswerOutcome::Right || outcome == AnswerOutcome::Wrong ? QStringLiteral("x") : QString();
        r.outcome = outcome;
        r.rightAnswer = QStringLiteral("x");
        r.pointsEarned = earned;
        r.pointsPossible = 1;
        r.milliseconds = 2500;
        r.unfinished = unfinished;
        return r;
    };
    const QDate day(2026, 12, 24);
    const QTime late(23, 59, 50);
    const QList<AnswerRecord> records {
        record(day, late, 1, AnswerOutcome::Right, 1, false),
        record(day, late, 2, AnswerOutcome::TimeRanOut, 0, false),
        record(day.addDays(1), QTime(10, 0), 1, AnswerOutcome::Right, 1, true),
        record(day.addDays(1), QTime(10, 0), 2, AnswerOutcome::QuizLeft, 0, true),
    };
    // Records of a file written before they named their log line. The line
    // was written the next day, when the quiz ended.
    const ResultDates c(QLocale::c());
    // The line's date may be the day after the start, as this quiz began ten seconds before
    // midnight. Three days later is too far, and the start must agree to the second: 11:59:51
    // finds nothing.
    EXPECT_EQ(quizOfLogLine(records, "12/25/26", "11:59:50 pm", c).size(), 2);
    EXPECT_EQ(quizOfLogLine(records, "12/27/26", "11:59:50 pm", c).size(), 0);
    EXPECT_EQ(quizOfLogLine(records, "12/25/26", "11:59:51 pm", c).size(), 0);
    EXPECT_EQ(quizOfLogLine(records, "", "10:00:00 am", c).size(), 2) << "a date that does not read: any day";

    const QuizReview finished = reviewOfRecords(quizOfLogLine(records, "12/24/26", "11:59:50 pm", c), QLocale::c());
    ASSERT_EQ(finished.rows.size(), 2);
    EXPECT_EQ(finished.rows[1].chosen, QStringLiteral("time ran out"));
    EXPECT_EQ(finished.rows[1].seconds, QStringLiteral("2.5"));
    EXPECT_EQ(finished.foot, QStringLiteral("Score: 1 of 2 points, 50%"));
    const QuizReview left = reviewOfRecords(quizOfLogLine(records, "", "10:00:00 am", c), QLocale::c());
    EXPECT_EQ(left.rows[1].chosen, QStringLiteral("quiz left"));
    // The question on show when the quiz was left is not held against the score: of two records
    // worth 1 point each only the first enters, giving 1 of 1.
    EXPECT_EQ(left.foot, QStringLiteral("Score: 1 of 1 points, 100% (left unfinished)"));
}

} // namespace

TEST_F(AnswersFileTest, ARecordNamesItsQuestionsPictureAndAFileWithoutTheColumnStillReads)
{
    ASSERT_TRUE(QDir(folder.path()).mkpath("flags"));
    QFile picture(folder.filePath("flags/fr.png"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    // The eight bytes of the PNG signature followed by zeros, which is enough for this test
    // although they hold no image.
    picture.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, '\0'));
    picture.close();
    QFile bank(bankPath);
    ASSERT_TRUE(bank.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bank.write("Q::Which flag?\r\nI::flags/fr.png::A flag\r\nA::France::Italy\r\n");
    bank.close();
    // Asks for four, but the bank now has one question, so the single answer below ends the quiz.
    start();
    session.next(0);
    answer(1, 2);
    record();
    const QByteArray written = readAll(answers);
    EXPECT_TRUE(written.endsWith(",right,France,1,1,2.0,finished,flags/fr.png,12/24/26,9:30:05 am\r\n"))
        << written.constData();
    const QList<AnswerRecord> records
        = candidateAnswerRecords(written, QStringLiteral("Smith"), QStringLiteral("Anna"));
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].picture, QStringLiteral("flags/fr.png"));

    // A file written before the column: read all the same, without pictures.
    const QByteArray older = "Date,Start,Surname,First name,Bank,Bank SHA-256,Question,Question text,Answer chosen,"
                             "Outcome,Right answer,Points,Possible,Seconds,Status\r\n"
                             "2026-12-24,09:30:05,Smith,Anna,b.txt,h,1,Q?,x,right,x,1,1,2.0,finished\r\n";
    // The row ends at Status. The missing picture cell reads as empty and does not make the record
    // unreadable.
    const QList<AnswerRecord> old = candidateAnswerRecords(older, QStringLiteral("Smith"), QStringLiteral("Anna"));
    ASSERT_EQ(old.size(), 1);
    EXPECT_TRUE(old[0].picture.isEmpty());
    const AnswersTable table = AnswersTable::parse(older);
    EXPECT_EQ(table.rows().size(), 1U);
    EXPECT_TRUE(table.unreadableRecords().empty());
}
