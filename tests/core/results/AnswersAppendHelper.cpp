// Another program sharing one answers file, for the test of its locking:
//   answers-append-helper <file> <writer> <quizzes>
// appends that many quizzes of ten records each, one write per quiz.
#include "results/AnswersFile.h"
#include "util/TrivoloError.h"

#include <QString>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    const QString file = QString::fromLocal8Bit(argv[1]);
    const QString writer = QString::fromLocal8Bit(argv[2]);
    const int quizzes = QString::fromLocal8Bit(argv[3]).toInt();
    try {
        for (int quiz = 0; quiz < quizzes; ++quiz) {
            QList<AnswerRecord> records;
            for (int question = 1; question <= 10; ++question) {
                AnswerRecord record;
                record.start = QDateTime(QDate(2026, 12, 24), QTime(9, 0).addSecs(quiz));
                record.surname = QStringLiteral("Writer%1").arg(writer);
                record.firstName = QStringLiteral("Quiz%1").arg(quiz);
                record.bankFile = QStringLiteral("bank.txt");
                record.bankHash = QStringLiteral("ab12");
                record.questionNumber = question;
                // Long enough that a torn write would show.
                record.questionText
                    = QStringLiteral("Question %1, \"quoted\" %2").arg(question).arg(QString(150, u'x'));
                record.chosen = QStringLiteral("An answer");
                record.outcome = AnswerOutcome::Wrong;
                record.rightAnswer = QStringLiteral("The answer");
                record.pointsPossible = 1;
                record.milliseconds = 1500;
                records.append(record);
            }
            appendAnswerRecords(file, records);
        }
    } catch (const TrivoloError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
