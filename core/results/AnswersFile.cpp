/*
 * Turns answer records into CSV bytes and appends them to the file beside the results log.
 * answersCsvRecords makes the lines and answersHeaderLine the titles, and appendAnswerRecords
 * hands both to a single append. Nothing is kept here between calls.
 */
#include "results/AnswersFile.h"

#include "results/ResultsLogLine.h"
#include "util/FileUtils.h"

QString answersFileName()
{
    return QStringLiteral("trivolo-answers.csv");
}

QString answersFilePathBeside(const QString& logPath)
{
    if (logPath.isEmpty())
        return {};
    // No separator is added here, so the directory must come with its own.
    return directoryOfPath(logPath) + answersFileName();
}

// The reader's Column enum and the fields in answersCsvRecords follow this order, so a column
// added here needs the same place in both.
QStringList answersColumnTitles()
{
    return { QStringLiteral("Date"), QStringLiteral("Start"), QStringLiteral("Surname"), QStringLiteral("First name"),
        QStringLiteral("Bank"), QStringLiteral("Bank SHA-256"), QStringLiteral("Question"),
        QStringLiteral("Question text"), QStringLiteral("Answer chosen"), QStringLiteral("Outcome"),
        QStringLiteral("Right answer"), QStringLiteral("Points"), QStringLiteral("Possible"), QStringLiteral("Seconds"),
        QStringLiteral("Status"), QStringLiteral("Picture"), QStringLiteral("Log date"), QStringLiteral("Log start") };
}

QByteArray answersHeaderLine()
{
    // The titles are joined without quoting, which holds only while none of them contains a comma,
    // a quote or a line break.
    return answersColumnTitles().join(u',').toUtf8() + "\r\n";
}

QString answerOutcomeText(AnswerOutcome outcome)
{
    switch (outcome) {
    case AnswerOutcome::Right:
        return QStringLiteral("right");
    case AnswerOutcome::Wrong:
        return QStringLiteral("wrong");
    case AnswerOutcome::NoAnswer:
        return QStringLiteral("no answer");
    case AnswerOutcome::TimeRanOut:
        return QStringLiteral("time ran out");
    case AnswerOutcome::QuizLeft:
        return QStringLiteral("quiz left");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

QByteArray answersCsvRecords(const QList<AnswerRecord>& records)
{
    // Question number 0 becomes an empty cell, which parse accepts only with the outcome "quiz
    // left". Milliseconds are cut to one decimal of a second: 12340 is written as 12.3.
    QByteArray out;
    for (const AnswerRecord& record : records) {
        // Every text that came from a candidate, a bank or a regional setting
        // is a spreadsheet's text, never its formula.
        const QStringList fields { record.start.date().toString(Qt::ISODate),
            record.start.time().toString(QStringLiteral("HH:mm:ss")), spreadsheetTextField(record.surname),
            spreadsheetTextField(record.firstName), spreadsheetTextField(record.bankFile), record.bankHash,
            record.questionNumber > 0 ? QString::number(record.questionNumber) : QString(),
            spreadsheetTextField(record.questionText), spreadsheetTextField(record.chosen),
            answerOutcomeText(record.outcome), spreadsheetTextField(record.rightAnswer),
            QString::number(record.pointsEarned), QString::number(record.pointsPossible),
            QString::number(static_cast<double>(record.milliseconds) / 1000.0, 'f', 1),
            record.unfinished ? QStringLiteral("unfinished") : QStringLiteral("finished"),
            spreadsheetTextField(record.picture), spreadsheetTextField(record.logDate),
            spreadsheetTextField(record.logStart) };
        out += csvLine(fields);
    }
    return out;
}

void appendAnswerRecords(const QString& fileName, const QList<AnswerRecord>& records)
{
    // An empty list stops here too, so that a call with nothing to add does not touch the file.
    if (fileName.isEmpty() || records.isEmpty())
        return;
    appendRecordsToFile(fileName, answersCsvRecords(records), answersHeaderLine());
}
