#pragma once

#include "server/QuizRecord.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// The quizzes waiting for the results server: one file per quiz in a folder
// of the user's data folder, each written whole or not at all, named
// "<sequence>-<quiz id>.quiz" with a zero-padded sequence number one above
// every name there, so that the names sort in the order the quizzes ended
// whatever the wall clock did meanwhile. A quiz leaves only once the server
// has it.
//
// Anyone who can sit at the user's session can write there, so nothing in the
// folder is trusted: a record is read only from a regular file of at most
// kMaxFileBytes, never through a symbolic link, and checked before it goes
// (readQuizRecord); what does not pass is set aside into set-aside/ with a
// file "<name>.reason" beside it, for the room's teacher to see, and the
// quizzes after it go on.
//
// What the program cannot leave in the folder stays with it until it ends,
// shared by every Outbox of the same folder in the program (the sender's
// thread and the windows): quizzes the folder could not take (a full disk,
// a read-only folder), held in memory in their order; files sent or set aside
// that could not be removed or moved, which are neither sent again nor
// counted as waiting.
class Outbox {
    Q_DECLARE_TR_FUNCTIONS(Outbox)

public:
    // The largest record read: a quiz of a thousand long questions is well
    // under it.
    static constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

    explicit Outbox(QString folder);

    // The user's outbox: outbox/ in the user's data folder
    // (~/.local/share/trivolo/outbox).
    static QString defaultFolder();

    const QString& folder() const { return m_folder; }
    QString setAsideFolder() const;

    // Keeps the quiz, after every quiz kept before it. The quizzes held in
    // memory go to the folder first, in order, once it takes them again.
    // When the folder cannot take the quiz (it cannot be made, the disk is
    // full, ...), the quiz is held in memory instead, still in its place, and
    // TrivoloError says why.
    void put(const QuizRecord& record) const;

    // The waiting quizzes' files, in their order (those this program could
    // not remove or move after sending or setting them aside left out).
    QStringList waitingFiles() const;
    // The quizzes waiting: the files and those held in memory.
    int waitingCount() const;

    // The quizzes held in memory, oldest first; they come after every file.
    QList<QuizRecord> heldInMemory() const;
    int heldInMemoryCount() const;
    // The quiz held in memory is on the server (or set aside).
    void release(const QString& quizId) const;

    // The quiz in a waiting file, checked; or why it cannot be sent (a link,
    // not a regular file, too large, not a record the program writes).
    QuizRecordReading read(const QString& file) const;

    // The quiz is on the server: its file goes. Returns empty, or why it could
    // not go; then this program neither sends it again nor counts it. A file
    // already gone (another of the user's windows sent it) is no fault.
    QString remove(const QString& file) const;
    // A file that cannot be sent, moved into set-aside/ with its reason
    // beside it, so the quizzes after it are sent. One that cannot be moved
    // is left out by this program from then on, and listed as set aside.
    void setAside(const QString& file, const QString& reason) const;
    // The same for a quiz held in memory: its record and its reason go to
    // set-aside/ when they can.
    void setAside(const QuizRecord& record, const QString& reason) const;

    // A quiz set aside: its file's name and why.
    struct SetAside {
        QString name;
        QString reason;
    };
    QList<SetAside> setAsideQuizzes() const;

    // Why the last try to send stopped, kept beside the quizzes (problem.txt)
    // for the windows that show the outbox; an empty text clears it. A note
    // that cannot be written is left out: the quizzes matter, not the note.
    void noteProblem(const QString& problem) const;
    QString problem() const;

private:
    void write(const QuizRecord& record) const;

    QString m_folder;
};

// "N quizzes waiting for the server" ("1 quiz ..."); empty for none.
QString waitingForServerLine(int count);

// The line for the room's teacher (the main window's status, the results
// window): the quizzes waiting, how many of them only in memory, and how many
// are set aside; empty when all went.
QString outboxStatusLine(const Outbox& outbox);
// Its tooltip: problem (why the last try stopped: the sender's own, or the
// outbox's note of it) and why each quiz was set aside.
QString outboxStatusDetails(const Outbox& outbox, const QString& problem);
