#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

struct QuizRecord;

// The quizzes waiting for the results server: one file per quiz in a folder
// of the user's data folder, each written whole or not at all, named so that
// their names sort in the order the quizzes ended. A quiz leaves only once the
// server has it.
class Outbox {
    Q_DECLARE_TR_FUNCTIONS(Outbox)

public:
    explicit Outbox(QString folder);

    // The user's outbox: outbox/ in the user's data folder
    // (~/.local/share/trivolo/outbox).
    static QString defaultFolder();

    const QString& folder() const { return m_folder; }

    // Keeps the quiz. Throws TrivoloError when it cannot be written (the
    // folder cannot be made, the disk is full, ...); the outbox is then as
    // it was.
    void put(const QuizRecord& record) const;

    // The waiting quizzes' files, oldest first.
    QStringList waitingFiles() const;
    int waitingCount() const;

    // The quiz in a waiting file; no value when it cannot be read as one.
    std::optional<QuizRecord> read(const QString& file) const;
    // The quiz is on the server: its file goes. A file already gone (another
    // of the user's windows sent it) is no fault.
    void remove(const QString& file) const;
    // A file that holds no quiz is set aside (renamed *.unreadable), so the
    // quizzes after it are sent.
    void setAside(const QString& file) const;

    // Why the last try to send stopped, kept beside the quizzes (problem.txt)
    // for the windows that show the outbox; an empty text clears it. A note
    // that cannot be written is left out: the quizzes matter, not the note.
    void noteProblem(const QString& problem) const;
    QString problem() const;

private:
    QString m_folder;
};

// "N quizzes waiting for the server" ("1 quiz ..."); empty for none.
QString waitingForServerLine(int count);
