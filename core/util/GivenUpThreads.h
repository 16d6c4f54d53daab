#pragma once

#include <QDeadlineTimer>

class QThread;

// Threads the program stops waiting for: a reading or a sending blocked on
// the network, which ends only when its connection's timeouts run out. The
// window or the program that started it goes on at once, and the thread
// touches nothing of theirs.
class GivenUpThreads {
public:
    // The longest a window's closing or the program's exit waits for such a
    // thread.
    static constexpr int kLeaveWaitMilliseconds = 1000;

    // Waits for thread, which must have no parent, to end, until deadline:
    // then deletes it and returns true. Otherwise gives it up
    // and returns false: it is deleted once it has ended (by the event loop
    // of the thread it belongs to), and, should the program's exit come
    // first, the exit ends the program at once, without the clean-up of
    // static objects (the SQL module's connections among them) that the
    // thread may still be using.
    static bool waitOrGiveUp(QThread* thread, QDeadlineTimer deadline);

    // The threads given up and not yet ended, in the whole program.
    static int count();
};
