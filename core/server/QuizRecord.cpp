#include "server/QuizRecord.h"

#include "results/ResultsLogLine.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <QUuid>
#include <algorithm>

namespace {

QString bankHash(const QString& bankFile)
{
    QFile file(bankFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

// Times travel with their offset from UTC, so the server stores the instant.
QString timeText(const QDateTime& time)
{
    return time.toString(Qt::ISODateWithMs);
}

} // namespace

AnswerOutcome answerOutcome(bool answered, bool timedOut, const QString& chosen, const QString& rightAnswer)
{
    if (answered)
        return chosen == rightAnswer ? AnswerOutcome::Right : AnswerOutcome::Wrong;
    return timedOut ? AnswerOutcome::TimeRanOut : AnswerOutcome::NoAnswer;
}

AnswerRecord answerOfQuiz(const QuizRecord& quiz)
{
    AnswerRecord answer;
    answer.start = quiz.start;
    answer.surname = quiz.surname;
    answer.firstName = quiz.firstName;
    answer.bankFile = quiz.bankName;
    answer.bankHash = quiz.bankHash;
    return answer;
}

QuizRecord quizRecord(const ResultsLogEntry& entry, const QList<AnswerRecord>& answers, const QString& bankFile)
{
    QuizRecord record;
    record.quizId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    record.surname = entry.surname;
    record.firstName = entry.firstName;
    record.start = entry.start.toOffsetFromUtc(entry.start.offsetFromUtc());
    record.end = entry.end.toOffsetFromUtc(entry.end.offsetFromUtc());
    record.milliseconds = std::max<qint64>(0, entry.milliseconds);
    record.percentScore = entry.percentScore;
    record.bankName = QFileInfo(bankFile).fileName();
    record.bankHash = bankHash(bankFile);
    record.machine = QSysInfo::machineHostName();
    // The quiz's own fields, so that the records read back from the outbox
    // are the same; the server keeps no picture, and the quiz is finished.
    for (const AnswerRecord& answer : answers) {
        AnswerRecord kept = answerOfQuiz(record);
        kept.questionNumber = answer.questionNumber;
        kept.questionText = answer.questionText;
        kept.chosen = answer.chosen;
        kept.outcome = answer.outcome;
        kept.rightAnswer = answer.rightAnswer;
        kept.pointsEarned = answer.pointsEarned;
        kept.pointsPossible = answer.pointsPossible;
        kept.milliseconds = answer.milliseconds;
        kept.timedOut = answer.timedOut;
        record.answers << kept;
    }
    return record;
}

QByteArray quizRecordJson(const QuizRecord& record)
{
    QJsonArray answers;
    int position = 0;
    for (const AnswerRecord& answer : record.answers) {
        answers.append(QJsonObject {
            { QStringLiteral("position"), ++position },
            { QStringLiteral("questionNumber"), answer.questionNumber },
            { QStringLiteral("questionText"), answer.questionText },
            { QStringLiteral("chosenAnswer"), answer.answered() ? answer.chosen : QString() },
            { QStringLiteral("answered"), answer.answered() },
            { QStringLiteral("timedOut"), answer.timedOut },
            { QStringLiteral("rightAnswer"), answer.rightAnswer },
            { QStringLiteral("pointsEarned"), answer.pointsEarned },
            { QStringLiteral("pointsPossible"), answer.pointsPossible },
            { QStringLiteral("milliseconds"), answer.milliseconds },
        });
    }
    const QJsonObject object {
        { QStringLiteral("quizId"), record.quizId },
        { QStringLiteral("surname"), record.surname },
        { QStringLiteral("firstName"), record.firstName },
        { QStringLiteral("start"), timeText(record.start) },
        { QStringLiteral("end"), timeText(record.end) },
        { QStringLiteral("milliseconds"), record.milliseconds },
        { QStringLiteral("percentScore"), record.percentScore },
        { QStringLiteral("bankName"), record.bankName },
        { QStringLiteral("bankHash"), record.bankHash },
        { QStringLiteral("machine"), record.machine },
        { QStringLiteral("answers"), answers },
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<QuizRecord> quizRecordFromJson(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    QuizRecord record;
    record.quizId = object.value(QStringLiteral("quizId")).toString();
    if (QUuid::fromString(record.quizId).isNull())
        return std::nullopt;
    record.surname = object.value(QStringLiteral("surname")).toString();
    record.firstName = object.value(QStringLiteral("firstName")).toString();
    record.start = QDateTime::fromString(object.value(QStringLiteral("start")).toString(), Qt::ISODateWithMs);
    record.end = QDateTime::fromString(object.value(QStringLiteral("end")).toString(), Qt::ISODateWithMs);
    if (!record.start.isValid() || !record.end.isValid())
        return std::nullopt;
    record.milliseconds = object.value(QStringLiteral("milliseconds")).toInteger();
    record.percentScore = object.value(QStringLiteral("percentScore")).toInt();
    record.bankName = object.value(QStringLiteral("bankName")).toString();
    record.bankHash = object.value(QStringLiteral("bankHash")).toString();
    record.machine = object.value(QStringLiteral("machine")).toString();
    // The questions in the order of their places (the order written).
    QList<std::pair<int, AnswerRecord>> placed;
    for (const QJsonValue& value : object.value(QStringLiteral("answers")).toArray()) {
        const QJsonObject item = value.toObject();
        AnswerRecord answer = answerOfQuiz(record);
        answer.questionNumber = item.value(QStringLiteral("questionNumber")).toInt();
        answer.questionText = item.value(QStringLiteral("questionText")).toString();
        const bool answered = item.value(QStringLiteral("answered")).toBool();
        answer.chosen = answered ? item.value(QStringLiteral("chosenAnswer")).toString() : QString();
        answer.timedOut = item.value(QStringLiteral("timedOut")).toBool();
        answer.rightAnswer = item.value(QStringLiteral("rightAnswer")).toString();
        answer.outcome = answerOutcome(answered, answer.timedOut, answer.chosen, answer.rightAnswer);
        answer.pointsEarned = item.value(QStringLiteral("pointsEarned")).toInt();
        answer.pointsPossible = item.value(QStringLiteral("pointsPossible")).toInt();
        answer.milliseconds = item.value(QStringLiteral("milliseconds")).toInteger();
        placed.append({ item.value(QStringLiteral("position")).toInt(), answer });
    }
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [place, answer] : placed)
        record.answers << answer;
    return record;
}
