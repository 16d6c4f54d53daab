/*
 * Reads the bytes of an answers file back, either into a compact table of rows or into one
 * candidate's full records. Both ways take the same path: nextRecord splits off a record,
 * readHeader finds the columns from the first one, and the remaining records are checked cell by
 * cell. The fields are views into the bytes or into scratch, so they must be used before the next
 * record is read. Rows from parse and from add meet in addRow, which replaces repeated banks,
 * quizzes and texts by numbers.
 */
#include "results/AnswersTable.h"

#include "results/ResultsLogLine.h"
#include "util/FileUtils.h"
#include "util/TrivoloError.h"

#include <charconv>
#include <cmath>

namespace {

// Splits the next record of bytes at pos into fields, unquoting as RFC 4180
// says; a field with doubled quotes is unquoted into scratch, whose elements
// never move. False at the end of the bytes; ok is false for a record whose
// quotes do not close or have text after them.
bool nextRecord(const QByteArray& bytes, qsizetype& pos, std::vector<std::string_view>& fields,
    std::deque<std::string>& scratch, bool& ok)
{
    // Clearing scratch ends the life of any unquoted text from the record before, so a caller must
    // have copied what it keeps.
    fields.clear();
    scratch.clear();
    ok = true;
    const char* data = bytes.constData();
    const qsizetype n = bytes.size();
    if (pos >= n)
        return false;
    // Each pass takes one field and then looks at what ended it. After a comma the loop always
    // runs again, so a record ending in a comma gets an empty last field.
    for (;;) {
        if (pos < n && data[pos] == '"') {
            const qsizetype start = ++pos;
            bool doubled = false;
            while (pos < n) {
                if (data[pos] == '"') {
                    // Two quotes together stand for one inside the field; a quote on its own
                    // closes it.
                    if (pos + 1 < n && data[pos + 1] == '"') {
                        doubled = true;
                        pos += 2;
                        continue;
                    }
                    break;
                }
                ++pos;
            }
            // A quote that never closes runs to the end of the bytes, so everything after it
            // counts as this one bad record and the next call returns false.
            if (pos >= n) {
                ok = false;
                return true;
            }
            const std::string_view raw(data + start, static_cast<std::size_t>(pos - start));
            ++pos;
            if (doubled) {
                std::string& text = scratch.emplace_back();
                text.reserve(raw.size());
                // Each quote left in raw is the first of a pair, so it is copied and its twin
                // skipped: a""b becomes a"b.
                for (std::size_t i = 0; i < raw.size(); ++i) {
                    text += raw[i];
                    if (raw[i] == '"')
                        ++i;
                }
                // The view points into the string held by scratch. A vector there could move its
                // strings as it grows and leave earlier fields dangling; a deque does not.
                fields.emplace_back(text);
            } else {
                fields.push_back(raw);
            }
        } else {
            const qsizetype start = pos;
            while (pos < n && data[pos] != ',' && data[pos] != '\r' && data[pos] != '\n')
                ++pos;
            fields.emplace_back(data + start, static_cast<std::size_t>(pos - start));
        }
        if (pos >= n)
            return true;
        const char c = data[pos];
        if (c == ',') {
            ++pos;
            continue;
        }
        if (c == '\r' || c == '\n') {
            ++pos;
            // CR LF counts as one ending; a CR or an LF alone ends a record as well.
            if (c == '\r' && pos < n && data[pos] == '\n')
                ++pos;
            return true;
        }
        // Text after a closing quote: the rest of the line goes with it.
        ok = false;
        // Going on past the line feed lets the next call start on a new line, so one bad record
        // does not spoil the next.
        while (pos < n && data[pos] != '\n')
            ++pos;
        if (pos < n)
            ++pos;
        return true;
    }
}

// The whole text has to be the number: an empty cell, "12a" or a value too large for an int is
// refused.
bool readInt(std::string_view text, int& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// from_chars ignores the locale, so the full stop the writer uses is read alike on every machine.
// A negative time is refused.
bool readSeconds(std::string_view text, float& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

// The names must match answerOutcomeText letter for letter; for any other text the outcome is left
// as it was.
bool readOutcome(std::string_view text, AnswerOutcome& outcome)
{
    static const std::pair<std::string_view, AnswerOutcome> kOutcomes[] = {
        { "right", AnswerOutcome::Right },
        { "wrong", AnswerOutcome::Wrong },
        { "no answer", AnswerOutcome::NoAnswer },
        { "time ran out", AnswerOutcome::TimeRanOut },
        { "quiz left", AnswerOutcome::QuizLeft },
    };
    for (const auto& [name, value] : kOutcomes) {
        if (text == name) {
            outcome = value;
            return true;
        }
    }
    return false;
}

QString fromUtf8(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// In the order of answersColumnTitles().
enum Column {
    Date,
    Start,
    Surname,
    FirstName,
    Bank,
    Hash,
    Question,
    QuestionText,
    Chosen,
    Outcome,
    RightAnswer,
    Points,
    Possible,
    Seconds,
    Status,
    // Optional: files written before them have no such columns.
    Picture,
    LogDate,
    LogStart,
    // Sizes the array of column positions, so it has to stay last.
    ColumnCount
};

bool optionalColumn(int column)
{
    return column == Picture || column == LogDate || column == LogStart;
}

// A text cell as it was before the writer guarded it against spreadsheet
// formulas (spreadsheetTextValue, on the file's bytes).
std::string_view cellText(std::string_view cell)
{
    // An apostrophe is dropped only before a character that starts a formula, so '=1 becomes =1.
    // Before any other character it belongs to the text and stays.
    if (cell.size() >= 2 && cell[0] == '\'' && isSpreadsheetFormulaStart(QChar::fromLatin1(cell[1])))
        return cell.substr(1);
    return cell;
}

// Where the header's fields put each column (at, -1 where missing), and the
// fields a record needs to be read: no value when a column other than the
// optional ones is missing, so no record can be read.
std::optional<std::size_t> readHeader(const std::vector<std::string_view>& fields, int (&at)[ColumnCount])
{
    // -1 marks a column as missing, since 0 is a valid position.
    std::fill(std::begin(at), std::end(at), -1);
    const QStringList titles = answersColumnTitles();
    // Columns are found by title, so they may stand in any order and unknown titles are passed
    // over; if a title is repeated, the last one counts.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int column = static_cast<int>(titles.indexOf(fromUtf8(fields[i])));
        if (column >= 0 && column < ColumnCount)
            at[column] = static_cast<int>(i);
    }
    // The header of a file begun before the log's date and start were
    // written ends with the picture; the records added to it since have
    // them after the picture all the same.
    if (at[LogDate] < 0 && at[LogStart] < 0 && at[Picture] >= 0
        && static_cast<std::size_t>(at[Picture]) + 1 == fields.size()) {
        // With the picture last at position 15, these become 16 and 17. Both lie beyond the
        // header's own fields, so a record's length must be checked before they are used.
        at[LogDate] = at[Picture] + 1;
        at[LogStart] = at[Picture] + 2;
    }
    std::size_t needed = 0;
    for (int column = 0; column < ColumnCount; ++column) {
        // The optional columns are read where a record has them.
        if (optionalColumn(column))
            continue;
        if (at[column] < 0)
            return std::nullopt;
        // The furthest required position plus one: in the writer's order Status is at 14, so a
        // record needs 15 fields.
        needed = std::max(needed, static_cast<std::size_t>(at[column]) + 1);
    }
    return needed;
}

} // namespace

// The lookups needed only while rows are being added: they turn a bank's or a quiz's key into its
// number. The two key strings are members so that their memory is reused from row to row.
struct AnswersTable::Building {
    std::unordered_map<std::string, int> bankIds;
    std::unordered_map<std::string, int> quizIds;
    std::string bankKey;
    std::string quizKey;
    std::string lastQuizKey;
    int lastQuiz = -1;
};

// These are defined after Building, because destroying it through its pointer needs the complete
// type.
AnswersTable::AnswersTable() = default;
AnswersTable::~AnswersTable() = default;
AnswersTable::AnswersTable(AnswersTable&&) noexcept = default;
AnswersTable& AnswersTable::operator=(AnswersTable&&) noexcept = default;

// Completes a row whose outcome, points, time and question number the caller has set: it fills in
// the bank, the quiz and the wrong choice, then stores the row.
void AnswersTable::addRow(AnswerRow row, const RowTexts& texts)
{
    if (!m_building)
        m_building = std::make_unique<Building>();
    Building& building = *m_building;
    // The hash is part of the key, so two versions of a bank under one file name are counted
    // apart.
    building.bankKey.assign(texts.bankFile);
    building.bankKey += '\n';
    building.bankKey += texts.bankHash;
    // The number offered is the next index of m_banks and is taken only for a new key, so a bank's
    // number is always its place in that list.
    const auto [bankAt, newBank] = building.bankIds.try_emplace(building.bankKey, static_cast<int>(m_banks.size()));
    if (newBank)
        m_banks.push_back({ fromUtf8(texts.bankFile), fromUtf8(texts.bankHash) });
    row.bank = bankAt->second;

    // The records of one quiz come together, so the quiz is nearly always
    // the one before.
    building.quizKey.assign(texts.quizKey);
    // With the bank in the key, the same start and names on another bank make another quiz.
    building.quizKey += '\n';
    building.quizKey += std::to_string(row.bank);
    if (building.quizKey != building.lastQuizKey) {
        const auto [quizAt, newQuiz] = building.quizIds.try_emplace(building.quizKey, m_quizCount);
        // A quiz is counted once, at its first row, and that row's status decides which of the
        // bank's two counts goes up.
        if (newQuiz) {
            ++m_quizCount;
            AnswerBank& bank = m_banks[static_cast<std::size_t>(row.bank)];
            ++(row.unfinished ? bank.unfinishedQuizzes : bank.quizzes);
        }
        building.lastQuiz = quizAt->second;
        building.lastQuizKey = building.quizKey;
    }
    row.quiz = building.lastQuiz;

    if (row.question > 0) {
        // The bank fills the upper 32 bits and the question the lower: bank 2, question 5 gives
        // 8589934597. The first text seen for a question is the one kept.
        const qint64 key = (qint64(row.bank) << 32) | quint32(row.question);
        if (m_questionTexts.find(key) == m_questionTexts.end())
            m_questionTexts.emplace(key, internText(texts.questionText));
    }
    // Only a wrong answer's text is kept; -1 stands for none, and text turns it into an empty
    // string.
    row.wrongChoice = row.outcome == AnswerOutcome::Wrong ? internText(texts.chosen) : -1;
    m_rows.push_back(row);
}

void AnswersTable::add(std::string_view quizKey, const AnswerRecord& record)
{
    AnswerRow row;
    row.question = record.questionNumber;
    row.outcome = record.outcome;
    row.pointsEarned = record.pointsEarned;
    row.pointsPossible = record.pointsPossible;
    // A negative time counts as 0; 12345 milliseconds become 12.345 seconds.
    row.seconds = static_cast<float>(static_cast<double>(std::max<qint64>(0, record.milliseconds)) / 1000.0);
    row.unfinished = record.unfinished;
    // The views passed to addRow point into these arrays, so they must live until it returns.
    const QByteArray bankFile = record.bankFile.toUtf8();
    const QByteArray bankHash = record.bankHash.toUtf8();
    const QByteArray questionText = record.questionText.toUtf8();
    const QByteArray chosen = record.chosen.toUtf8();
    const auto view = [](const QByteArray& bytes) {
        return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    };
    addRow(row, { view(bankFile), view(bankHash), quizKey, view(questionText), view(chosen) });
}

// Gives equal bytes the same number, so a wrong answer chosen many times is stored once.
int AnswersTable::internText(std::string_view bytes)
{
    const auto found = m_textIds.find(bytes);
    if (found != m_textIds.end())
        return found->second;
    const int id = static_cast<int>(m_texts.size());
    const std::string& kept = m_texts.emplace_back(bytes);
    // The key is a view of the stored string, not of the caller's bytes, which may soon be gone.
    // It relies on m_texts keeping its strings in place as it grows.
    m_textIds.emplace(std::string_view(kept), id);
    return id;
}

QString AnswersTable::text(int id) const
{
    if (id < 0 || static_cast<std::size_t>(id) >= m_texts.size())
        return {};
    return fromUtf8(m_texts[static_cast<std::size_t>(id)]);
}

QString AnswersTable::questionText(int bank, int number) const
{
    // The key must be put together exactly as in addRow.
    const auto found = m_questionTexts.find((qint64(bank) << 32) | quint32(number));
    return found == m_questionTexts.end() ? QString() : text(found->second);
}

AnswersTable AnswersTable::parse(const QByteArray& bytes)
{
    AnswersTable table;
    std::vector<std::string_view> fields;
    std::deque<std::string> scratch;
    fields.reserve(32);
    qsizetype pos = 0;
    bool ok = true;
    // A byte-order mark a spreadsheet may have put first.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        pos = 3;

    // The header names the columns.
    int at[ColumnCount];
    // Without a first record there is an empty table, and nothing is reported as unreadable.
    if (!nextRecord(bytes, pos, fields, scratch, ok))
        return table;
    const std::optional<std::size_t> neededFields = readHeader(fields, at);
    if (!neededFields) {
        // The header is record 1, so this says that the header itself could not be used.
        table.m_unreadable.push_back(1);
        return table;
    }
    const std::size_t needed = *neededFields;

    // Only a guess to save regrowth: 12000 bytes reserve 100 rows.
    table.m_rows.reserve(static_cast<std::size_t>(bytes.size() / 120));
    std::string quizKey;
    int record = 1;
    while (nextRecord(bytes, pos, fields, scratch, ok)) {
        // Blank lines are counted too, while a line break inside quotes is not, so this is a
        // record's number and not always its line.
        ++record;
        if (ok && fields.size() == 1 && fields[0].empty())
            continue; // a blank line
        AnswerRow row;
        bool good = ok && fields.size() >= needed;
        // Valid only once the record is known to have the needed fields, and only for the required
        // columns.
        const auto field = [&](int column) { return fields[static_cast<std::size_t>(at[column])]; };
        if (good) {
            // The number may be missing only when the quiz was left, and the row then keeps its
            // default; a number that is given must be above 0.
            good = readOutcome(field(Outcome), row.outcome) && readInt(field(Points), row.pointsEarned)
                && readInt(field(Possible), row.pointsPossible) && readSeconds(field(Seconds), row.seconds)
                && (field(Question).empty() ? row.outcome == AnswerOutcome::QuizLeft
                                            : readInt(field(Question), row.question) && row.question > 0);
            const std::string_view status = field(Status);
            row.unfinished = status == "unfinished";
            good = good && (row.unfinished || status == "finished");
        }
        if (!good) {
            table.m_unreadable.push_back(record);
            continue;
        }
        // A quiz of the file is its start and its candidate's names.
        quizKey.assign(field(Date));
        // The line breaks keep neighbouring names apart: "ab" with "c" must not give the same key
        // as "a" with "bc".
        for (const int column : { Start, Surname, FirstName }) {
            quizKey += '\n';
            quizKey += field(column);
        }
        table.addRow(row,
            { cellText(field(Bank)), field(Hash), quizKey, cellText(field(QuestionText)), cellText(field(Chosen)) });
    }
    // The lookups have done their work. A row added later would start with empty ones and give
    // even a known bank a new number.
    table.m_building.reset();
    return table;
}

AnswersTable readAnswersFile(const QString& fileName)
{
    const std::optional<QByteArray> bytes = readFileSharedIfExists(fileName);
    // A file that does not exist is marked as missing, which tells it from one that is merely
    // empty.
    if (!bytes) {
        AnswersTable table;
        table.missing = true;
        return table;
    }
    return AnswersTable::parse(*bytes);
}

// Walks the records as parse does, but keeps full records and passes over unreadable ones without
// noting them.
QList<AnswerRecord> candidateAnswerRecords(const QByteArray& bytes, const QString& surname, const QString& firstName)
{
    QList<AnswerRecord> records;
    std::vector<std::string_view> fields;
    std::deque<std::string> scratch;
    qsizetype pos = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    bool ok = true;
    int at[ColumnCount];
    if (!nextRecord(bytes, pos, fields, scratch, ok))
        return records;
    const std::optional<std::size_t> neededFields = readHeader(fields, at);
    if (!neededFields)
        return records;
    const std::size_t needed = *neededFields;
    // Compared as the file's bytes first: most records are someone else's.
    const QByteArray surnameBytes = spreadsheetTextField(surname).toUtf8();
    // The names are guarded as the writer guards them, so they match the cells byte for byte; a
    // difference in case is a mismatch.
    const QByteArray firstNameBytes = spreadsheetTextField(firstName).toUtf8();
    const auto same = [](std::string_view field, const QByteArray& text) {
        return field == std::string_view(text.constData(), static_cast<std::size_t>(text.size()));
    };
    while (nextRecord(bytes, pos, fields, scratch, ok)) {
        if (!ok || fields.size() < needed)
            continue;
        const auto field = [&](int column) { return fields[static_cast<std::size_t>(at[column])]; };
        if (!same(field(Surname), surnameBytes) || !same(field(FirstName), firstNameBytes))
            continue;
        AnswerRecord record;
        float seconds = 0;
        if (!readOutcome(field(Outcome), record.outcome) || !readInt(field(Points), record.pointsEarned)
            || !readInt(field(Possible), record.pointsPossible) || !readSeconds(field(Seconds), seconds))
            continue;
        // An empty number leaves the record at 0, as for a quiz left before any question.
        if (!field(Question).empty() && !readInt(field(Question), record.questionNumber))
            continue;
        record.start = QDateTime(QDate::fromString(fromUtf8(field(Date)), Qt::ISODate),
            QTime::fromString(fromUtf8(field(Start)), QStringLiteral("HH:mm:ss")));
        if (!record.start.isValid())
            continue;
        // The cells have just matched these names, so the caller's unguarded text is used
        // directly.
        record.surname = surname;
        record.firstName = firstName;
        record.bankFile = fromUtf8(cellText(field(Bank)));
        record.bankHash = fromUtf8(field(Hash));
        record.questionText = fromUtf8(cellText(field(QuestionText)));
        record.chosen = fromUtf8(cellText(field(Chosen)));
        record.rightAnswer = fromUtf8(cellText(field(RightAnswer)));
        // Rounding matters because a float is seldom exact: 0.7 is held as slightly less, and
        // cutting it off would give 699 instead of 700.
        record.milliseconds = static_cast<qint64>(std::llround(double(seconds) * 1000.0));
        record.unfinished = field(Status) == "unfinished";
        // The file has no column for this, so a countdown that ran out with a choice checked reads
        // back as false.
        record.timedOut = record.outcome == AnswerOutcome::TimeRanOut;
        const auto optional = [&](int column) {
            // Tests the record's own length, since an older record may end before a column that
            // the header names or implies.
            return at[column] >= 0 && static_cast<std::size_t>(at[column]) < fields.size()
                ? fromUtf8(cellText(field(column)))
                : QString();
        };
        record.picture = optional(Picture);
        record.logDate = optional(LogDate);
        record.logStart = optional(LogStart);
        records.append(record);
    }
    return records;
}
