#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The answers file, trivolo-answers.csv, beside the results log: one record
// per question asked, so a teacher sees which questions a room got wrong.
// Comma-separated (RFC 4180): UTF-8, a header line, CR LF after each record,
// a field in double quotes with its quotes doubled when it holds a comma, a
// quote or a line break. Dates and times are written the same way on every
// machine (2026-12-24, 14:05:10) and seconds with a full stop, so the records
// of a room whose machines have different regional settings read alike.
// The results log keeps its own line; this file is the detail beside it, and
// names that line by its date and start exactly as the log wrote them, so a
// reader finds the line's quiz whatever its own regional settings. Every
// text cell a spreadsheet would run as a formula is written as text
// (spreadsheetTextField) and read back without the apostrophe.

// How one question of a quiz ended.
enum class AnswerOutcome {
    Right,
    Wrong,
    // Passed on without a choice.
    NoAnswer,
    // The countdown ran out with no choice checked (a choice checked then is
    // scored as right or wrong).
    TimeRanOut,
    // The quiz was left while the question was on show, or before any
    // question was asked.
    QuizLeft,
};

struct AnswerRecord {
    QDateTime start;
    QString surname;
    QString firstName;
    // The bank's file name (without its folder) and the SHA-256 of its bytes
    // in hexadecimal: the same name with another hash is another version.
    QString bankFile;
    QString bankHash;
    // From 1 in the bank's order; 0 for the record of a quiz left before any
    // question was asked.
    int questionNumber = 0;
    QString questionText;
    // Empty unless an answer was chosen.
    QString chosen;
    AnswerOutcome outcome = AnswerOutcome::NoAnswer;
    QString rightAnswer;
    int pointsEarned = 0;
    int pointsPossible = 0;
    qint64 milliseconds = 0;
    // The countdown ran out: the outcome says so when nothing was checked; a
    // choice checked then was scored, right or wrong. The file keeps the
    // outcome only; the results server keeps this too.
    bool timedOut = false;
    // The quiz was not finished: every record of it says so.
    bool unfinished = false;
    // The question's picture as the bank names it; empty when it has none.
    // Its column may be missing from a file written before.
    QString picture;
    // The date and start of the quiz's results log line, as the log wrote
    // them (in the regional forms of the machine that wrote it); empty for a
    // quiz that has no line (left unfinished) and in files written before.
    QString logDate;
    QString logStart;

    // An answer was chosen (right or wrong).
    bool answered() const { return outcome == AnswerOutcome::Right || outcome == AnswerOutcome::Wrong; }

    bool operator==(const AnswerRecord&) const = default;
};

// The name of the answers file.
QString answersFileName();

// The answers file beside the results log logPath (the same folder); empty
// for an empty log name, which turns logging off.
QString answersFilePathBeside(const QString& logPath);

// The column titles, in their order, and the header line (with its CR LF).
QStringList answersColumnTitles();
QByteArray answersHeaderLine();

// The outcome as the file writes it: "right", "wrong", "no answer", "time
// ran out", "quiz left".
QString answerOutcomeText(AnswerOutcome outcome);

// The records, each with its CR LF, without the header.
QByteArray answersCsvRecords(const QList<AnswerRecord>& records);

// Appends records to fileName with one write under the results log's lock
// and bounded wait (see appendRecordsToFile); a new or empty file gets
// the header first. Throws InOutError as the log's append does.
void appendAnswerRecords(const QString& fileName, const QList<AnswerRecord>& records);
