/*
 * Turns a finished quiz into a record, writes that record as JSON for the outbox, and reads it
 * back with checks. quizRecord builds the record from the log entry and the answers,
 * quizRecordJson writes it, and readQuizRecord parses the bytes, stopping at the first thing
 * wrong. The writer and the reader share their key names and types, so a change to one needs the
 * same change in the other. quizRecordProblem holds the rules on values; it ends each otherwise
 * good read, and OutboxSender also runs it on quizzes held in memory, which have not been through
 * the reader.
 */
#include "server/QuizRecord.h"

#include "results/ResultsLogLine.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <QUuid>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Reads the file through the hash from its device. An empty file still gives a hash of 64 hex
// digits, so an empty result means only that opening or reading failed.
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
    // An answer chosen outranks the countdown: with answered and timedOut both true the outcome is
    // Right or Wrong, never TimeRanOut. The texts must match exactly, case and spaces included.
    if (answered)
        return chosen == rightAnswer ? AnswerOutcome::Right : AnswerOutcome::Wrong;
    return timedOut ? AnswerOutcome::TimeRanOut : AnswerOutcome::NoAnswer;
}

// Used when a record is built and when it is read back, so both fill the same fields and the two
// records can compare equal. bankFile gets the bare file name, not a path.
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

QuizRecord quizRecord(
    const ResultsLogEntry& entry, const QList<AnswerRecord>& answers, const QString& bankFile, const QString& room)
{
    QuizRecord record;
    // Each call makes a new id, so calling this twice for one quiz would give two quizzes. The id
    // must then stay with the record through every resend.
    record.quizId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    record.surname = entry.surname;
    record.firstName = entry.firstName;
    // Qt writes a local time in ISO form without its offset. Fixing the offset here makes timeText
    // write it, as in 10:00:00.000+02:00, so the instant survives being read on a machine in
    // another time zone.
    record.start = entry.start.toOffsetFromUtc(entry.start.offsetFromUtc());
    record.end = entry.end.toOffsetFromUtc(entry.end.offsetFromUtc());
    // quizRecordProblem refuses a negative time, so one is raised to 0 here: -5 becomes 0, while
    // 61000 stays.
    record.milliseconds = std::max<qint64>(0, entry.milliseconds);
    record.percentScore = entry.percentScore;
    record.bankName = QFileInfo(bankFile).fileName();
    record.bankHash = bankHash(bankFile);
    record.machine = QSysInfo::machineHostName();
    record.room = room;
    // The quiz's own fields, so that the records read back from the outbox
    // are the same; the server keeps no picture, and the quiz is finished.
    for (const AnswerRecord& answer : answers) {
        // Copies the quiz's fields out of record, so the candidate, start, bank name and hash must
        // already be set above.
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
        // Places count from 1, as position is raised before it is written. With no answer chosen,
        // chosenAnswer is an empty text and answered is false; the reader goes by answered, so a
        // chosen answer that is itself empty stays distinct.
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
        { QStringLiteral("room"), record.room },
        { QStringLiteral("answers"), answers },
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

namespace {

// The context must be the one given to QT_TRANSLATE_NOOP at the callers; otherwise no translation
// is found and the source text comes back.
QString recordText(const char* text)
{
    return QCoreApplication::translate("QuizRecord", text);
}

// A whole number that the field holds as a number (JSON's numbers are
// doubles: one with a fraction, or beyond what a double holds exactly, is not
// one).
std::optional<qint64> wholeNumber(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    constexpr double kExact = 9007199254740992.0; // 2^53
    // The range is checked before the cast, which is undefined for a double that does not fit. 85
    // passes; 85.5 fails because its floor is 85.
    if (!(number >= -kExact && number <= kExact) || std::floor(number) != number)
        return std::nullopt;
    return static_cast<qint64>(number);
}

// An empty text is a value; a missing key, a null or a number gives none.
std::optional<QString> textOf(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

} // namespace

QuizRecordReading readQuizRecord(const QByteArray& bytes)
{
    QuizRecordReading reading;
    // Every early return goes through here, with reading.record still unset, so a refused record
    // never reaches the caller half filled.
    const auto refuse = [&](const char* why) {
        reading.problem = recordText(why);
        return reading;
    };
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return refuse(QT_TRANSLATE_NOOP("QuizRecord", "it is not a quiz's record"));
    const QJsonObject object = document.object();
    QuizRecord record;
    const std::optional<QString> quizId = textOf(object, QStringLiteral("quizId"));
    // fromString gives a null id for text that is not a UUID, so this catches malformed ids as
    // well as missing ones.
    if (!quizId || QUuid::fromString(*quizId).isNull())
        return refuse(QT_TRANSLATE_NOOP("QuizRecord", "it has no quiz id"));
    record.quizId = *quizId;
    const std::optional<QString> surname = textOf(object, QStringLiteral("surname"));
    const std::optional<QString> firstName = textOf(object, QStringLiteral("firstName"));
    const std::optional<QString> bankName = textOf(object, QStringLiteral("bankName"));
    const std::optional<QString> bankHash = textOf(object, QStringLiteral("bankHash"));
    const std::optional<QString> machine = textOf(object, QStringLiteral("machine"));
    const std::optional<QString> start = textOf(object, QStringLiteral("start"));
    const std::optional<QString> end = textOf(object, QStringLiteral("end"));
    // Only presence and type are checked here. Empty texts pass, as bankHash must when the bank
    // could not be read; a blank bank name is refused later by quizRecordProblem.
    if (!surname || !firstName || !bankName || !bankHash || !machine || !start || !end)
        return refuse(QT_TRANSLATE_NOOP("QuizRecord", "a field of the quiz is missing or not a text"));
    record.surname = *surname;
    record.firstName = *firstName;
    record.bankName = *bankName;
    record.bankHash = *bankHash;
    record.machine = *machine;
    // Absent from the records kept before rooms were named.
    const QJsonValue room = object.value(QStringLiteral("room"));
    if (!room.isUndefined() && !room.isString())
        return refuse(QT_TRANSLATE_NOOP("QuizRecord", "a field of the quiz is missing or not a text"));
    record.room = room.toString();
    record.start = QDateTime::fromString(*start, Qt::ISODateWithMs);
    record.end = QDateTime::fromString(*end, Qt::ISODateWithMs);
    if (!record.start.isValid() || !record.end.isValid())
        return refuse(QT_TRANSLATE_NOOP("QuizRecord", "its start or end is not a date and time"));
    const std::optional<qint64> milliseconds = wholeNumber(object, QStringLiteral("milliseconds"));
    const std::optional<qint64> percent = wholeNumber(object, QStringLiteral("percentScore"));
    if (!milliseconds)
        return refuse(QT_TRANSLATE_NOOP("QuizRecord", "its time taken is not a number"));
    // Checked before the narrowing to int below, so a huge number cannot wrap into the valid
    // range.
    if (!percent || *percent < 0 || *percent > 100)
        return refuse(QT_TRANSLATE_NOOP("QuizRecord", "its percentage is not a whole number from 0 to 100"));
    record.milliseconds = *milliseconds;
    record.percentScore = static_cast<int>(*percent);
    if (!object.value(QStringLiteral("answers")).isArray())
        return refuse(QT_TRANSLATE_NOOP("QuizRecord", "it has no list of the questions asked"));
    // The questions in the order of their places (the order written).
    QList<std::pair<qint64, AnswerRecord>> placed;
    for (const QJsonValue& value : object.value(QStringLiteral("answers")).toArray()) {
        // An entry that is not an object becomes an empty one, and then fails the checks below for
        // its missing fields.
        const QJsonObject item = value.toObject();
        AnswerRecord answer = answerOfQuiz(record);
        const std::optional<qint64> position = wholeNumber(item, QStringLiteral("position"));
        const std::optional<qint64> number = wholeNumber(item, QStringLiteral("questionNumber"));
        const std::optional<qint64> earned = wholeNumber(item, QStringLiteral("pointsEarned"));
        const std::optional<qint64> possible = wholeNumber(item, QStringLiteral("pointsPossible"));
        const std::optional<qint64> seconds = wholeNumber(item, QStringLiteral("milliseconds"));
        const std::optional<QString> text = textOf(item, QStringLiteral("questionText"));
        const std::optional<QString> right = textOf(item, QStringLiteral("rightAnswer"));
        const QJsonValue answered = item.value(QStringLiteral("answered"));
        const QJsonValue timedOut = item.value(QStringLiteral("timedOut"));
        constexpr qint64 kIntRange = std::numeric_limits<int>::max();
        // Also false for a missing number, so the casts to int below neither read an empty
        // optional nor lose digits. Negative points are allowed.
        const auto inIntRange
            = [&](const std::optional<qint64>& n) { return n && *n >= -kIntRange && *n <= kIntRange; };
        // The chosen text matters only when answered is true. A value of answered that is not a
        // boolean counts as false here, but isBool refuses it just below.
        const bool chosenRead = !answered.toBool() || item.value(QStringLiteral("chosenAnswer")).isString();
        if (!inIntRange(position) || !inIntRange(number) || !inIntRange(earned) || !inIntRange(possible) || !seconds
            || !text || !right || !answered.isBool() || !timedOut.isBool() || !chosenRead)
            return refuse(QT_TRANSLATE_NOOP("QuizRecord", "a question of the quiz is not recorded whole"));
        answer.questionNumber = static_cast<int>(*number);
        answer.questionText = *text;
        answer.chosen = answered.toBool() ? item.value(QStringLiteral("chosenAnswer")).toString() : QString();
        answer.timedOut = timedOut.toBool();
        answer.rightAnswer = *right;
        // The JSON holds no outcome; it is worked out again from the stored fields. Not answered
        // with timedOut true gives TimeRanOut.
        answer.outcome = answerOutcome(answered.toBool(), answer.timedOut, answer.chosen, answer.rightAnswer);
        answer.pointsEarned = static_cast<int>(*earned);
        answer.pointsPossible = static_cast<int>(*possible);
        answer.milliseconds = *seconds;
        placed.append({ *position, answer });
    }
    // Places serve only to sort and are then dropped. Gaps and duplicates are accepted, equal
    // places keeping their order in the file: 3, 1, 1 becomes 1, 1, 3.
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [place, answer] : placed)
        record.answers << answer;
    // Runs last, as it needs the whole record with its answers. The record is handed over only
    // when there is no problem, so a reading holds one or the other.
    reading.problem = quizRecordProblem(record);
    if (reading.problem.isEmpty())
        reading.record = std::move(record);
    return reading;
}

// Drops the reason; call readQuizRecord where it has to be shown.
std::optional<QuizRecord> quizRecordFromJson(const QByteArray& bytes)
{
    return readQuizRecord(bytes).record;
}

QString quizRecordProblem(const QuizRecord& record)
{
    // Returns the first rule broken, so later ones go unreported. An end equal to the start
    // passes.
    if (record.end < record.start)
        return recordText(QT_TRANSLATE_NOOP("QuizRecord", "it ends before it starts"));
    // The results table's column holds up to 999 999 999.999 seconds.
    constexpr qint64 kLongestMilliseconds = 999'999'999'999;
    if (record.milliseconds < 0 || record.milliseconds > kLongestMilliseconds)
        return recordText(QT_TRANSLATE_NOOP("QuizRecord", "its time taken is negative or out of range"));
    if (record.percentScore < 0 || record.percentScore > 100)
        return recordText(QT_TRANSLATE_NOOP("QuizRecord", "its percentage is not a whole number from 0 to 100"));
    if (record.bankName.trimmed().isEmpty())
        return recordText(QT_TRANSLATE_NOOP("QuizRecord", "it names no question bank"));
    // A quiz without questions passes, as the loop has nothing to refuse.
    for (const AnswerRecord& answer : record.answers) {
        if (answer.milliseconds < 0 || answer.milliseconds > kLongestMilliseconds)
            return recordText(QT_TRANSLATE_NOOP("QuizRecord", "a question of the quiz has a negative time taken"));
    }
    return {};
}
