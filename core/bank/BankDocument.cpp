/*
 * Holds one question bank while it is edited, from opening to saving and checking. A Trivolo bank
 * is kept as its lines: an edit changes lines in a copy of the state, and deriveQuestions then
 * builds the questions and their places anew. In GIFT and Aiken the questions themselves are the
 * state, and the text is written afresh. Edits go through apply, which records the states before
 * and after, puts the new one in place and emits the signals. Trivolo lines left unedited keep
 * their bytes, so saving in the same encoding writes them back as they were read.
 */
#include "bank/BankDocument.h"

#include "bank/BankImport.h"
#include "bank/BankText.h"
#include "lines/BankLine.h"
#include "lines/QuestionPicture.h"
#include "util/FileUtils.h"
#include "util/ShortText.h"
#include "util/TextDecoding.h"
#include "util/TrivoloError.h"
#include "util/WholeFileWriter.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace {

// The editor reads a bank past the quiz's limit too (the checker says so),
// but not a huge file.
constexpr qint64 kEditorReadLimit = 4 * 1024 * 1024;

// Stands for the content last read from or written to the disk, so that changedOnDisk can compare
// without keeping a copy of the file.
QByteArray digestOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// Merge keys: one per question and field.
constexpr int kFieldKeys = 17;
// The key is the question's index times kFieldKeys plus one of these numbers: the time limit of
// question 2 has 2 * 17 + 7 = 41. Answers start at 2 and the next key is 7; feedback of answers
// starts at 12 and runs up to 16. A new field needs a number of its own, and kFieldKeys must stay
// above the highest one, or keys of neighbouring questions would meet.
constexpr int kTextKey = 0;
constexpr int kAnswersKey = 1;
constexpr int kFirstAnswerKey = 2;
constexpr int kTimeKey = 7;
constexpr int kWeightingKey = 8;
constexpr int kFeedbackKey = 9;
constexpr int kPictureKey = 10;
constexpr int kPictureAltKey = 11;
constexpr int kFirstAnswerFeedbackKey = 12;

// Only the end is trimmed: "A", "", "B", "" becomes "A", "", "B". An empty answer in the middle
// stays, since the answers after it would otherwise change their numbers.
QStringList withoutTrailingEmpty(QStringList answers)
{
    while (!answers.isEmpty() && answers.last().isEmpty())
        answers.removeLast();
    return answers;
}

// Two missing pictures are the same. The line is left out of the comparison, as it changes when
// lines above are added or removed; the test of a comes before the access, so an empty optional is
// not read.
bool samePicture(const std::optional<QuestionPicture>& a, const std::optional<QuestionPicture>& b)
{
    return bool(a) == bool(b) && (!a || (a->file == b->file && a->alt == b->alt));
}

bool isBlank(const QString& line)
{
    return line.trimmed().isEmpty();
}

} // namespace

// Absent lines are -1 and are passed over, which a plain minimum would not do. With the question
// on 4, a time limit on 5, answers on 6 and the rest absent, first is 4 and last is 6. Without any
// line the result is -1.
int BankDocument::QuestionLines::first() const
{
    int first = -1;
    for (const int line : { question, answers, time, weighting, picture })
        if (line >= 0 && (first < 0 || line < first))
            first = line;
    return first;
}

// Absent lines need no special care here, as -1 is below every real index.
int BankDocument::QuestionLines::last() const
{
    return std::max({ question, answers, time, weighting, picture });
}

BankDocument::BankDocument(QObject* parent)
    : QObject(parent)
{
}

BankDocument::~BankDocument() = default;

// Brings each part of the document back to its start and emits nothing; the callers fill in the
// content and then emit the signals themselves. It also forgets the digest of the file, so a
// caller that knows what is on the disk must set m_diskDigest afterwards.
void BankDocument::reset(BankFormat format, const QString& fileName)
{
    m_fileName = fileName;
    m_diskDigest.reset();
    m_format = format;
    m_encoding = Encoding::Utf8;
    m_preamble.clear();
    m_tail.clear();
    m_lostOnSave.clear();
    m_newLineEnding = QByteArrayLiteral("\n");
    m_state = State();
    m_history.clear();
}

void BankDocument::openFile(const QString& fileName)
{
    QFile file;
    openRegularFileForReading(file, fileName);
    // The one byte beyond the limit tells a file of exactly 4 MiB, which is accepted, from a
    // longer one. Both errors below are thrown before openBytes, so the document that was open
    // stays untouched.
    const QByteArray bytes = file.read(kEditorReadLimit + 1);
    if (file.error() != QFileDevice::NoError)
        throw TrivoloError(tr("Cannot read file %1").arg(fileName));
    if (bytes.size() > kEditorReadLimit)
        throw TrivoloError(tr("%1 is too large for a question bank").arg(fileName));
    openBytes(bytes, fileName);
    // Must follow openBytes, whose call of reset clears the digest.
    m_diskDigest = digestOf(bytes);
}

// The format decides what the state holds: a Trivolo bank becomes lines, from which the questions
// are derived; the others are read into questions at once. What those readers drop cannot be
// written again, so it is noted in m_lostOnSave for saveIssues.
void BankDocument::openBytes(const QByteArray& bytes, const QString& fileName)
{
    const QString text = decodeBankBytes(bytes);
    const BankFormat format = detectBankFormat(splitTextLines(text), fileName);
    reset(format, fileName);
    if (format == BankFormat::Trivolo) {
        readTrivoloLines(bytes);
    } else {
        BankReading reading = readBankQuestions(text, format);
        m_state.questions = std::move(reading.questions);
        for (const BankIssue& issue : reading.issues)
            if (issue.kind == BankIssue::Kind::Skipped)
                m_lostOnSave.push_back(issue);
        int comments = 0;
        int firstComment = 0;
        const QStringList lines = splitTextLines(text);
        // Comment lines are counted for GIFT alone. comments++ stands last in the condition, so
        // only a line that passed the other tests raises the count, and the first of them gives
        // the line of the one warning.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString line = lines.at(i).trimmed();
            // The comment that carries a time limit and weighting is written
            // again; others are not.
            if (format == BankFormat::Gift && line.startsWith(QStringLiteral("//"))
                && !line.mid(2).trimmed().startsWith(QStringLiteral("Trivolo:")) && comments++ == 0)
                firstComment = static_cast<int>(i + 1);
        }
        if (comments > 0)
            m_lostOnSave.push_back(BankIssue { firstComment, BankIssue::Kind::Warning,
                tr("%n comment line(s) of the file are not written again", nullptr, comments) });
    }
    // A bank without questions emits the range 0 to -1, which is empty.
    emit changed(0, questionCount() - 1, true);
    emit modifiedChanged(false);
    emit undoStateChanged();
}

// Takes content that differs from the file, while the digest goes on describing the file itself.
// Name and digest are saved first because openBytes resets both.
void BankDocument::restoreBytes(const QByteArray& bytes)
{
    const QString fileName = m_fileName;
    const std::optional<QByteArray> onDisk = m_diskDigest;
    openBytes(bytes, fileName);
    m_diskDigest = onDisk;
    // No state of the new history matches the file, so the document counts as modified. openBytes
    // has emitted modifiedChanged(false) by now; the signal below comes last and holds.
    m_history.setNoStateSaved();
    emit modifiedChanged(true);
}

// The example goes through the same reader as a file, so its lines and questions arise in the
// usual way. No digest is set, so changedOnDisk answers true if a file of this name already
// exists.
void BankDocument::newBank(const QString& fileName)
{
    const QStringList example {
        QStringLiteral("A new question bank. A line that is no question, answer, time limit or"),
        QStringLiteral("weighting is a comment, as these two are."),
        QString(),
        questionLine(QStringLiteral("Which planet is closest to the sun?")),
        makeLine(BankLineKind::Time, QStringLiteral("20")),
        makeLine(BankLineKind::Weighting, QStringLiteral("2")),
        answerLine(
            { QStringLiteral("Mercury"), QStringLiteral("Venus"), QStringLiteral("Mars"), QStringLiteral("Jupiter") }),
        QString(),
        questionLine(QStringLiteral("How many legs has a spider?")),
        answerLine({ QStringLiteral("Eight"), QStringLiteral("Six"), QStringLiteral("Ten") }),
    };
    reset(BankFormat::Trivolo, fileName);
    // The example holds ASCII only, for which Latin-1 and UTF-8 give the same bytes.
    readTrivoloLines((example.join(u'\n') + u'\n').toLatin1());
    emit changed(0, questionCount() - 1, true);
    emit modifiedChanged(false);
    emit undoStateChanged();
}

// Splits the bytes into preamble, lines with their line ends, and tail, so that joined again they
// give the same bytes. It adds to the state, so reset must have run before.
void BankDocument::readTrivoloLines(const QByteArray& all)
{
    QByteArray bytes = all;
    const qsizetype nul = bytes.indexOf('\0');
    // From the NUL byte on nothing is read as lines. The rest is kept as it is and bytes() puts it
    // back at the end.
    if (nul >= 0) {
        m_tail = bytes.mid(nul);
        bytes.truncate(nul);
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode returns a proxy that does its work when it is turned into a QString. That conversion
    // has to come before hasError, which would have nothing to report otherwise. Plain ASCII is
    // valid UTF-8 and counts as such.
    const QString decoded = utf8.decode(bytes);
    m_encoding = utf8.hasError() ? Encoding::Windows1252 : Encoding::Utf8;
    // Byte-order marks lead no line of a UTF-8 bank; in a Windows-1252 one
    // the same bytes are letters of its first line.
    while (m_encoding == Encoding::Utf8 && bytes.startsWith("\xEF\xBB\xBF")) {
        m_preamble += bytes.left(3);
        bytes.remove(0, 3);
    }

    const qsizetype n = bytes.size();
    qsizetype start = 0;
    bool endingSeen = false;
    // i runs up to n so that a last line without a line end is taken as well. For "a\r\nb" the
    // line "a" gets the ending CR LF, i steps over the LF, start becomes 3, and at i = 4 the line
    // "b" follows with an empty ending.
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && bytes.at(i) != '\r' && bytes.at(i) != '\n')
            continue;
        // Text that ends with a line end gets no empty line after it, and an empty file gets no
        // line at all.
        if (i == n && start == n)
            break;
        Line line;
        line.bytes = bytes.mid(start, i - start);
        if (i < n) {
            const bool crlf = bytes.at(i) == '\r' && i + 1 < n && bytes.at(i + 1) == '\n';
            line.ending = bytes.mid(i, crlf ? 2 : 1);
            // The first line end of the file becomes the one for lines added later; without any,
            // the LF from reset remains.
            if (!endingSeen) {
                m_newLineEnding = line.ending;
                endingSeen = true;
            }
            if (crlf)
                ++i;
        }
        line.text = m_encoding == Encoding::Utf8 ? QString::fromUtf8(line.bytes) : fromWindows1252(line.bytes);
        m_state.lines.push_back(std::move(line));
        start = i + 1;
    }
    deriveQuestions(m_state);
}

// Works on the state it is handed and not on m_state, so an edit can be prepared in a copy. It has
// to run after every change of the lines, as the places hold line indexes that inserting or
// removing shifts. Line indexes count from 0, while the lines stored in the questions count from
// 1.
void BankDocument::deriveQuestions(State& state) const
{
    state.questions.clear();
    state.places.clear();
    state.bankTimeLine = -1;
    state.bankWeightingLine = -1;
    std::vector<int> questionLines;
    std::vector<int> answerLines;
    std::vector<int> timeLines;
    std::vector<int> weightingLines;
    // A picture line belongs to the question above it, as the quiz reads it;
    // the editor keeps the line as it stands and shows the picture's name.
    std::vector<int> pictureLines;
    int bankPictureLine = -1;
    for (std::size_t i = 0; i < state.lines.size(); ++i) {
        const int number = static_cast<int>(i);
        const QString& text = state.lines[i].text;
        switch (bankLineKind(text)) {
        case BankLineKind::Question:
            // The four lists grow together, so back() on the other three means the question read
            // last. A second time, weighting or picture line under the same question takes the
            // place of the first; one above all questions belongs to the whole bank.
            questionLines.push_back(number);
            timeLines.push_back(-1);
            weightingLines.push_back(-1);
            pictureLines.push_back(-1);
            break;
        case BankLineKind::Answer:
            answerLines.push_back(number);
            break;
        case BankLineKind::Time:
            (questionLines.empty() ? state.bankTimeLine : timeLines.back()) = number;
            break;
        case BankLineKind::Weighting:
            (questionLines.empty() ? state.bankWeightingLine : weightingLines.back()) = number;
            break;
        case BankLineKind::Picture:
            (questionLines.empty() ? bankPictureLine : pictureLines.back()) = number;
            break;
        case BankLineKind::Ignored:
            break;
        }
    }
    // Questions and answer lines are paired by their order: the third question line goes with the
    // third answer line, wherever they stand. With 2 question lines and 3 answer lines the third
    // entry has answers but no text, and its question place stays -1.
    const std::size_t count = std::max(questionLines.size(), answerLines.size());
    for (std::size_t i = 0; i < count; ++i) {
        QuestionLines places;
        BankQuestion question;
        if (i < questionLines.size()) {
            places.question = questionLines[i];
            places.time = timeLines[i];
            places.weighting = weightingLines[i];
            places.picture = pictureLines[i];
            question.text = lineRest(state.lines[static_cast<std::size_t>(places.question)].text);
        }
        if (i < answerLines.size()) {
            places.answers = answerLines[i];
            question.answers = answersAsWritten(state.lines[static_cast<std::size_t>(places.answers)].text);
        }
        // One empty text for each answer, so that feedback and answers can be indexed alike.
        question.feedback = QStringList(question.answers.size(), QString());
        if (places.time >= 0)
            question.time
                = BankValueText { lineRest(state.lines[static_cast<std::size_t>(places.time)].text), places.time + 1 };
        if (places.weighting >= 0)
            question.weighting = BankValueText { lineRest(state.lines[static_cast<std::size_t>(places.weighting)].text),
                places.weighting + 1 };
        // The picture of the whole bank is shown with each question that has none of its own, but
        // places.picture stays -1 there. The edits tell by this whether a picture line belongs to
        // the question. Bank-wide time and weighting are not copied into the questions; bankTime
        // and bankWeighting give them.
        const int pictureLine = places.picture >= 0 ? places.picture : bankPictureLine;
        if (pictureLine >= 0)
            question.picture = pictureOfLine(state.lines[static_cast<std::size_t>(pictureLine)].text, pictureLine + 1);
        // Each entry has a question or an answer line, so first() is 0 or more here.
        question.line = places.first() + 1;
        state.questions.push_back(std::move(question));
        state.places.push_back(places);
    }
}

int BankDocument::questionCount() const
{
    return static_cast<int>(m_state.questions.size());
}

// The index must be in range, as at() throws std::out_of_range otherwise. The reference points
// into m_state and does not outlast the next edit.
const BankQuestion& BankDocument::question(int index) const
{
    return m_state.questions.at(static_cast<std::size_t>(index));
}

std::optional<QString> BankDocument::bankTime() const
{
    if (m_state.bankTimeLine < 0)
        return std::nullopt;
    return lineRest(m_state.lines[static_cast<std::size_t>(m_state.bankTimeLine)].text);
}

std::optional<QString> BankDocument::bankWeighting() const
{
    if (m_state.bankWeightingLine < 0)
        return std::nullopt;
    return lineRest(m_state.lines[static_cast<std::size_t>(m_state.bankWeightingLine)].text);
}

// Line edits of a Trivolo bank -----------------------------------------------

void BankDocument::replaceLine(State& state, int line, const QString& text) const
{
    Line& target = state.lines[static_cast<std::size_t>(line)];
    // An unchanged text must not set the edited flag, because bytes() would then encode the line
    // anew instead of writing its own bytes.
    if (target.text == text)
        return;
    target.text = text;
    target.edited = true;
}

void BankDocument::insertLines(State& state, int at, const QStringList& texts) const
{
    // A line inserted after the last one, which ended without a line end,
    // gives that line one.
    if (at == static_cast<int>(state.lines.size()) && !state.lines.empty() && state.lines.back().ending.isEmpty())
        state.lines.back().ending = m_newLineEnding;
    std::vector<Line> added;
    // New lines have no bytes of their own. They are marked as edited so that bytes() encodes
    // their text.
    for (const QString& text : texts)
        added.push_back(Line { text, QByteArray(), m_newLineEnding, true });
    state.lines.insert(state.lines.begin() + at, added.begin(), added.end());
}

void BankDocument::removeLines(State& state, std::vector<int> lines) const
{
    // Erasing from the highest index down leaves the lower ones valid. Each line may be given only
    // once, as a repeated index would erase the line that moved up into its place. Negative
    // entries stand for absent lines and are skipped.
    std::sort(lines.begin(), lines.end(), std::greater<>());
    for (const int line : lines)
        if (line >= 0)
            state.lines.erase(state.lines.begin() + line);
}

// The answer line comes last, and insertQuestion relies on this when it takes it off the end.
QStringList BankDocument::linesOf(const BankQuestion& question) const
{
    QStringList lines { questionLine(question.text) };
    if (question.time)
        lines.append(makeLine(BankLineKind::Time, question.time->text));
    if (question.weighting)
        lines.append(makeLine(BankLineKind::Weighting, question.weighting->text));
    if (question.picture)
        lines.append(pictureLine(*question.picture));
    lines.append(answerLine(question.answers));
    return lines;
}

// Every question's lines stand together, each question below the one before
// it: the usual layout, in which a question is added, removed and moved as a
// block of lines.
bool BankDocument::blocksInOrder() const
{
    int previousLast = -1;
    for (const QuestionLines& places : m_state.places) {
        if (places.question < 0 || places.answers < 0 || places.first() <= previousLast)
            return false;
        previousLast = places.last();
    }
    return true;
}

// Gives the state with one question changed and leaves m_state alone. Lines that exist are
// replaced in place, which shifts nothing; lines to add or remove are collected first and carried
// out at the end. The places and old texts all come from m_state, so they stay the same
// throughout.
BankDocument::State BankDocument::editedQuestion(int index, const BankQuestion& edited) const
{
    State next = m_state;
    if (m_format != BankFormat::Trivolo) {
        next.questions[static_cast<std::size_t>(index)] = edited;
        return next;
    }
    const QuestionLines places = m_state.places[static_cast<std::size_t>(index)];
    const BankQuestion& old = m_state.questions[static_cast<std::size_t>(index)];
    auto lineText = [&](int line) -> const QString& { return m_state.lines[static_cast<std::size_t>(line)].text; };

    // Lines are inserted and removed from the bottom up so that the line
    // numbers above stay valid.
    std::vector<std::pair<int, QString>> inserts;
    std::vector<int> removals;
    if (edited.answers != old.answers || places.answers < 0) {
        QString line = answerLine(edited.answers);
        if (places.answers >= 0) {
            const QString& was = lineText(places.answers);
            line = remadeLine(was, BankLineKind::Answer, answersOf(line));
            // A separator at the end of the old line is put back, so that editing the answers does
            // not take it away. Without answers there is nothing for it to follow.
            if (was.endsWith(answerSeparator()) && !edited.answers.isEmpty())
                line += answerSeparator();
            replaceLine(next, places.answers, line);
        } else if (!edited.answers.isEmpty()) {
            // Goes below all the lines the question has, such as its time limit.
            inserts.emplace_back(places.last() + 1, line);
        }
    }
    // New lines go to anchor + 1: right under the question line or, if there is none, at the index
    // of the answer line and so above it.
    const int anchor = places.question >= 0 ? places.question : places.answers - 1;
    auto valueLine = [&](int line, const std::optional<BankValueText>& was, const std::optional<BankValueText>& now,
                         BankLineKind kind) {
        // An empty value and no value have the same text here, so the presence is compared as
        // well.
        if ((was ? was->text : QString()) == (now ? now->text : QString()) && bool(was) == bool(now))
            return;
        if (line >= 0 && now)
            replaceLine(next, line, remadeLine(lineText(line), kind, now->text));
        else if (line >= 0)
            removals.push_back(line);
        else if (now)
            inserts.emplace_back(anchor + 1, makeLine(kind, now->text));
    };
    // With the bank-wide picture places.picture is -1, so a change gives the question a picture
    // line of its own and leaves the bank's line as it is.
    if (!samePicture(old.picture, edited.picture)) {
        if (places.picture >= 0 && edited.picture)
            replaceLine(next, places.picture,
                remadeLine(lineText(places.picture), BankLineKind::Picture, pictureLineText(*edited.picture)));
        else if (places.picture >= 0)
            removals.push_back(places.picture);
        else if (edited.picture && places.question >= 0)
            inserts.emplace_back(anchor + 1, pictureLine(*edited.picture));
    }
    valueLine(places.weighting, old.weighting, edited.weighting, BankLineKind::Weighting);
    valueLine(places.time, old.time, edited.time, BankLineKind::Time);
    // Queued last, so that at the same index the question line ends up above the others. A missing
    // question line is added even if the text did not change.
    if (edited.text != old.text || places.question < 0) {
        if (places.question >= 0)
            replaceLine(
                next, places.question, remadeLine(lineText(places.question), BankLineKind::Question, edited.text));
        else
            inserts.emplace_back(std::max(places.answers, 0), questionLine(edited.text));
    }
    // All changes at or below a line are made before those above it.
    std::vector<std::pair<int, int>> order; // line, -1 for removal or the insert's index
    for (const int line : removals)
        order.emplace_back(line, -1);
    for (std::size_t i = 0; i < inserts.size(); ++i)
        order.emplace_back(inserts[i].first, static_cast<int>(i));
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [line, insert] : order) {
        if (insert < 0)
            removeLines(next, { line });
        else
            insertLines(next, line, { inserts[static_cast<std::size_t>(insert)].second });
    }
    deriveQuestions(next);
    return next;
}

// The undo stack -------------------------------------------------------------

void BankDocument::apply(const QString& text, State next, int mergeKey, int first, int last, bool structure)
{
    // Asked before the history changes, since isModified is answered by the history; comparing
    // with the answer afterwards shows whether the signal is due.
    const bool wasModified = isModified();
    // Records both states while m_state is still the old one. first and last are the range of
    // questions to show again, structure says that questions were added, removed or moved, and a
    // mergeKey of -1 stands for a step with no field of its own.
    m_history.record(text, m_state, next, mergeKey, first, last, structure);
    m_state = std::move(next);
    // The new state is in place by now, so a slot that reads the questions sees the edited ones.
    emit changed(first, last, structure);
    if (wasModified != isModified())
        emit modifiedChanged(isModified());
    emit undoStateChanged();
}

bool BankDocument::canUndo() const
{
    return m_history.canUndo();
}

bool BankDocument::canRedo() const
{
    return m_history.canRedo();
}

QString BankDocument::undoText() const
{
    return m_history.undoText();
}

QString BankDocument::redoText() const
{
    return m_history.redoText();
}

void BankDocument::undo()
{
    if (!canUndo())
        return;
    const bool wasModified = isModified();
    // step refers to the history's own entry. Its state is copied into m_state, so the entry still
    // holds it for a later redo.
    const auto& step = m_history.undo();
    m_state = step.before;
    emit changed(step.first, step.last, step.structure);
    if (wasModified != isModified())
        emit modifiedChanged(isModified());
    emit undoStateChanged();
}

void BankDocument::redo()
{
    if (!canRedo())
        return;
    const bool wasModified = isModified();
    // The mirror of undo: the same range and structure flag are emitted, but the state after the
    // step is taken.
    const auto& step = m_history.redo();
    m_state = step.after;
    emit changed(step.first, step.last, step.structure);
    if (wasModified != isModified())
        emit modifiedChanged(isModified());
    emit undoStateChanged();
}

bool BankDocument::isModified() const
{
    return m_history.isModified();
}

void BankDocument::setClean()
{
    // The signal is emitted only if the document was modified, as a clean one does not change.
    const bool wasModified = isModified();
    m_history.setClean();
    if (wasModified)
        emit modifiedChanged(false);
}

// The edits -------------------------------------------------------------------

void BankDocument::editQuestion(const QString& text, int index, int field, const BankQuestion& edited)
{
    if (index < 0 || index >= questionCount())
        return;
    // An edit that changes nothing leaves no undo step. Lines are not compared, since they are no
    // content. For time and weighting the presence is compared first, so the texts are read only
    // when both exist.
    const BankQuestion& old = question(index);
    if (old.text == edited.text && old.answers == edited.answers && old.generalFeedback == edited.generalFeedback
        && old.feedback == edited.feedback && bool(old.time) == bool(edited.time)
        && (!old.time || old.time->text == edited.time->text) && bool(old.weighting) == bool(edited.weighting)
        && (!old.weighting || old.weighting->text == edited.weighting->text)
        && samePicture(old.picture, edited.picture))
        return;
    // A negative field makes a step of its own. Otherwise the key names question and field: the
    // text of question 3 has 3 * 17 + 0 = 51.
    apply(text, editedQuestion(index, edited), field < 0 ? -1 : index * kFieldKeys + field, index, index, false);
}

void BankDocument::setQuestionText(int index, const QString& text)
{
    if (index < 0 || index >= questionCount())
        return;
    BankQuestion edited = question(index);
    edited.text = text;
    editQuestion(tr("Edit Question"), index, kTextKey, edited);
}

void BankDocument::setAnswers(int index, const QStringList& answers)
{
    if (index < 0 || index >= questionCount())
        return;
    BankQuestion edited = question(index);
    edited.answers = withoutTrailingEmpty(answers);
    // Keeps one feedback text for each answer: missing ones are added empty, and those of removed
    // answers are dropped.
    edited.feedback.resize(edited.answers.size());
    editQuestion(tr("Edit Answers"), index, kAnswersKey, edited);
}

void BankDocument::setAnswer(int index, int answer, const QString& text)
{
    if (index < 0 || index >= questionCount() || answer < 0)
        return;
    QStringList answers = question(index).answers;
    // Setting answer 3 in a list of two fills the gap: "A", "B" becomes "A", "B", "", "D". The
    // other way round, emptying the last answer shortens the list, together with any empty ones
    // before it.
    while (answers.size() <= answer)
        answers.append(QString());
    answers[answer] = text;
    BankQuestion edited = question(index);
    edited.answers = withoutTrailingEmpty(answers);
    edited.feedback.resize(edited.answers.size());
    editQuestion(tr("Edit Answer %1").arg(answer + 1), index, kFirstAnswerKey + answer, edited);
}

void BankDocument::setRightAnswer(int index, int answer)
{
    if (index < 0 || index >= questionCount())
        return;
    BankQuestion edited = question(index);
    // The right answer is the one at index 0, so choosing it again changes nothing.
    if (answer <= 0 || answer >= edited.answers.size())
        return;
    // "A", "B", "C" with answer 2 becomes "C", "A", "B": the others keep their order. The feedback
    // makes the same move, or it would stand beside the wrong answer.
    edited.answers.move(answer, 0);
    if (answer < edited.feedback.size())
        edited.feedback.move(answer, 0);
    editQuestion(tr("Set Right Answer"), index, -1, edited);
}

void BankDocument::setTime(int index, std::optional<int> seconds)
{
    if (index < 0 || index >= questionCount())
        return;
    BankQuestion edited = question(index);
    // A value that is new takes the question's line for now. In a Trivolo bank deriveQuestions
    // sets the real line afterwards; in the other formats this one stays.
    const int line = edited.time ? edited.time->line : edited.line;
    edited.time
        = seconds ? std::optional<BankValueText>(BankValueText { QString::number(*seconds), line }) : std::nullopt;
    editQuestion(tr("Set Time Limit"), index, kTimeKey, edited);
}

void BankDocument::setWeighting(int index, std::optional<int> weighting)
{
    if (index < 0 || index >= questionCount())
        return;
    BankQuestion edited = question(index);
    // As in setTime, a new weighting borrows the question's line.
    const int line = edited.weighting ? edited.weighting->line : edited.line;
    edited.weighting
        = weighting ? std::optional<BankValueText>(BankValueText { QString::number(*weighting), line }) : std::nullopt;
    editQuestion(tr("Set Weighting"), index, kWeightingKey, edited);
}

void BankDocument::setFeedback(int index, const QString& text)
{
    // A Trivolo bank has no place for feedback.
    if (index < 0 || index >= questionCount() || m_format == BankFormat::Trivolo)
        return;
    BankQuestion edited = question(index);
    edited.generalFeedback = text;
    editQuestion(tr("Edit Feedback"), index, kFeedbackKey, edited);
}

void BankDocument::setAnswerFeedback(int index, int answer, const QString& text)
{
    if (index < 0 || index >= questionCount() || m_format != BankFormat::Gift || answer < 0
        || answer >= question(index).answers.size() || answer >= kMaxAnswers)
        return;
    // The bound by kMaxAnswers above also limits the merge key: an answer 5 would give 12 + 5 =
    // 17, which is the text key of the next question.
    BankQuestion edited = question(index);
    edited.feedback.resize(edited.answers.size());
    edited.feedback[answer] = text;
    editQuestion(tr("Edit Feedback of Answer %1").arg(answer + 1), index, kFirstAnswerFeedbackKey + answer, edited);
}

void BankDocument::setPictureFile(int index, const QString& file)
{
    if (index < 0 || index >= questionCount() || m_format == BankFormat::Aiken)
        return;
    // A bank-wide picture is the bank's, not the question's to take away.
    if (file.isEmpty() && m_format == BankFormat::Trivolo
        && m_state.places[static_cast<std::size_t>(index)].picture < 0)
        return;
    BankQuestion edited = question(index);
    if (file.isEmpty()) {
        edited.picture.reset();
    } else {
        // An existing picture keeps its alternative text when only the file changes. This holds
        // for the bank-wide picture too, whose text is copied into the question's own new line.
        QuestionPicture picture = edited.picture.value_or(QuestionPicture { QString(), QString(), edited.line });
        picture.file = file;
        edited.picture = picture;
    }
    editQuestion(tr("Set Picture"), index, kPictureKey, edited);
}

// On a question that shows the bank-wide picture this writes a picture line of its own with the
// same file and the new text; the bank's line and the other questions stay as they are.
void BankDocument::setPictureAlt(int index, const QString& alt)
{
    if (index < 0 || index >= questionCount() || !question(index).picture)
        return;
    BankQuestion edited = question(index);
    edited.picture->alt = alt;
    editQuestion(tr("Edit Alternative Text"), index, kPictureAltKey, edited);
}

void BankDocument::insertQuestion(int at, const BankQuestion& question)
{
    // An index out of range is moved to the nearest end, so a large number means at the end.
    at = std::clamp(at, 0, questionCount());
    State next = m_state;
    if (m_format != BankFormat::Trivolo) {
        next.questions.insert(next.questions.begin() + at, question);
        // questionCount() still gives the old number here, which is the index of the last question
        // once the new one is in.
        apply(tr("Add Question"), std::move(next), -1, at, questionCount(), true);
        return;
    }
    QStringList lines = linesOf(question);
    const int count = questionCount();
    // In the usual layout the new lines go in as one block: after the block of the question
    // before, above the first block for index 0, or at the end of the file. Lines above the first
    // question, such as a time limit for the whole bank, stay above it.
    if (count == 0 || blocksInOrder()) {
        int line = 0;
        if (at < count && at > 0)
            line = m_state.places[static_cast<std::size_t>(at - 1)].last() + 1;
        else if (at == 0 && count > 0)
            line = m_state.places.front().first();
        else
            line = static_cast<int>(m_state.lines.size());
        // Questions set apart by blank lines get one too.
        if (at > 0 && count > 0) {
            const int before = m_state.places[static_cast<std::size_t>(at - 1)].last() + 1;
            if (before < static_cast<int>(m_state.lines.size())
                && isBlank(m_state.lines[static_cast<std::size_t>(before)].text))
                lines.prepend(QString());
            else if (at == count && count > 1) {
                // After the last block there may be no line to look at, so the line above that
                // block tells whether the bank uses blank lines.
                const int gap = m_state.places.back().first() - 1;
                if (gap >= 0 && isBlank(m_state.lines[static_cast<std::size_t>(gap)].text))
                    lines.prepend(QString());
            }
        } else if (at == 0 && count > 0) {
            // At the top the blank line goes below the new question, since what follows it is the
            // old first question.
            lines.append(QString());
        }
        insertLines(next, line, lines);
    } else {
        // Question and answer lines apart: each goes to its own place in the
        // order of its kind, so the pairing by order holds.
        const QString answerLine = lines.takeLast();
        auto placeOf = [&](bool answers) {
            auto lineOf = [&](int i) {
                const QuestionLines& p = m_state.places[static_cast<std::size_t>(i)];
                return answers ? p.answers : p.question;
            };
            // The new line takes the place of the line of its kind at this index. If there is
            // none, it goes below the nearest earlier one: for a question line below all lines of
            // that question, so that its time limit stays with it. The end of the file is the last
            // choice.
            if (at < count && lineOf(at) >= 0)
                return lineOf(at);
            for (int i = std::min(at, count) - 1; i >= 0; --i)
                if (lineOf(i) >= 0)
                    return (answers ? lineOf(i) : m_state.places[static_cast<std::size_t>(i)].last()) + 1;
            return static_cast<int>(m_state.lines.size());
        };
        const int questionAt = placeOf(false);
        const int answerAt = placeOf(true);
        // The lower place is filled first, so that the other index stays valid. If both are equal,
        // the answer line goes in first and the question lines then push it down.
        if (answerAt >= questionAt) {
            insertLines(next, answerAt, { answerLine });
            insertLines(next, questionAt, lines);
        } else {
            insertLines(next, questionAt, lines);
            insertLines(next, answerAt, { answerLine });
        }
    }
    deriveQuestions(next);
    apply(tr("Add Question"), std::move(next), -1, at, count, true);
}

void BankDocument::duplicateQuestion(int index)
{
    if (index < 0 || index >= questionCount())
        return;
    // The reference points into m_state, which insertQuestion leaves alone until the new state is
    // complete.
    insertQuestion(index + 1, question(index));
    // The step was recorded as "Add Question", so the signal is emitted again for the new name.
    m_history.renameLast(tr("Duplicate Question"));
    emit undoStateChanged();
}

void BankDocument::removeQuestion(int index)
{
    if (index < 0 || index >= questionCount())
        return;
    State next = m_state;
    if (m_format != BankFormat::Trivolo) {
        next.questions.erase(next.questions.begin() + index);
    } else {
        const QuestionLines p = m_state.places[static_cast<std::size_t>(index)];
        // Absent lines are -1 and are skipped by removeLines. Comments between these lines are not
        // in the list and stay in the file.
        std::vector<int> lines { p.question, p.answers, p.time, p.weighting, p.picture };
        // A question set apart by blank lines leaves one blank line, not two.
        if (blocksInOrder()) {
            const int after = p.last() + 1;
            const int before = p.first() - 1;
            const bool blankAfter = after < static_cast<int>(m_state.lines.size())
                && isBlank(m_state.lines[static_cast<std::size_t>(after)].text);
            const bool blankBefore = before < 0 || isBlank(m_state.lines[static_cast<std::size_t>(before)].text);
            if (blankAfter && blankBefore)
                lines.push_back(after);
        }
        removeLines(next, lines);
        deriveQuestions(next);
    }
    // The range ends at the old last index, because questionCount() is read before apply changes
    // the state.
    apply(tr("Delete Question"), std::move(next), -1, index, questionCount() - 1, true);
}

void BankDocument::moveQuestion(int index, bool up)
{
    const int other = up ? index - 1 : index + 1;
    if (index < 0 || index >= questionCount() || other < 0 || other >= questionCount())
        return;
    // Moving up or down is the same swap of top and top + 1; only the name of the step differs.
    const int top = std::min(index, other);
    State next = m_state;
    if (m_format != BankFormat::Trivolo) {
        std::swap(next.questions[static_cast<std::size_t>(top)], next.questions[static_cast<std::size_t>(top + 1)]);
    } else if (blocksInOrder()) {
        // The two blocks of lines change places, each moved whole (its
        // comments inside and its bytes with it); the lines between stay.
        const QuestionLines a = m_state.places[static_cast<std::size_t>(top)];
        const QuestionLines b = m_state.places[static_cast<std::size_t>(top + 1)];
        const auto begin = m_state.lines.begin();
        // The lines are put together from five parts: those above, the lower block, the lines
        // between, the upper block and those below. With blocks on 0 to 1 and 3 to 4 the new order
        // is 3, 4, 2, 0, 1.
        std::vector<Line> lines(begin, begin + a.first());
        lines.insert(lines.end(), begin + b.first(), begin + b.last() + 1);
        lines.insert(lines.end(), begin + a.last() + 1, begin + b.first());
        lines.insert(lines.end(), begin + a.first(), begin + a.last() + 1);
        lines.insert(lines.end(), begin + b.last() + 1, m_state.lines.end());
        // The last line of the file may have had no line end; the moved one
        // needs one now.
        for (std::size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].ending.isEmpty())
                lines[i].ending = m_newLineEnding;
        // If the file had no line end at its end, the new last line loses its own, so that the
        // file still ends the same way.
        if (!lines.empty() && m_state.lines.back().ending.isEmpty())
            lines.back().ending.clear();
        next.lines = std::move(lines);
        deriveQuestions(next);
    } else {
        // Outside the usual layout the lines stay where they are and the two questions exchange
        // their contents. Copies are needed, as m_state is replaced below while both are still in
        // use.
        const BankQuestion first = question(top);
        const BankQuestion second = question(top + 1);
        State saved = m_state;
        // editedQuestion reads m_state, so the first change is put there for the second to build
        // on. m_state is then restored, since apply has to record the state before the move.
        m_state = editedQuestion(top, second);
        m_state = editedQuestion(top + 1, first);
        next = m_state;
        m_state = std::move(saved);
    }
    apply(up ? tr("Move Up") : tr("Move Down"), std::move(next), -1, top, top + 1, true);
}

void BankDocument::moveQuestionTo(int from, int to)
{
    if (from < 0 || from >= questionCount())
        return;
    to = std::clamp(to, 0, questionCount() - 1);
    if (to == from)
        return;
    // Swaps with the neighbour, one at a time, then made one step.
    const std::size_t firstStep = m_history.done();
    // Blocks the signals of the single swaps, so that nobody sees the steps between. For from 1
    // and to 3 the loop moves 1 down and then 2 down.
    QSignalBlocker blocker(this);
    for (int at = from; at != to; at += to > from ? 1 : -1)
        moveQuestion(at, to < from);
    // Joins all steps made since firstStep, so that one undo takes back the whole move. The range
    // covers each question that changed its index.
    m_history.joinSince(firstStep, tr("Move Question"), std::min(from, to), std::max(from, to));
    // The signals are let through again before the three below, which stand in for all those held
    // back.
    blocker.unblock();
    emit changed(std::min(from, to), std::max(from, to), true);
    emit modifiedChanged(isModified());
    emit undoStateChanged();
}

// Saving ----------------------------------------------------------------------

QByteArray BankDocument::encoded(const QString& text, Encoding encoding) const
{
    if (encoding == Encoding::Utf8)
        return text.toUtf8();
    QStringEncoder windows1252("windows-1252", QStringEncoder::Flag::Stateless);
    return windows1252.encode(text);
}

// True when saving as Windows-1252 would change a character. Unedited lines are not tested, since
// their bytes are written as they are.
bool BankDocument::needsUtf8() const
{
    if (m_format != BankFormat::Trivolo || m_encoding != Encoding::Windows1252)
        return false;
    // Encoding and decoding again shows the loss: an omega, which Windows-1252 lacks, does not
    // come back as itself.
    for (const Line& line : m_state.lines)
        if (line.edited && fromWindows1252(encoded(line.text, Encoding::Windows1252)) != line.text)
            return true;
    return false;
}

// UTF-8 with an LF after each line, as the command-line converter writes it. What the format
// cannot hold is left out without a word here; saveIssues and saveAsIssues tell it beforehand.
QByteArray BankDocument::questionBytes(BankFormat format) const
{
    const BankConversion conversion = convertQuestions(m_state.questions, format);
    QByteArray bytes;
    for (const QString& line : conversion.writing.lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    return bytes;
}

// The encoding matters only for a Trivolo bank; the other formats are written from their
// questions, in UTF-8 in any case.
QByteArray BankDocument::bytes(Encoding encoding) const
{
    if (m_format != BankFormat::Trivolo)
        return questionBytes(m_format);
    QByteArray bytes = encoding == Encoding::Utf8 ? m_preamble : QByteArray();
    for (const Line& line : m_state.lines) {
        // A line's own bytes are good only in the encoding they were read in, so asking for
        // another encodes each line anew. Line ends and tail are added as they were read.
        bytes += line.edited || encoding != m_encoding ? encoded(line.text, encoding) : line.bytes;
        bytes += line.ending;
    }
    bytes += m_tail;
    return bytes;
}

// Both refusals come before anything is written. The digest and the clean mark follow only after
// writeWholeFile has returned, so a failed write leaves the document modified and its knowledge of
// the file unchanged.
void BankDocument::save(bool asUtf8)
{
    if (m_fileName.isEmpty())
        throw TrivoloError(tr("The bank has no file name yet"));
    if (needsUtf8() && !asUtf8)
        throw TrivoloError(tr("An edited line holds a character that the Windows-1252 code page lacks"));
    const Encoding encoding = asUtf8 ? Encoding::Utf8 : m_encoding;
    const QByteArray written = bytes(encoding);
    writeWholeFile(m_fileName, written, StreamTargets::Refuse);
    // Makes changedOnDisk take the bytes just written for the known content, not for a change by
    // someone else.
    m_diskDigest = digestOf(written);
    if (encoding != m_encoding && m_format == BankFormat::Trivolo) {
        // The lines now hold their UTF-8 bytes.
        for (Line& line : m_state.lines)
            if (!line.edited)
                line.bytes = line.text.toUtf8();
        m_encoding = encoding;
    }
    setClean();
}

std::vector<BankIssue> BankDocument::saveIssues() const
{
    // A Trivolo bank is saved line by line, comments and ignored lines included, so nothing is
    // lost.
    if (m_format == BankFormat::Trivolo)
        return {};
    // The losses of reading and of writing are put together: the first were noted when the bank
    // was opened, the second are worked out from the questions as they are now.
    std::vector<BankIssue> issues = m_lostOnSave;
    const std::vector<BankIssue> writing = convertQuestions(m_state.questions, m_format).issues;
    issues.insert(issues.end(), writing.begin(), writing.end());
    std::stable_sort(
        issues.begin(), issues.end(), [](const BankIssue& a, const BankIssue& b) { return a.line < b.line; });
    return issues;
}

std::vector<BankIssue> BankDocument::saveAsIssues(BankFormat format) const
{
    // Another target format means that only the questions are written, so a Trivolo bank can lose
    // something too.
    if (format == m_format && format == BankFormat::Trivolo)
        return {};
    return convertQuestions(m_state.questions, format).issues;
}

void BankDocument::saveAs(const QString& fileName, BankFormat format, bool asUtf8)
{
    if (format == m_format) {
        // save writes to m_fileName, so the new name is set first and the old one put back if save
        // throws.
        const QString oldName = m_fileName;
        m_fileName = fileName;
        try {
            save(asUtf8);
        } catch (...) {
            m_fileName = oldName;
            throw;
        }
        return;
    }
    // A change of format writes the questions alone, in UTF-8, so asUtf8 has no effect here. If
    // the write throws, the document has not been touched.
    const QByteArray written = questionBytes(format);
    writeWholeFile(fileName, written, StreamTargets::Refuse);
    // The document goes on as the file just written, its undo stack
    // starting again.
    openBytes(written, fileName);
    // openBytes has cleared the digest, so it is set after that call.
    m_diskDigest = digestOf(written);
}

bool BankDocument::changedOnDisk() const
{
    if (m_fileName.isEmpty())
        return false;
    // With no file there, only a bank that was read or saved before counts as changed: its file
    // has gone. exists() follows links, so a link whose target is missing is tested apart and not
    // taken for an absent file.
    if (!QFileInfo::exists(m_fileName) && !QFileInfo(m_fileName).isSymLink())
        return m_diskDigest.has_value();
    // A file exists under a name that this document has neither read nor written, so saving would
    // replace content it does not know.
    if (!m_diskDigest)
        return true;
    QFile file;
    try {
        openRegularFileForReading(file, m_fileName);
    } catch (const TrivoloError&) {
        // What cannot be read now is not known to be what was read.
        return true;
    }
    // Reads one byte past the limit, as openFile does, so that a file grown beyond 4 MiB is not
    // judged by its first 4 MiB.
    const QByteArray bytes = file.read(kEditorReadLimit + 1);
    return file.error() != QFileDevice::NoError || digestOf(bytes) != *m_diskDigest;
}

BankCheckReport BankDocument::check() const
{
    // Checks what a save would write. Where Windows-1252 lacks a character, UTF-8 is taken, so
    // that the check sees the text as typed.
    const QByteArray text = bytes(needsUtf8() ? Encoding::Utf8 : m_encoding);
    return checkBankBytes(text, text.size(), m_fileName.isEmpty() ? QStringLiteral("new.txt") : m_fileName);
}

BankDocument::Place BankDocument::placeOfLine(int line) const
{
    Place place;
    if (line <= 0 || m_state.questions.empty())
        return place;
    if (m_format != BankFormat::Trivolo) {
        // The questions as the writer lays them out again.
        const BankReading reading = readBankQuestions(QString::fromUtf8(bytes()), m_format);
        for (std::size_t i = 0; i < reading.questions.size() && i < m_state.questions.size(); ++i)
            if (reading.questions[i].line <= line)
                place.question = static_cast<int>(i);
        return place;
    }
    const int index = line - 1;
    for (std::size_t i = 0; i < m_state.places.size(); ++i) {
        const QuestionLines& p = m_state.places[i];
        const int question = static_cast<int>(i);
        if (index == p.question)
            return Place { question, Field::Question };
        if (index == p.answers)
            return Place { question, Field::Answers };
        if (index == p.time)
            return Place { question, Field::Time };
        if (index == p.weighting)
            return Place { question, Field::Weighting };
        if (index == p.picture)
            return Place { question, Field::Picture };
        if (p.first() >= 0 && p.first() <= index)
            place.question = question;
    }
    // A line above the first question, such as a time limit for the whole bank, leads to the first
    // question.
    if (place.question < 0)
        place.question = 0;
    return place;
}
