/*
 * Describes each quiz setting as one row: its key, kind, default, range, saving rule and a pointer
 * to its member in Values. Loading, saving, range checks, defaults and locking loop over these
 * rows instead of naming the settings one by one. A row's kind decides which of its three member
 * pointers is used, so each switch on kind must touch only the matching one.
 */
#include "settings/SettingsTable.h"

#include "settings/AdminConfig.h"
#include "settings/SettingsRules.h"
#include "util/ShortText.h"

// These are the names as they stand in users' files; with another spelling, beyond a change of
// case, values already saved would no longer be found. The window and language keys have no row,
// so loops over the table pass them by.
const QString SettingsTable::kSection = QStringLiteral("quiz");
const QString SettingsTable::kWindowTopKey = QStringLiteral("window_top_posn");
const QString SettingsTable::kWindowLeftKey = QStringLiteral("window_left_posn");
const QString SettingsTable::kWindowWidthKey = QStringLiteral("window_Width");
const QString SettingsTable::kWindowHeightKey = QStringLiteral("window_Height");
const QString SettingsTable::kLanguageKey = QStringLiteral("Language_Option");

namespace {

using Field = QuizSettings::Field;
using Values = QuizSettings::Values;
using Row = SettingsTable::Row;
using Kind = SettingsTable::Kind;
using Saving = SettingsTable::Saving;

// The members not named here, such as the range and the other two pointers, keep the initial
// values Row gives them.
Row path(Field field, const char* key, const char* defaultPath, QString Values::*member)
{
    return { .field = field,
        .key = QLatin1String(key),
        .kind = Kind::Path,
        .defaultPath = QLatin1String(defaultPath),
        .text = member };
}

Row number(Field field, const char* key, int defaultNumber, int low, int high, int Values::*member)
{
    return { .field = field,
        .key = QLatin1String(key),
        .kind = Kind::Number,
        .defaultNumber = defaultNumber,
        .low = low,
        .high = high,
        .number = member };
}

// A switch keeps its default in defaultNumber as 1 or 0, which setDefault and the load turn back
// into a bool by comparing with 0.
Row flag(Field field, const char* key, bool defaultValue, Saving saving, bool Values::*member)
{
    return { .field = field,
        .key = QLatin1String(key),
        .kind = Kind::Switch,
        .saving = saving,
        .defaultNumber = defaultValue ? 1 : 0,
        .flag = member };
}

} // namespace

// The table is built on the first call and lives until the program ends, so references to its rows
// stay valid. The order of the rows is the order in which a save writes their keys.
const QList<Row>& SettingsTable::rows()
{
    // Each key bears the name of the settings dialog's field that shows it;
    // the switches the dialog does not show end in "_Option".
    static const QList<Row> table {
        path(Field::ResultsLogFile, "Quiz_Results_Log_File_Name_Edit", "trivolo.log", &Values::resultsLogFile),
        path(Field::QuestionBankFile, "Quiz_Q_and_A_File_Edit", "quizqst.txt", &Values::questionBankFile),
        number(Field::DefaultTimeAllowed, "Default_Time_Allowed_SpinEdit", 5, 0, 99, &Values::defaultTimeAllowed),
        number(Field::DefaultWeighting, "Default_Question_Weighting_SpinEdit", 1, 1, 99, &Values::defaultWeighting),
        number(Field::NumberToAsk, "Number_Questions_To_Ask_SpinEdit", 5, 1, 999, &Values::numberToAsk),
        flag(Field::PlaySounds, "Play_Sounds_CheckBox", true, Saving::Always, &Values::playSounds),
        number(Field::LetterDelayMs, "Question_Letter_Delay_Millisec_SpinEdit", 25, 0, 999, &Values::letterDelayMs),
        // Not in the settings dialog, so a candidate cannot switch it back
        // on: an exam room writes it into the file by hand, set to 0.
        flag(Field::ReviewLastQuiz, "Review_Last_Quiz_Option", true, Saving::Never, &Values::reviewLastQuiz),
        // View > Seconds Left: written only once on or in the file, so the
        // first run's file holds the eleven keys it always held.
        flag(
            Field::CountdownSeconds, "Countdown_Seconds_Option", false, Saving::OnceChanged, &Values::countdownSeconds),
        // The answers file beside the results log, on unless set to 0; not in
        // the dialog either.
        flag(Field::AnswersFile, "Answers_File_Option", true, Saving::OnceChanged, &Values::answersFile),
    };
    return table;
}

// A field without a row would run into undefined behaviour at the end, so a new Field value needs
// its row in the table as well.
const Row& SettingsTable::row(Field field)
{
    for (const Row& each : rows()) {
        if (each.field == field)
            return each;
    }
    // Every field has its row (the table's test reads them all).
    Q_UNREACHABLE();
}

// With the range 1 to 999, a numberToAsk of 0 becomes 1 and 1500 becomes 999. A switch has no
// range to keep.
void Row::bringIntoRange(Values& values) const
{
    switch (kind) {
    case Kind::Path:
        values.*text = toShortText(values.*text);
        break;
    case Kind::Number:
        values.*number = clampInto(values.*number, low, high);
        break;
    case Kind::Switch:
        break;
    }
}

// Defaults are stored without a range check, so a row's default must itself lie between its low
// and high.
void Row::setDefault(Values& values) const
{
    switch (kind) {
    case Kind::Path:
        values.*text = defaultPath;
        break;
    case Kind::Number:
        values.*number = defaultNumber;
        break;
    case Kind::Switch:
        values.*flag = defaultNumber != 0;
        break;
    }
}

// Paths compare by exact text, so a change of case alone counts as a difference.
bool Row::sameIn(const Values& a, const Values& b) const
{
    switch (kind) {
    case Kind::Path:
        return a.*text == b.*text;
    case Kind::Number:
        return a.*number == b.*number;
    case Kind::Switch:
        return a.*flag == b.*flag;
    }
    return true;
}

// The source comes first: setValues passes the held values as from and the new ones as to, and
// swapping them would let a locked value change.
void Row::copy(const Values& from, Values& to) const
{
    switch (kind) {
    case Kind::Path:
        to.*text = from.*text;
        break;
    case Kind::Number:
        to.*number = from.*number;
        break;
    case Kind::Switch:
        to.*flag = from.*flag;
        break;
    }
}

// A fresh Values already carries the table's defaults. For a OnceChanged row the save skips the
// key only when this is true and the file has no line for it, so a switch set back to its default
// still updates its existing line.
bool Row::holdsDefault(const Values& values) const
{
    Values defaults;
    return sameIn(values, defaults);
}

// The text must be one that the load reads back to the same value: plain decimal for numbers, and
// 1 or 0 for switches, which are read as integers.
QString Row::storedText(const Values& values) const
{
    switch (kind) {
    case Kind::Path:
        return values.*text;
    case Kind::Number:
        return QString::number(values.*number);
    case Kind::Switch:
        return values.*flag ? QStringLiteral("1") : QStringLiteral("0");
    }
    return {};
}

// The administrator's entries are matched by section and key, and the result follows the table's
// order.
QList<Field> SettingsTable::lockedFields(const AdminConfig& admin)
{
    QList<Field> fields;
    for (const Row& each : rows()) {
        if (admin.isImmutable(kSection, each.key))
            fields.append(each.field);
    }
    return fields;
}

QString SettingsTable::lockReason(const AdminConfig& admin, Field field)
{
    return admin.immutableReason(kSection, row(field).key);
}
