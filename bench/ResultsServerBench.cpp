// The time a quiz's end takes with a results server: the results log's
// append alone, then the append plus the handing of the quiz to the server's
// outbox (what the window's thread does at the quiz's end) with the server
// local and with it unreachable; and, beside it, the time until a local
// server has the quiz (on the sending thread, which nobody waits for).
//
//   results_server_bench [quizzes, default 50]
//
// Starts a PostgreSQL cluster of its own (tests/support/pg-cluster) and
// stops it at the end.

#include "results/ResultsLogLine.h"
#include "server/Outbox.h"
#include "server/QuizRecord.h"
#include "server/ResultsUplink.h"
#include "util/FileUtils.h"
#include "util/GivenUpThreads.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <algorithm>
#include <arpa/inet.h>
#include <cstdio>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

QuizRecord quiz(int i)
{
    QuizRecord record;
    record.quizId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    record.surname = QStringLiteral("Candidate %1").arg(i);
    record.firstName = QStringLiteral("Bench");
    record.start = QDateTime::currentDateTime();
    record.end = record.start.addSecs(300);
    record.milliseconds = 300000;
    record.percentScore = 80;
    record.bankName = QStringLiteral("bank.txt");
    record.machine = QStringLiteral("bench");
    for (int q = 1; q <= 20; ++q) {
        AnswerRecord answer = answerOfQuiz(record);
        answer.questionNumber = q;
        answer.questionText = QStringLiteral("Which of these is question number %1?").arg(q);
        answer.outcome = AnswerOutcome::Right;
        answer.chosen = QStringLiteral("An answer");
        answer.rightAnswer = QStringLiteral("An answer");
        answer.pointsEarned = 1;
        answer.pointsPossible = 1;
        answer.milliseconds = 4000;
        record.answers << answer;
    }
    return record;
}

struct Figures {
    double median = 0;
    double worst = 0;
};

Figures figures(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return { ms[ms.size() / 2], ms.back() };
}

void print(const char* what, const Figures& f)
{
    std::printf("%-52s median %8.3f ms   worst %8.3f ms\n", what, f.median, f.worst);
}

bool script(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral(TRIVOLO_PG_CLUSTER), arguments);
    return process.waitForFinished(60000) && process.exitCode() == 0;
}

void waitIdle(ResultsUplink& uplink)
{
    while (uplink.busy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The end of n quizzes: the log's line, then (with an uplink) the hand-over.
std::vector<double> quizEnds(int n, const QString& log, ResultsUplink* uplink, std::vector<double>* delivered)
{
    std::vector<double> ends;
    for (int i = 0; i < n; ++i) {
        const QuizRecord record = quiz(i);
        ResultsLogEntry entry { record.surname, record.firstName, record.end, record.start, record.end, 80,
            record.milliseconds };
        QElapsedTimer clock;
        clock.start();
        if (uplink)
            uplink->submit(record);
        Append_Line_To_File(log, resultsLogLine(entry, QLocale::c()));
        ends.push_back(clock.nsecsElapsed() / 1e6);
        // Until the local server has it, when that is measured; else the
        // quizzes follow each other at once.
        if (uplink && delivered) {
            waitIdle(*uplink);
            delivered->push_back(clock.nsecsElapsed() / 1e6);
        }
    }
    return ends;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int n = argc > 1 ? std::max(3, std::atoi(argv[1])) : 50;
    QTemporaryDir work;
    const QString base = work.filePath(QStringLiteral("pg"));
    if (!script({ QStringLiteral("setup"), base })) {
        std::fprintf(stderr, "results_server_bench: cannot start a PostgreSQL cluster\n");
        return 1;
    }
    QFile portFile(QDir(base).filePath(QStringLiteral("shared.port")));
    portFile.open(QIODevice::ReadOnly);
    const int port = portFile.readAll().trimmed().toInt();
    const QString local = QStringLiteral("postgresql://127.0.0.1:%1/postgres?user=trivolo").arg(port);
    const QString log = work.filePath(QStringLiteral("trivolo.log"));

    std::printf("results_server_bench: %d quizzes of 20 questions each\n", n);
    print("log line alone", figures(quizEnds(n, log, nullptr, nullptr)));
    {
        ResultsUplink uplink(local, work.filePath(QStringLiteral("outbox-local")));
        uplink.sendWaiting(); // the connection and the tables, as at the program's start
        waitIdle(uplink);
        std::vector<double> delivered;
        print("quiz end, server local", figures(quizEnds(n, log, &uplink, &delivered)));
        print("  (until the server has it, on the sending thread)", figures(delivered));
    }
    {
        // Nothing listens on port 1: refused at once.
        ResultsUplink uplink(QStringLiteral("postgresql://127.0.0.1:1/trivolo?user=room"),
            work.filePath(QStringLiteral("outbox-refused")));
        print("quiz end, server unreachable (refused)", figures(quizEnds(n, log, &uplink, nullptr)));
        waitIdle(uplink);
        uplink.sendWaiting();
        waitIdle(uplink);
        std::printf("%-52s %d\n", "  quizzes kept in the outbox", uplink.waitingCount());
    }
    {
        // A server that does not answer at all: a port that listens and never
        // accepts (the kernel completes the handshake, nothing replies). The
        // sender waits out its connection timeout, the quiz does not.
        const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (silent < 0 || ::bind(silent, reinterpret_cast<sockaddr*>(&address), length) != 0
            || ::listen(silent, 64) != 0
            || ::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            std::fprintf(stderr, "results_server_bench: no silent port\n");
            return 1;
        }
        QElapsedTimer total;
        total.start();
        ResultsUplink uplink(QStringLiteral("postgresql://127.0.0.1:%1/trivolo?user=room").arg(ntohs(address.sin_port)),
            work.filePath(QStringLiteral("outbox-silent")));
        print("quiz end, server silent (connect timeout)", figures(quizEnds(n, log, &uplink, nullptr)));
        waitIdle(uplink);
        std::printf("%-52s %d, after %.1f s: %s\n", "  quizzes kept in the outbox", uplink.waitingCount(),
            total.elapsed() / 1000.0, qPrintable(uplink.problem()));

        // Leaving the program while a send waits on the silent server: the
        // uplink's end, which the main window's end runs.
        std::vector<double> leavings;
        for (int i = 0; i < 5; ++i) {
            auto leaving = std::make_unique<ResultsUplink>(
                QStringLiteral("postgresql://127.0.0.1:%1/trivolo?user=room").arg(ntohs(address.sin_port)),
                work.filePath(QStringLiteral("outbox-leaving")));
            leaving->submit(quiz(i));
            QThread::msleep(200);
            QElapsedTimer clock;
            clock.start();
            leaving.reset();
            leavings.push_back(clock.nsecsElapsed() / 1e6);
        }
        print("leaving with a send under way, server silent", figures(leavings));
        ::close(silent);
        while (GivenUpThreads::count() > 0)
            QThread::msleep(10);
    }
    script({ QStringLiteral("cleanup"), base });
    return 0;
}
