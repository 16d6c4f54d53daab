#include "util/GivenUpThreads.h"

#include "util/Platform.h"

#include <QThread>
#include <atomic>
#include <memory>

namespace {

std::atomic<int> g_givenUp { 0 };

bool threadsStillBlocked()
{
    return g_givenUp.load() > 0;
}

} // namespace

bool GivenUpThreads::waitOrGiveUp(QThread* thread, QDeadlineTimer deadline)
{
    if (thread->wait(deadline)) {
        delete thread;
        return true;
    }
    // Registered at the first thread given up, after the static objects
    // that thread has come to use, so the check runs before their clean-up.
    static const bool leaveAtOnceRegistered = [] {
        platformLeaveAtOnceOnExitWhen(&threadsStillBlocked);
        return true;
    }();
    Q_UNUSED(leaveAtOnceRegistered);
    ++g_givenUp;
    auto ended = std::make_shared<std::atomic<bool>>(false);
    const auto end = [thread, ended] {
        if (!ended->exchange(true)) {
            --g_givenUp;
            thread->deleteLater();
        }
    };
    QObject::connect(thread, &QThread::finished, thread, end, Qt::DirectConnection);
    if (thread->isFinished())
        end();
    return false;
}

int GivenUpThreads::count()
{
    return g_givenUp.load();
}
