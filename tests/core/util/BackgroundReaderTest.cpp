/*
 * Checks how BackgroundReader handles requests that overlap and a window that goes away during a
 * reading. Window plays the reader's owner: its reload asks the reader first, then starts work
 * that blocks on a gate shared with the test, so the test decides when a reading can end. The
 * tests handle events through waitFor while they wait, as the main thread has no event loop
 * running of its own.
 */
#include "util/BackgroundReader.h"

#include "util/GivenUpThreads.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Asks done() once more after the loop, so a condition met right at the timeout still counts. With
// a condition that stays false it is a fixed spell of event handling.
bool waitFor(const std::function<bool()>& done, int milliseconds = 5000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return done();
}

// A window of one source: each reading waits until the gate opens (or,
// with heedCancel, until its window goes), then is shown under its source.
struct Window {
    QString source = QStringLiteral("a");
    QStringList shown;
    int readings = 0;
    bool heedCancel = false;
    std::shared_ptr<std::atomic<bool>> gate = std::make_shared<std::atomic<bool>>(false);
    // Declared last, so it is destroyed first, while the members its callbacks use still exist.
    BackgroundReader reader { [this] { return source; }, [this] { reload(); }, nullptr };

    void reload()
    {
        // True while a reading runs: the request is noted and the reader calls reload again
        // afterwards.
        if (reader.readAfterThis())
            return;
        ++readings;
        // The work gets copies of the gate pointer and the flag, not this, because a given-up
        // reading can outlive its Window.
        reader.start(
            [gate = gate, heed = heedCancel](BackgroundReader::Progress& progress) {
                while (!gate->load() && !(heed && progress.cancelled()))
                    QThread::msleep(5);
            },
            [this](const QString& read) { shown.append(read); });
    }
    bool settled() const { return !reader.isReading(); }
};

TEST(BackgroundReaderTest, ReadingsAskedDuringOneAreMadeOnceAfterItForTheSourceThenChosen)
{
    struct Case {
        const char* name;
        bool changeSource;
        const char* shown;
        int readings;
    };
    const Case cases[] = {
        // Three asks while the first reads: the first, then one more.
        { "same source", false, "a,a", 2 },
        // The first read the source chosen before: not shown; b is read.
        { "source changed", true, "b", 2 },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Window window;
        window.reload();
        ASSERT_TRUE(window.reader.isReading());
        window.reload();
        window.reload();
        if (row.changeSource)
            window.source = QStringLiteral("b");
        window.gate->store(true);
        ASSERT_TRUE(waitFor([&] { return window.settled() && window.readings == row.readings; }));
        // The wait above ends as soon as the counts fit; 50 ms more would bring out a surplus
        // reading.
        waitFor([] { return false; }, 50);
        EXPECT_EQ(window.shown.join(u','), QString::fromLatin1(row.shown));
        EXPECT_EQ(window.readings, row.readings);
    }
}

TEST(BackgroundReaderTest, ItsWindowGoingCancelsTheReadingAndGivesUpOneThatStaysBlocked)
{
    for (const bool heedCancel : { true, false }) {
        SCOPED_TRACE(heedCancel ? "a reading that stops when cancelled" : "a reading blocked");
        const int before = GivenUpThreads::count();
        std::shared_ptr<std::atomic<bool>> gate;
        {
            Window window;
            window.heedCancel = heedCancel;
            gate = window.gate;
            window.reload();
            ASSERT_TRUE(window.reader.isReading());
            QElapsedTimer took;
            took.start();
            // The gate is still shut, so a reading that ignores cancelling outlasts the 300 ms and
            // is counted as given up.
            window.reader.leave(QDeadlineTimer(300));
            EXPECT_LT(took.elapsed(), 2000);
            EXPECT_FALSE(window.reader.isReading());
            EXPECT_EQ(GivenUpThreads::count(), before + (heedCancel ? 0 : 1));
            gate->store(true);
            waitFor([] { return false; }, 50);
            EXPECT_TRUE(window.shown.isEmpty()) << "a reading left is never shown";
        }
        // The given-up reading ends on its own once it can.
        EXPECT_TRUE(waitFor([&] { return GivenUpThreads::count() == before; }));
    }
}

} // namespace
