// The questions view of the results window over answers files of 10^4 to
// 10^6 records: reading the records, then the figures of one bank's
// questions. Prints the milliseconds of each and the file's size.
#include "results/AnswersFile.h"
#include "results/AnswersTable.h"
#include "results/QuestionStatistics.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// quizzes of ten questions drawn from a bank of 200, by candidates whose
// chance of a right answer grows with their skill, across two banks.
QByteArray answersFile(int records)
{
    QRandomGenerator random(42);
    QByteArray bytes = answersHeaderLine();
    QList<AnswerRecord> quiz;
    int written = 0;
    for (int q = 0; written < records; ++q) {
        quiz.clear();
        const double skill = random.bounded(1.0);
        for (int k = 0; k < 10 && written < records; ++k, ++written) {
            AnswerRecord record;
            record.start = QDateTime(QDate(2026, 1, 1).addDays(q / 5000), QTime(8, 0).addSecs(q % 5000));
            record.surname = QStringLiteral("Candidate%1").arg(q);
            record.firstName = QStringLiteral("Anna");
            record.bankFile = q % 4 == 0 ? QStringLiteral("other.txt") : QStringLiteral("capitals.txt");
            record.bankHash = QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");
            record.questionNumber = static_cast<int>(random.bounded(200)) + 1;
            record.questionText
                = QStringLiteral("What is the capital of country number %1 of the list?").arg(record.questionNumber);
            const bool right = random.bounded(1.0) < skill;
            record.outcome = right ? AnswerOutcome::Right : AnswerOutcome::Wrong;
            record.rightAnswer = QStringLiteral("Capital %1").arg(record.questionNumber);
            record.chosen = right ? record.rightAnswer : QStringLiteral("Town %1").arg(random.bounded(4));
            record.pointsEarned = right ? 1 : 0;
            record.pointsPossible = 1;
            record.milliseconds = random.bounded(20000);
            quiz.append(record);
        }
        bytes += answersCsvRecords(quiz);
    }
    return bytes;
}

} // namespace

int main()
{
    // The file is read from a disk as the window reads it: under its shared
    // lock, then parsed (a file the system has in its cache, as a file just
    // written by the room is).
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("trivolo-answers.csv"));
    std::printf("%10s %10s %10s %12s %10s\n", "records", "MB", "read ms", "figures ms", "total ms");
    for (const int records : { 10000, 100000, 1000000 }) {
        const QByteArray bytes = answersFile(records);
        {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return 1;
        }
        QElapsedTimer timer;
        timer.start();
        const AnswersTable table = readAnswersFile(path);
        const double readMs = timer.nsecsElapsed() / 1e6;
        timer.restart();
        const BankQuestionStatistics statistics = questionStatistics(table, 0);
        const double figuresMs = timer.nsecsElapsed() / 1e6;
        if (table.rows().size() != std::size_t(records) || statistics.questions.empty()) {
            std::fprintf(stderr, "read %zu of %d records\n", table.rows().size(), records);
            return 1;
        }
        std::printf(
            "%10d %10.1f %10.1f %12.1f %10.1f\n", records, bytes.size() / 1e6, readMs, figuresMs, readMs + figuresMs);
    }
    return 0;
}
