// One machine of a room: finishes COUNT quizzes into its own outbox, sending
// each through the uplink as the program does.
//   server_sender_helper URL OUTBOX COUNT MACHINE
#include "server/Outbox.h"
#include "server/QuizRecord.h"
#include "server/ResultsUplink.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QUuid>
#include <cstdio>

// Queues every record first, then runs the event loop until the uplink is idle with nothing
// waiting, or until 30 seconds have passed. The exit code is the caller's result: 0 when nothing
// waits any more, 1 when records are left, 2 for a wrong number of arguments.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 5)
        return 2;
    ResultsUplink uplink(arguments.at(1), arguments.at(2));
    // Text that is not a number gives 0, so no quiz is made and the exit code then depends on what
    // the outbox already holds.
    const int count = arguments.at(3).toInt();
    for (int i = 0; i < count; ++i) {
        QuizRecord record;
        record.quizId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        record.surname = QStringLiteral("Candidate %1").arg(i);
        record.firstName = QStringLiteral("Test");
        record.start = QDateTime::currentDateTime();
        record.end = record.start.addSecs(30);
        record.milliseconds = 30000;
        record.machine = arguments.at(4);
        record.bankName = QStringLiteral("bank.txt");
        for (int q = 1; q <= 3; ++q) {
            AnswerRecord answer = answerOfQuiz(record);
            answer.questionNumber = q;
            answer.questionText = QStringLiteral("Q");
            answer.rightAnswer = QStringLiteral("A");
            record.answers << answer;
        }
        uplink.submit(record);
    }
    QElapsedTimer timer;
    timer.start();
    while ((uplink.busy() || uplink.waitingCount() > 0) && timer.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // A new round starts only after the last one has ended with records still waiting, which
        // repeats a failed sending until the time is up.
        if (!uplink.busy() && uplink.waitingCount() > 0)
            uplink.sendWaiting();
    }
    if (!uplink.problem().isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(uplink.problem()));
    return uplink.waitingCount() == 0 ? 0 : 1;
}
