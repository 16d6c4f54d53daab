/*
 * Plays short quizzes on a real session and checks what the recorder then writes to the results
 * log and the answers file and hands to the outbox. The fixture ties the parts together: the
 * settings name the log, the two clocks supply the times, scripted random numbers fix the draws,
 * and the outbox is a function that notes what it receives. A finished quiz must be played to its
 * end before it is recorded; the files are then read back from the temporary folder and compared.
 */
#include "quiz/QuizRecorder.h"

#include "bank/BankText.h"
#include "quiz/QuizClock.h"
#include "quiz/QuizRandom.h"
#include "quiz/QuizSession.h"
#include "results/AnswersTable.h"
#include "settings/QuizSettings.h"
#include "util/TrivoloError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A wall clock and a steady clock that tests move apart.
class TwoClocks : public QuizClock {
public:
    QDateTime now() const override { return wall; }
    qint64 steadyMilliseconds() const override { return steady; }
    QDateTime wall = QDateTime(QDate(2026, 12, 24), QTime(10, 0, 0));
    // Only differences of this clock show in the results, so its starting value is arbitrary.
    qint64 steady = 1'000'000;
};

// A file that is missing or cannot be opened reads as empty, so a comparison with its expected
// content fails in the ordinary way.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Rethrowing is the only way to see what an exception_ptr holds; the pointer must not be null.
QString messageOf(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const TrivoloError& error) {
        return error.message();
    } catch (...) {
        return QStringLiteral("not the program's error");
    }
}

// One quiz of two questions, right then wrong, five seconds each, kept by a
// recorder whose outbox is the test's list.
class QuizRecorderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        settings.setResultsLogFile(folder.filePath("trivolo.log"));
        // Every draw gives 0, which puts the right answer in place 1 of each question; the places
        // chosen in the tests rely on it.
        random.setScriptForTesting([](int) { return 0; });
    }

    void playQuiz(const QString& surname, const QString& firstName)
    {
        session.begin(surname, firstName, 2);
        session.open(
            parseQuestionBank(splitBankLines(QStringLiteral("Q::One?\nA::yes::no\nQ::Two?\nA::yes::no\n")), 0, 1));
        // Brings up the first question; there is no answer to score yet, hence place 0.
        session.next(0);
        for (const int place : { 1, 2 }) {
            session.answersShown();
            // Both clocks advance together while the answers are on show, so two questions take
            // ten seconds by either clock.
            clock.wall = clock.wall.addSecs(5);
            clock.steady += 5000;
            // The answer to the last question reports the quiz as over, and the session is ended
            // before anything records it.
            if (session.next(place).quizOver)
                session.end();
        }
    }

    QuizRecorder::Outcome record()
    {
        const QuizRecorder recorder(settings, outbox, QLocale::c());
        return recorder.record(session);
    }

    // Reads from the fixture's own folder, so a test that points the settings elsewhere has to
    // read its files itself.
    QString log() const { return QString::fromUtf8(readAll(folder.filePath("trivolo.log"))); }
    QList<AnswerRecord> answers(const QString& surname, const QString& firstName) const
    {
        // The settings name only the log; the answers file lies beside it, trivolo.log giving
        // trivolo-answers.csv.
        return candidateAnswerRecords(readAll(folder.filePath("trivolo-answers.csv")), surname, firstName);
    }

    QTemporaryDir folder;
    QuizSettings settings;
    TwoClocks clock;
    QuizRandom random;
    // Must be declared after the clock and the random numbers: members are built in order of
    // declaration, and the session takes both.
    QuizSession session { clock, random };
    struct Handed {
        ResultsLogEntry entry;
        QList<AnswerRecord> answers;
    };
    QList<Handed> handed;
    // What the outbox returns; empty means that it took the quiz.
    QString outboxProblem;
    bool outboxThrows = false;
    QuizOutboxHandOver outbox = [this](const ResultsLogEntry& entry, const QList<AnswerRecord>& records) {
        // Noted before any failure, so a hand-over that throws is counted too.
        handed.append({ entry, records });
        if (outboxThrows)
            throw TrivoloError(QStringLiteral("Outbox gone"));
        return outboxProblem;
    };
};

// Each of the three is kept whatever became of the others, and what failed
// comes back to be told.
TEST_F(QuizRecorderTest, EachRecordIsKeptWhateverBecameOfTheOthers)
{
    const struct {
        const char* name;
        bool logBlocked;
        bool answersBlocked;
        const char* outboxProblem;
        bool outboxThrows;
    } cases[] = {
        { "all kept", false, false, "", false },
        { "the log's folder entry is a folder", true, false, "", false },
        { "the answers file's is", false, true, "", false },
        { "both files", true, true, "", false },
        { "the outbox full", false, false, "Disk full", false },
        { "the outbox throws", true, false, "", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Playing a quiz moves this clock on ten seconds, so it is set back for each case to
        // expect the same times.
        clock.wall = QDateTime(QDate(2026, 12, 24), QTime(10, 0, 0));
        QTemporaryDir fresh;
        // A new folder per case, as the log is compared as a whole and must hold one line only.
        settings.setResultsLogFile(fresh.filePath("trivolo.log"));
        // A folder bearing the file's name makes opening the file for writing fail, even for a
        // user whom permissions would not stop.
        ASSERT_TRUE(!c.logBlocked || QDir(fresh.path()).mkdir("trivolo.log"));
        ASSERT_TRUE(!c.answersBlocked || QDir(fresh.path()).mkdir("trivolo-answers.csv"));
        outboxProblem = QString::fromLatin1(c.outboxProblem);
        outboxThrows = c.outboxThrows;
        handed.clear();
        playQuiz("Smith", "Anna");
        const QuizRecorder::Outcome kept = record();

        ASSERT_EQ(handed.size(), 1) << "the server gets the quiz whatever the files";
        EXPECT_EQ(handed[0].answers.size(), 2);
        // An exception from the outbox comes back as its message, in the same place as a problem
        // it returns.
        EXPECT_EQ(kept.outboxProblem, c.outboxThrows ? "Outbox gone" : c.outboxProblem);
        // A failure to write is handed back inside the outcome instead of being thrown, which lets
        // the other records go ahead.
        EXPECT_EQ(bool(kept.logFailure), c.logBlocked);
        if (c.logBlocked) {
            EXPECT_EQ(messageOf(kept.logFailure), "File access denied");
        } else {
            // One right answer out of two makes 50%, and two times five seconds the 10.0.
            EXPECT_EQ(
                readAll(fresh.filePath("trivolo.log")), "Smith,Anna,12/24/26,10:00:00 am,10:00:10 am,10.0,50%\r\n");
        }
        EXPECT_EQ(bool(kept.answersFailure), c.answersBlocked);
        if (!c.answersBlocked) {
            const QList<AnswerRecord> records
                = candidateAnswerRecords(readAll(fresh.filePath("trivolo-answers.csv")), "Smith", "Anna");
            ASSERT_EQ(records.size(), 2);
            // The answers carry the date and start time in the same form as the log line.
            EXPECT_EQ(records[0].logDate, "12/24/26");
            EXPECT_EQ(records[0].logStart, "10:00:00 am");
        }
    }
}

// What the log says of the candidate is what the answers file and the server
// say: a NUL pasted into a name is gone from all three, and a surname too long
// for the line is cut alike, the line keeping its percentage.
TEST_F(QuizRecorderTest, TheNamesGoIntoAllThreeAsTheLogWritesThem)
{
    const QString nul(QChar(u'\0'));
    // Besides the NUL, the escape character and the line feed must go, leaving "Anna".
    playQuiz(QString(250, u's'), "An" + nul + "na\x1b\n");
    const QuizRecorder::Outcome kept = record();
    ASSERT_FALSE(kept.logFailure);

    const QString line = log();
    EXPECT_FALSE(line.contains(nul));
    // 255 characters and the CR LF. Everything after the surname takes 47 of them, so the 250
    // letters are cut to 208.
    EXPECT_EQ(line.size(), 255 + 2);
    EXPECT_TRUE(line.endsWith(",Anna,12/24/26,10:00:00 am,10:00:10 am,10.0,50%\r\n")) << qPrintable(line);
    const QString surname = line.section(u',', 0, 0);
    EXPECT_EQ(surname, QString(surname.size(), u's'));
    EXPECT_EQ(kept.entry.surname, surname);
    EXPECT_EQ(kept.entry.firstName, "Anna");
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed[0].entry.surname, surname);
    EXPECT_EQ(handed[0].answers.value(0).firstName, "Anna");
    // Records are looked up by name, so they are found only if the answers file holds the surname
    // cut as in the log.
    EXPECT_EQ(answers(surname, "Anna").size(), 2);
}

// The wall clock set back an hour during the quiz (by hand, or by time
// synchronisation): the seconds taken are the quiz's ten, the times shown are
// the wall clock's.
TEST_F(QuizRecorderTest, AClockSetBackMidQuizGivesTheSecondsTakenNotNegativeOnes)
{
    session.begin("Smith", "Anna", 2);
    session.open(parseQuestionBank(splitBankLines(QStringLiteral("Q::One?\nA::yes::no\nQ::Two?\nA::yes::no\n")), 0, 1));
    session.next(0);
    session.answersShown();
    clock.steady += 4000;
    // Four seconds on and an hour back: 10:00:00 becomes 9:00:04, and the second question takes it
    // to 9:00:10.
    clock.wall = clock.wall.addSecs(4 - 3600);
    session.next(1);
    session.answersShown();
    clock.steady += 6200;
    clock.wall = clock.wall.addMSecs(6200);
    ASSERT_TRUE(session.next(1).quizOver);
    session.end();
    ASSERT_FALSE(record().logFailure);

    // 4000 and 6200 ms on the steady clock give 10.2 seconds, where the wall clock's difference
    // would be almost an hour below zero.
    EXPECT_EQ(log(), "Smith,Anna,12/24/26,10:00:00 am,9:00:10 am,10.2,100%\r\n");
    const QList<AnswerRecord> records = answers("Smith", "Anna");
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].milliseconds, 4000);
    EXPECT_EQ(records[1].milliseconds, 6200);
}

// Leaving a quiz notes it in the answers file only, its names cleaned too.
TEST_F(QuizRecorderTest, AQuizLeftGoesToTheAnswersFileOnly)
{
    const QuizRecorder recorder(settings, outbox, QLocale::c());
    recorder.recordLeft(session);
    // Before begin there is no quiz to leave, so not even an empty file may appear.
    EXPECT_FALSE(QFile::exists(folder.filePath("trivolo-answers.csv"))) << "no quiz runs";
    session.begin("Smith", QStringLiteral("An\tna"), 2);
    session.open(parseQuestionBank(splitBankLines(QStringLiteral("Q::One?\nA::yes::no\n")), 0, 1));
    recorder.recordLeft(session);
    const QList<AnswerRecord> records = answers("Smith", "Anna");
    ASSERT_EQ(records.size(), 1);
    EXPECT_TRUE(records[0].unfinished);
    // No line in the log belongs to a quiz that was left, so the record has no log date.
    EXPECT_TRUE(records[0].logDate.isEmpty());
    EXPECT_FALSE(QFile::exists(folder.filePath("trivolo.log")));
    EXPECT_TRUE(handed.isEmpty());
}

} // namespace
