#include "server/QuizRecord.h"

#include "quiz/AskedQuestion.h"
#include "results/ResultsLogLine.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <QUuid>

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

QString placed(const QStringList& choices, int place)
{
    return place >= 1 && place <= choices.size() ? choices.at(place - 1) : QString();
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

QuizRecord quizRecord(const ResultsLogEntry& entry, const QList<AskedQuestion>& asked, const QString& bankFile)
{
    QuizRecord record;
    record.quizId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    record.surname = entry.surname;
    record.firstName = entry.firstName;
    record.start = entry.start.toOffsetFromUtc(entry.start.offsetFromUtc());
    record.end = entry.end.toOffsetFromUtc(entry.end.offsetFromUtc());
    record.milliseconds = std::max<qint64>(0, entry.start.msecsTo(entry.end));
    record.percentScore = entry.percentScore;
    record.bankName = QFileInfo(bankFile).fileName();
    record.bankHash = bankHash(bankFile);
    record.machine = QSysInfo::machineHostName();
    int position = 0;
    for (const AskedQuestion& question : asked) {
        ServerAnswer answer;
        answer.position = ++position;
        answer.questionNumber = question.bankIndex + 1;
        answer.questionText = question.questionText;
        answer.answered = question.answered();
        answer.chosenAnswer = placed(question.choices, question.chosenPlace);
        answer.timedOut = question.timedOut;
        answer.rightAnswer = placed(question.choices, question.rightPlace);
        answer.pointsEarned = question.pointsEarned;
        answer.pointsPossible = question.pointsPossible;
        answer.milliseconds = question.milliseconds;
        record.answers << answer;
    }
    return record;
}

QByteArray quizRecordJson(const QuizRecord& record)
{
    QJsonArray answers;
    for (const ServerAnswer& answer : record.answers) {
        answers.append(QJsonObject {
            { QStringLiteral("position"), answer.position },
            { QStringLiteral("questionNumber"), answer.questionNumber },
            { QStringLiteral("questionText"), answer.questionText },
            { QStringLiteral("chosenAnswer"), answer.chosenAnswer },
            { QStringLiteral("answered"), answer.answered },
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
    for (const QJsonValue& value : object.value(QStringLiteral("answers")).toArray()) {
        const QJsonObject item = value.toObject();
        ServerAnswer answer;
        answer.position = item.value(QStringLiteral("position")).toInt();
        answer.questionNumber = item.value(QStringLiteral("questionNumber")).toInt();
        answer.questionText = item.value(QStringLiteral("questionText")).toString();
        answer.chosenAnswer = item.value(QStringLiteral("chosenAnswer")).toString();
        answer.answered = item.value(QStringLiteral("answered")).toBool();
        answer.timedOut = item.value(QStringLiteral("timedOut")).toBool();
        answer.rightAnswer = item.value(QStringLiteral("rightAnswer")).toString();
        answer.pointsEarned = item.value(QStringLiteral("pointsEarned")).toInt();
        answer.pointsPossible = item.value(QStringLiteral("pointsPossible")).toInt();
        answer.milliseconds = item.value(QStringLiteral("milliseconds")).toInteger();
        record.answers << answer;
    }
    return record;
}
