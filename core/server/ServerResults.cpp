/*
 * Reshapes what the server returns into the structures used for local results: quizzes become
 * numbered log rows, and answers go into a table record by record as the server hands them over.
 */
#include "server/ServerResults.h"

#include "results/ResultDates.h"
#include "results/ResultsLogLine.h"
#include "results/ResultsRow.h"
#include "server/QuizRecord.h"
#include "server/ResultsServer.h"

ResultsLogContent serverResultsContent(const QList<QuizRecord>& quizzes, const QLocale& locale)
{
    ResultsLogContent content;
    content.rows.reserve(static_cast<std::size_t>(quizzes.size()));
    const ResultDates dates(locale);
    int number = 0;
    for (const QuizRecord& quiz : quizzes) {
        // The row's one date is that of the local end: a quiz from 23:50 to 00:10 shows the later
        // day.
        const QDateTime start = quiz.start.toLocalTime();
        const QDateTime end = quiz.end.toLocalTime();
        const std::array<QString, ResultsRow::ColumnCount> fields = {
            quiz.surname,
            quiz.firstName,
            logDate(end.date(), locale),
            logTimeOfDay(start.time(), locale),
            logTimeOfDay(end.time(), locale),
            logSecondsTaken(quiz.milliseconds, locale),
            QString::number(quiz.percentScore) + u'%',
        };
        // Rows are numbered from 1 in the order of the list given.
        content.rows.emplace_back(fields, ++number, quiz.percentScore, dates);
    }
    return content;
}

AnswersTable serverAnswersTable(ResultsServer& server, const QString& machine, const QString& bank)
{
    AnswersTable table;
    QByteArray key;
    server.answers(machine, bank, [&](const QString& quizId, const AnswerRecord& record) {
        // The view passed to add points into key, so key must stay unchanged during that call.
        key = quizId.toUtf8();
        table.add(std::string_view(key.constData(), static_cast<std::size_t>(key.size())), record);
    });
    return table;
}
