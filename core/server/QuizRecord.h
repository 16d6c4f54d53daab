#pragma once

#include "results/AnswersFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

struct ResultsLogEntry;

// One finished quiz, as the results server keeps it: what the results log's
// line says, as values, and every question asked. The quiz id, made when the
// quiz ends, names it for good: sending it again is harmless.
struct QuizRecord {
    QString quizId;
    QString surname;
    QString firstName;
    QDateTime start;
    QDateTime end;
    qint64 milliseconds = 0;
    int percentScore = 0;
    // The bank's file name and the SHA-256 of its contents (hex); the hash is
    // empty when the file could not be read at the quiz's end.
    QString bankName;
    QString bankHash;
    QString machine;
    // The room the administrator's file names ([results] room=); empty
    // where it names none, and in a record the outbox kept before rooms.
    QString room;
    // Every question asked, in the order asked (its place in the quiz is its
    // place here), as the answers file records it. The server keeps what the
    // file's record says of the question (not its picture); the candidate
    // and the bank are the quiz's.
    QList<AnswerRecord> answers;

    bool operator==(const QuizRecord&) const = default;
};

// How a question the server keeps ended, as the answers file says it: an
// answer chosen is right when it is the right answer's text (the server keeps
// the texts, not the places); none chosen, the countdown ran out or the
// candidate passed on.
AnswerOutcome answerOutcome(bool answered, bool timedOut, const QString& chosen, const QString& rightAnswer);

// A record of one of the quiz's questions with the quiz's own fields (start,
// candidate, bank) filled in, for the question's fields to follow.
AnswerRecord answerOfQuiz(const QuizRecord& quiz);

// The record of a quiz just ended, from its log line and its answers file
// records (quizAnswerRecords): a new quiz id, this machine's name and room,
// the bank file's name and hash.
QuizRecord quizRecord(
    const ResultsLogEntry& entry, const QList<AnswerRecord>& answers, const QString& bankFile, const QString& room);

// The record as the outbox keeps it (JSON, UTF-8), and back; no value for
// bytes that are not such a record.
QByteArray quizRecordJson(const QuizRecord& record);
std::optional<QuizRecord> quizRecordFromJson(const QByteArray& bytes);

// A record read back from the outbox: the quiz, or why it cannot be sent
// (a sentence part for the teacher: "its percentage is ...").
struct QuizRecordReading {
    std::optional<QuizRecord> record;
    QString problem;
};
// Reads and checks a record as the outbox keeps it. Every field must be
// there with its own type (a number is not taken from a text), and the quiz
// must be one the program could have finished: see quizRecordProblem.
QuizRecordReading readQuizRecord(const QByteArray& bytes);

// Why the quiz cannot be a finished quiz of the program (empty when it can):
// an end before its start, negative seconds, a percentage outside 0 to 100,
// no bank, a question with negative seconds.
QString quizRecordProblem(const QuizRecord& record);
