#pragma once

#include "results/AnswersFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

struct AskedQuestion;
struct ResultsLogEntry;

// One question asked, as the results server keeps it.
struct ServerAnswer {
    // The question's place in the quiz, from 1.
    int position = 0;
    // The question's number in the bank, from 1.
    int questionNumber = 0;
    QString questionText;
    // Empty when no answer was chosen.
    QString chosenAnswer;
    bool answered = false;
    bool timedOut = false;
    QString rightAnswer;
    int pointsEarned = 0;
    int pointsPossible = 0;
    qint64 milliseconds = 0;

    bool operator==(const ServerAnswer&) const = default;
};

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
    QList<ServerAnswer> answers;

    bool operator==(const QuizRecord&) const = default;
};

// How a question the server keeps ended, as the answers file says it: an
// answer chosen is right when it is the right answer's text (the server keeps
// the texts, not the places); none chosen, the countdown ran out or the
// candidate passed on.
AnswerOutcome answerOutcome(bool answered, bool timedOut, const QString& chosen, const QString& rightAnswer);

// The record of a quiz just ended: a new quiz id, this machine's name, the
// bank file's name and hash.
QuizRecord quizRecord(const ResultsLogEntry& entry, const QList<AskedQuestion>& asked, const QString& bankFile);

// The record as the outbox keeps it (JSON, UTF-8), and back; no value for
// bytes that are not such a record.
QByteArray quizRecordJson(const QuizRecord& record);
std::optional<QuizRecord> quizRecordFromJson(const QByteArray& bytes);
