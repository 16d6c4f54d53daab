#pragma once

#include <QDateTime>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class QThread;
class QTimer;

// The reading behind a window that shows a file or a results server's rows
// (the results window's results and questions pages): each reading runs on a
// thread of its own, so the window, and the program, stay in use while
// another program holds the file's lock or the server is slow to answer.
//
// One reading at a time. One asked for while another is under way is made
// once that one has been shown; one that ends after its window chose another
// source is not shown, and the source now chosen is read instead, so that no
// row of one source ever shows under another's name. A file is also polled
// for a change that no notification reports (an append by another machine on
// a network share). When its window goes, a reading under way is waited for
// until a deadline, then given up (GivenUpThreads): it ends on its own,
// touching nothing of the window's.
//
// The window gives the reader what its source is now and how to read it
// again; each reading gives a function that reads, on the other thread, into
// what it shares with the function that shows it, on this one.
class BackgroundReader : public QObject {
    Q_OBJECT
public:
    // What a reading sees of its window while it runs: whether the window
    // has gone (a long reading may stop early), and where to say how far it
    // has got, which the window may show.
    class Progress {
    public:
        bool cancelled() const { return m_cancelled.load(); }
        void setPermille(int permille) { m_permille = permille; }

    private:
        friend class BackgroundReader;
        std::atomic<bool> m_cancelled { false };
        std::atomic<int> m_permille { 0 };
    };
    using Read = std::function<void(Progress& progress)>;
    // Called with the source that was read, which is the source now.
    using Show = std::function<void(const QString& source)>;

    // currentSource names what the window shows now (a file, or a server
    // with its filters); readAgain reads it anew (the window's reload).
    BackgroundReader(std::function<QString()> currentSource, std::function<void()> readAgain, QObject* parent);
    // Leaves the reading under way, waiting about a second at most.
    ~BackgroundReader() override;

    // Starts read, at a low priority, on a thread of its own: it may block
    // and must touch nothing but what it holds (copies, and what it shares
    // with show). Once it has ended, readingEnded(), then show on this
    // object's thread, if the source read is still the source now; else the
    // source now is read again. Only while no reading is under way.
    void start(Read read, Show show);
    bool isReading() const { return m_thread != nullptr; }
    // With a reading under way, asks for another once it has been shown, and
    // returns true; else returns false and the window reads now.
    bool readAfterThis();
    // How far the reading under way has got, in thousandths; 0 with none.
    int permille() const;
    // Waits for the reading under way until deadline at most; one still
    // blocked then is given up. Nothing of it is shown.
    void leave(QDeadlineTimer deadline);

    // Polls every two seconds the file polledFile names (none when empty):
    // a size or modification time other than at the start of its last
    // reading (noteFileRead) reads it again. Not while a reading is under
    // way.
    void startPolling(std::function<QString()> polledFile);
    // The file's size and time as a reading of it starts; returns the size
    // (-1 for a file that is not there).
    qint64 noteFileRead(const QString& fileName);
    // The file is to be compared with nothing: the next poll reads it.
    void forgetFileRead();

signals:
    // A reading has ended, before it is shown (or left for another).
    void readingEnded();

private:
    void pollForChange();

    std::function<QString()> m_currentSource;
    std::function<void()> m_readAgain;
    std::function<QString()> m_polledFile;
    std::shared_ptr<Progress> m_progress;
    QThread* m_thread = nullptr;
    QTimer* m_pollTimer = nullptr;
    bool m_readAgainAfter = false;
    qint64 m_seenSize = -1;
    QDateTime m_seenModified;
};
