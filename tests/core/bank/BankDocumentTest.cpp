/*
 * Drives an editable question bank through opening, editing, undo, checking and saving, and
 * compares the outcome with exact bytes wherever the file's contents matter. Banks come in through
 * openBytes() or, where saving is tested, through a file in the fixture's temporary folder. Edits
 * address questions and answers by zero-based index, while issues name one-based file lines, which
 * placeOfLine() maps back to a question and field. The later tests put a table model on top of a
 * document and follow a picture line through copying, moving and deleting.
 */
#include "bank/BankDocument.h"

#include "util/TrivoloError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A Trivolo bank with comments, blank lines, a bank-wide time, a question's
// own time and weighting, in the line ends and code page of each case.
QByteArray sampleBank(const QByteArray& end)
{
    // The order of the lines matters: Q::Two? is the ninth, which the byte-for-byte test relies
    // on. The empty part after the last :: of its answer line does not count as an answer.
    return "Bank of " + QByteArray("caf\xC3\xA9") + " questions" + end + "T::10" + end + end + "Q::One?" + end + "S::3"
        + end + "A::Right::Wrong" + end + "  an indented comment" + end + end + "Q::Two?" + end + "A::Yes::No::" + end
        + end + "Q::Three?" + end + "T::30" + end + "A::a::b::c" + end;
}

// The letter é is the two bytes C3 A9 in UTF-8 and the single byte E9 in Windows-1252. It is the
// sample's one character outside ASCII, so replacing it converts the whole text.
QByteArray toWindows1252(QByteArray utf8)
{
    return utf8.replace("\xC3\xA9", "\xE9");
}

// Splits after each line end and keeps the end with its line, so the pieces joined give back the
// input. A CR counts as an end unless an LF follows, which keeps CR LF in one piece: "a\r\nb\rc"
// gives "a\r\n", "b\r" and "c".
QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\n' || (bytes.at(i) == '\r' && (i + 1 == bytes.size() || bytes.at(i + 1) != '\n'))) {
            lines.append(bytes.mid(start, i + 1 - start));
            start = i + 1;
        }
    }
    // A last line without an end is still a line; when the bytes finish with an end, start equals
    // the size and no empty piece is added.
    if (start < bytes.size())
        lines.append(bytes.mid(start));
    return lines;
}

class BankDocumentTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder.filePath(name); }
    // A file that cannot be opened reads as empty, so a comparison with expected bytes fails
    // instead of the helper.
    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        // A failed ASSERT returns from this helper, not from the test that called it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // gtest builds a new fixture for each test, and QTemporaryDir deletes its folder when
    // destroyed, so no test sees another's files.
    QTemporaryDir folder;
};

TEST_F(BankDocumentTest, ReadsTheQuestionsOfATrivoloBankWithTheirOwnValues)
{
    BankDocument document;
    document.openBytes(sampleBank("\n"), QStringLiteral("bank.txt"));
    ASSERT_EQ(document.questionCount(), 3);
    EXPECT_EQ(document.question(0).text, QStringLiteral("One?"));
    EXPECT_EQ(document.question(0).answers, QStringList({ QStringLiteral("Right"), QStringLiteral("Wrong") }));
    // A question's own time stays unset even though the bank has T::10; the bank-wide value is
    // reported by bankTime() and not copied into the questions.
    EXPECT_FALSE(document.question(0).time);
    EXPECT_EQ(document.question(0).weighting->text, QStringLiteral("3"));
    EXPECT_EQ(document.question(1).answers, QStringList({ QStringLiteral("Yes"), QStringLiteral("No") }));
    EXPECT_EQ(document.question(2).time->text, QStringLiteral("30"));
    EXPECT_EQ(document.bankTime(), QStringLiteral("10"));
    EXPECT_FALSE(document.bankWeighting());
    EXPECT_FALSE(document.isModified());
}

TEST_F(BankDocumentTest, ReadsGiftAndAikenBanks)
{
    BankDocument gift;
    // The time comes from the comment line that starts with Trivolo:, the text between the first
    // pair of double colons is the GIFT title, and #### starts the general feedback.
    gift.openBytes(
        "// Trivolo: T::15\n::T::Capital? {\n=Paris#Yes.\n~Rome\n####France.\n}\n", QStringLiteral("b.gift"));
    EXPECT_EQ(gift.format(), BankFormat::Gift);
    ASSERT_EQ(gift.questionCount(), 1);
    EXPECT_EQ(gift.question(0).answers, QStringList({ QStringLiteral("Paris"), QStringLiteral("Rome") }));
    EXPECT_EQ(gift.question(0).time->text, QStringLiteral("15"));
    EXPECT_EQ(gift.question(0).generalFeedback, QStringLiteral("France."));

    BankDocument aiken;
    // The right answer is held at index 0 whatever its place in the file: ANSWER: B moves Paris in
    // front of Rome.
    aiken.openBytes("Capital?\nA) Rome\nB) Paris\nANSWER: B\n", QStringLiteral("b.aiken"));
    ASSERT_EQ(aiken.questionCount(), 1);
    EXPECT_EQ(aiken.question(0).answers, QStringList({ QStringLiteral("Paris"), QStringLiteral("Rome") }));
    // An index one past the last answer appends, and Aiken's letter follows from the position, so
    // the third answer is written as C).
    aiken.setAnswer(0, 2, QStringLiteral("Oslo"));
    EXPECT_EQ(aiken.question(0).answers.size(), 3);
    EXPECT_TRUE(QString::fromUtf8(aiken.bytes()).contains(QStringLiteral("C) Oslo")));
}

// Each edit, what the file then holds, and the file back as it was after
// its undo; redo brings the edit back.
TEST_F(BankDocumentTest, EveryEditIsUndoneAndRedone)
{
    struct Row {
        const char* name;
        std::function<void(BankDocument&)> edit;
        QByteArray after;
    };
    // The intro line, the blank line between the questions and a T:: line on one of them let the
    // expected bytes show where an edit puts or removes lines.
    const QByteArray original = "Intro\n\nQ::One?\nA::r1::w1\n\nQ::Two?\nT::9\nA::r2::w2\n";
    // New value lines go right under the Q:: line, with S:: ahead of T::. Setting a time to
    // nullopt removes its line, and deleting a question takes its blank separator along. The
    // second argument of moveQuestion() is true for up, so moving 0 down and 1 up give the same
    // file.
    const Row rows[] = {
        { "text", [](BankDocument& d) { d.setQuestionText(0, QStringLiteral("First?")); },
            "Intro\n\nQ::First?\nA::r1::w1\n\nQ::Two?\nT::9\nA::r2::w2\n" },
        { "answer", [](BankDocument& d) { d.setAnswer(0, 2, QStringLiteral("w3")); },
            "Intro\n\nQ::One?\nA::r1::w1::w3\n\nQ::Two?\nT::9\nA::r2::w2\n" },
        { "right answer", [](BankDocument& d) { d.setRightAnswer(1, 1); },
            "Intro\n\nQ::One?\nA::r1::w1\n\nQ::Two?\nT::9\nA::w2::r2\n" },
        { "time added", [](BankDocument& d) { d.setTime(0, 20); },
            "Intro\n\nQ::One?\nT::20\nA::r1::w1\n\nQ::Two?\nT::9\nA::r2::w2\n" },
        { "time changed", [](BankDocument& d) { d.setTime(1, 12); },
            "Intro\n\nQ::One?\nA::r1::w1\n\nQ::Two?\nT::12\nA::r2::w2\n" },
        { "time to the default", [](BankDocument& d) { d.setTime(1, std::nullopt); },
            "Intro\n\nQ::One?\nA::r1::w1\n\nQ::Two?\nA::r2::w2\n" },
        { "weighting", [](BankDocument& d) { d.setWeighting(1, 4); },
            "Intro\n\nQ::One?\nA::r1::w1\n\nQ::Two?\nS::4\nT::9\nA::r2::w2\n" },
        { "added at the end",
            [](BankDocument& d) {
                BankQuestion q;
                q.text = QStringLiteral("New?");
                q.answers = QStringList { QStringLiteral("a"), QStringLiteral("b") };
                // An index equal to the question count appends.
                d.insertQuestion(2, q);
            },
            "Intro\n\nQ::One?\nA::r1::w1\n\nQ::Two?\nT::9\nA::r2::w2\n\nQ::New?\nA::a::b\n" },
        { "added between",
            [](BankDocument& d) {
                BankQuestion q;
                q.text = QStringLiteral("New?");
                q.answers = QStringList { QStringLiteral("a"), QStringLiteral("b") };
                q.time = BankValueText { QStringLiteral("7"), 0 };
                d.insertQuestion(1, q);
            },
            "Intro\n\nQ::One?\nA::r1::w1\n\nQ::New?\nT::7\nA::a::b\n\nQ::Two?\nT::9\nA::r2::w2\n" },
        { "duplicated", [](BankDocument& d) { d.duplicateQuestion(1); },
            "Intro\n\nQ::One?\nA::r1::w1\n\nQ::Two?\nT::9\nA::r2::w2\n\nQ::Two?\nT::9\nA::r2::w2\n" },
        { "deleted", [](BankDocument& d) { d.removeQuestion(0); }, "Intro\n\nQ::Two?\nT::9\nA::r2::w2\n" },
        { "moved down", [](BankDocument& d) { d.moveQuestion(0, false); },
            "Intro\n\nQ::Two?\nT::9\nA::r2::w2\n\nQ::One?\nA::r1::w1\n" },
        { "moved up", [](BankDocument& d) { d.moveQuestion(1, true); },
            "Intro\n\nQ::Two?\nT::9\nA::r2::w2\n\nQ::One?\nA::r1::w1\n" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh document for each row keeps one edit's undo history out of the next.
        BankDocument document;
        document.openBytes(original, QStringLiteral("bank.txt"));
        row.edit(document);
        EXPECT_EQ(document.bytes(), row.after);
        EXPECT_TRUE(document.isModified());
        ASSERT_TRUE(document.canUndo());
        document.undo();
        EXPECT_EQ(document.bytes(), original);
        // The modified flag compares with the state as opened: undoing the edit clears it,
        // although a redo is still waiting.
        EXPECT_FALSE(document.isModified());
        document.redo();
        EXPECT_EQ(document.bytes(), row.after);
    }
}

TEST_F(BankDocumentTest, TypingIntoOneFieldIsOneStep)
{
    BankDocument document;
    document.openBytes("Q::?\nA::x::y\n", QStringLiteral("bank.txt"));
    // The three calls stand for keystrokes and merge into one step; the edit of an answer that
    // follows is another field and starts a second step. The first undo therefore turns z back
    // into y, and the next goes from Why? straight to the opening ?, not through Wh.
    for (const QString& text : { QStringLiteral("W"), QStringLiteral("Wh"), QStringLiteral("Why?") })
        document.setQuestionText(0, text);
    document.setAnswer(0, 1, QStringLiteral("z"));
    document.undo();
    EXPECT_EQ(document.bytes(), QByteArray("Q::Why?\nA::x::y\n"));
    EXPECT_EQ(document.undoText(), QStringLiteral("Edit Question"));
    document.undo();
    EXPECT_EQ(document.bytes(), QByteArray("Q::?\nA::x::y\n"));
    EXPECT_FALSE(document.canUndo());
    // Setting what a field holds is no step.
    document.setQuestionText(0, QStringLiteral("?"));
    EXPECT_FALSE(document.canUndo());
}

// Open, edit one question, save: every other line keeps its bytes.
TEST_F(BankDocumentTest, UntouchedLinesAreSavedByteForByte)
{
    struct Row {
        const char* name;
        QByteArray bytes;
    };
    // The row with a mark before Windows-1252 text holds E9 followed by a space, which is not
    // valid UTF-8, so the mark must not decide the encoding. The last row drops the final LF,
    // which saving must not add back.
    const Row rows[] = {
        { "UTF-8", sampleBank("\n") },
        { "UTF-8 with a mark", "\xEF\xBB\xBF" + sampleBank("\n") },
        { "CR LF", sampleBank("\r\n") },
        { "Windows-1252", toWindows1252(sampleBank("\r\n")) },
        { "Windows-1252 after the bytes of a mark", "\xEF\xBB\xBF" + toWindows1252(sampleBank("\r\n")) },
        { "no end on the last line", sampleBank("\n").chopped(1) },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        write(QStringLiteral("bank.txt"), row.bytes);
        BankDocument document;
        document.openFile(path(QStringLiteral("bank.txt")));
        // In UTF-8 the sample's é is C3 A9, so a byte E9 occurs in the Windows-1252 rows alone and
        // tells which encoding to expect.
        EXPECT_EQ(document.encoding() == BankDocument::Encoding::Windows1252, row.bytes.contains('\xE9'));
        // The new text uses é, which both encodings can hold, so save() needs no conversion.
        document.setQuestionText(1, QStringLiteral("Deux ? \u00e9t\u00e9"));
        document.setTime(1, 15);
        document.save();
        EXPECT_FALSE(document.isModified());
        const QList<QByteArray> before = linesOf(row.bytes);
        const QList<QByteArray> after = linesOf(read(QStringLiteral("bank.txt")));
        // The question had no time of its own, so setTime() adds one line. The loop below reads up
        // to one index past the old size, so a wrong count has to stop the test here.
        ASSERT_EQ(after.size(), before.size() + 1);
        const bool crlf = row.bytes.contains("\r\n");
        const QByteArray end = crlf ? "\r\n" : "\n";
        for (qsizetype i = 0; i < before.size(); ++i) {
            // Index 8 is Q::Two?. Its new text stays at 8 and T::15 lands at 9, so from there on
            // old line i is found at i + 1: the blank line at 10 moves to 11.
            if (i == 8) {
                const QByteArray text = document.encoding() == BankDocument::Encoding::Utf8
                    ? QByteArray("Q::Deux ? \xC3\xA9t\xC3\xA9")
                    : QByteArray("Q::Deux ? \xE9t\xE9");
                EXPECT_EQ(after.at(i), text + end);
                EXPECT_EQ(after.at(i + 1), "T::15" + end);
            } else {
                EXPECT_EQ(after.at(i < 8 ? i : i + 1), before.at(i)) << "line " << i + 1;
            }
        }
    }
}

TEST_F(BankDocumentTest, ACharacterTheCodePageLacksAsksForUtf8)
{
    // E9 followed by CR is not valid UTF-8, which makes this a Windows-1252 file.
    const QByteArray original = "Caf\xE9\r\nQ::One?\r\nA::x::y\r\n";
    write(QStringLiteral("old.txt"), original);
    BankDocument document;
    document.openFile(path(QStringLiteral("old.txt")));
    EXPECT_EQ(document.encoding(), BankDocument::Encoding::Windows1252);
    document.setQuestionText(0, QStringLiteral("\u20ac or \u00e9?"));
    EXPECT_FALSE(document.needsUtf8()); // both are in the code page
    // Greek pi has no place in Windows-1252. A plain save() throws and leaves the file as it was
    // rather than losing the character.
    document.setQuestionText(0, QStringLiteral("\u03c0?"));
    EXPECT_TRUE(document.needsUtf8());
    EXPECT_THROW(document.save(), TrivoloError);
    EXPECT_EQ(read(QStringLiteral("old.txt")), original);
    // Passing true allows the change to UTF-8, which rewrites the whole file: the é of the
    // untouched first line goes from E9 to C3 A9 as well, while the CR LF ends stay.
    document.save(true);
    EXPECT_EQ(read(QStringLiteral("old.txt")), QByteArray("Caf\xC3\xA9\r\nQ::\xCF\x80?\r\nA::x::y\r\n"));
    EXPECT_EQ(document.encoding(), BankDocument::Encoding::Utf8);
}

TEST_F(BankDocumentTest, AFailedSaveIsReportedAndKeepsTheOldFile)
{
    write(QStringLiteral("bank.txt"), "Q::One?\nA::x::y\n");
    BankDocument document;
    document.openFile(path(QStringLiteral("bank.txt")));
    document.setQuestionText(0, QStringLiteral("Two?"));
    // With the file read-only, save() has to fail; the edit must stay marked as modified so that
    // it is not taken for saved.
    QFile::setPermissions(path(QStringLiteral("bank.txt")), QFileDevice::ReadOwner);
    EXPECT_THROW(document.save(), TrivoloError);
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(read(QStringLiteral("bank.txt")), QByteArray("Q::One?\nA::x::y\n"));
    // A folder cannot be written as a file. After the failed saveAs() the document keeps its old
    // name, so a later save() still goes to bank.txt.
    QDir(folder.path()).mkdir(QStringLiteral("folder"));
    EXPECT_THROW(document.saveAs(path(QStringLiteral("folder")), BankFormat::Trivolo), TrivoloError);
    EXPECT_EQ(document.fileName(), path(QStringLiteral("bank.txt")));
}

TEST_F(BankDocumentTest, SaveAsWarnsOfWhatTheFormatCannotHold)
{
    BankDocument document;
    // Both questions have a time limit, yet the Aiken message counts one: Two? has a single answer
    // and gets the other issue instead.
    document.openBytes("Q::One?\nT::20\nS::2\nA::x::y\nQ::Two?\nT::5\nA::only\n", QStringLiteral("bank.txt"));
    EXPECT_TRUE(document.saveAsIssues(BankFormat::Trivolo).empty());
    std::vector<QString> aiken;
    for (const BankIssue& issue : document.saveAsIssues(BankFormat::Aiken))
        aiken.push_back(issue.text);
    EXPECT_EQ(aiken,
        std::vector<QString>(
            { QStringLiteral("1 question loses its time limit or weighting: Aiken has no place for them"),
                QStringLiteral("Aiken needs at least two answers") }));

    BankDocument gift;
    gift.openBytes("::T::Capital? {\n=Paris#Yes.\n~Rome\n}\n", QStringLiteral("b.gift"));
    const std::vector<BankIssue> issues = gift.saveAsIssues(BankFormat::Trivolo);
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].text, QStringLiteral("1 question loses its feedback: a Trivolo bank has no place for it"));

    // The issues are warnings and do not stop saveAs(). The feedback is left out, and the document
    // then carries on in the new format as unmodified.
    gift.saveAs(path(QStringLiteral("b.txt")), BankFormat::Trivolo);
    EXPECT_EQ(read(QStringLiteral("b.txt")), QByteArray("Q::Capital?\nA::Paris::Rome\n"));
    EXPECT_EQ(gift.format(), BankFormat::Trivolo);
    EXPECT_FALSE(gift.isModified());
}

TEST_F(BankDocumentTest, SavingAGiftBankSaysWhatItsRewriteLeavesOut)
{
    BankDocument gift;
    gift.openBytes("// my notes\n// Trivolo: T::15\n::T::Capital? {\n=Paris\n~Rome\n}\n\nWrite an essay. {}\n",
        QStringLiteral("b.gift"));
    ASSERT_EQ(gift.questionCount(), 1);
    const std::vector<BankIssue> issues = gift.saveIssues();
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0].line, 1);
    EXPECT_EQ(issues[0].text, QStringLiteral("1 comment line of the file is not written again"));
    EXPECT_EQ(issues[1].kind, BankIssue::Kind::Skipped);
    EXPECT_EQ(issues[1].line, 8);

    BankDocument trivolo;
    // A Trivolo bank keeps its other lines when saved, so its comment needs no warning.
    trivolo.openBytes("// notes\nQ::a?\nA::x::y\n", QStringLiteral("b.txt"));
    EXPECT_TRUE(trivolo.saveIssues().empty());
}

TEST_F(BankDocumentTest, ProblemsAreTheCheckersWithTheirQuestionAndField)
{
    BankDocument document;
    // Values are held as the text in the file, so T::abc can be opened and is left for check() to
    // report.
    document.openBytes("Q::One?\nT::abc\nA::x::y\nQ::Two?\nA::only\n", QStringLiteral("bank.txt"));
    BankCheckReport report = document.check();
    ASSERT_EQ(report.issues.size(), 2u);
    EXPECT_EQ(report.issues[0].line, 2);
    EXPECT_EQ(report.issues[0].text, QStringLiteral("'abc' is not a valid integer value"));
    EXPECT_EQ(document.placeOfLine(2).question, 0);
    EXPECT_EQ(document.placeOfLine(2).field, BankDocument::Field::Time);
    EXPECT_EQ(report.issues[1].line, 5);
    EXPECT_EQ(document.placeOfLine(5).question, 1);
    EXPECT_EQ(document.placeOfLine(5).field, BankDocument::Field::Answers);

    document.setTime(0, 30);
    // Two? has one answer, so index 1 appends the second one that the check asks for.
    document.setAnswer(1, 1, QStringLiteral("other"));
    EXPECT_TRUE(document.check().issues.empty());
}

TEST_F(BankDocumentTest, ANewBankIsAnExampleThatTheQuizCanUse)
{
    BankDocument document;
    document.newBank();
    EXPECT_EQ(document.questionCount(), 2);
    EXPECT_TRUE(document.question(0).time);
    EXPECT_TRUE(document.question(0).weighting);
    EXPECT_TRUE(document.check().issues.empty());
    // A new bank has not been given a file, and save() throws instead of choosing one.
    EXPECT_THROW(document.save(), TrivoloError);
}

} // namespace

#include "bank/BankQuestionTableModel.h"

#include <QMimeData>
#include <memory>

namespace {

TEST(BankQuestionTableModelTest, ShowsEachQuestionWithItsDefaultsAndProblems)
{
    BankDocument document;
    document.openBytes("Q::One?\nT::20\nA::r::w\nQ::Two?\nA::only\n", QStringLiteral("bank.txt"));
    BankQuestionTableModel model(document);
    // These stand in for a time or weighting that a question does not set itself, and such cells
    // are marked (default).
    model.setDefaults(5, 1);
    // The model is handed the checker's issues and shows each in the row of its question; the lone
    // answer of Two? fills the Problem cell of row 1.
    model.setIssues(document.check().issues);
    ASSERT_EQ(model.rowCount(), 2);
    auto cell = [&](int row, int column) { return model.index(row, column).data().toString(); };
    EXPECT_EQ(cell(0, BankQuestionTableModel::Question), QStringLiteral("One?"));
    EXPECT_EQ(cell(0, BankQuestionTableModel::RightAnswer), QStringLiteral("r"));
    EXPECT_EQ(cell(0, BankQuestionTableModel::Answers), QStringLiteral("2"));
    EXPECT_EQ(cell(0, BankQuestionTableModel::TimeLimit), QStringLiteral("20 s"));
    EXPECT_EQ(cell(1, BankQuestionTableModel::TimeLimit), QStringLiteral("5 s (default)"));
    EXPECT_EQ(cell(1, BankQuestionTableModel::Weighting), QStringLiteral("1 (default)"));
    EXPECT_TRUE(cell(0, BankQuestionTableModel::Problem).isEmpty());
    EXPECT_FALSE(cell(1, BankQuestionTableModel::Problem).isEmpty());

    // The model follows the document: its row count grows without a call to the model. The added
    // question gets no blank line before it here, as this bank has none between its questions,
    // unlike the bank in the undo test.
    document.insertQuestion(2, document.question(0));
    EXPECT_EQ(model.rowCount(), 3);

    // Dragged from the first row to below the last: one step, undone whole.
    const QByteArray before = document.bytes();
    // Qt leaves the object that mimeData() returns to the caller, hence the unique_ptr.
    std::unique_ptr<QMimeData> dragged(model.mimeData({ model.index(0, 0) }));
    // The drop row is the place to insert before, counted with the dragged row still in place, so
    // 3 means after the last of three rows.
    EXPECT_TRUE(model.dropMimeData(dragged.get(), Qt::MoveAction, 3, 0, QModelIndex()));
    EXPECT_EQ(cell(0, BankQuestionTableModel::Question), QStringLiteral("Two?"));
    EXPECT_EQ(cell(2, BankQuestionTableModel::Question), QStringLiteral("One?"));
    EXPECT_EQ(document.bytes(), QByteArray("Q::Two?\nA::only\nQ::One?\nT::20\nA::r::w\nQ::One?\nT::20\nA::r::w\n"));
    EXPECT_EQ(document.undoText(), QStringLiteral("Move Question"));
    document.undo();
    EXPECT_EQ(document.bytes(), before);
}

} // namespace

TEST(BankDocumentPictureTest, AQuestionsPictureLineGoesWithIt)
{
    BankDocument document;
    // The picture line gives the file and then its alternative text. The test creates no map.png,
    // so reading the line does not depend on the file.
    document.openBytes(
        "Q::Where?\nI::map.png::A map\nA::here::there\nQ::Which?\nA::this::that\n", QStringLiteral("bank.txt"));
    ASSERT_EQ(document.questionCount(), 2);
    ASSERT_TRUE(document.question(0).picture);
    EXPECT_EQ(document.question(0).picture->file, QStringLiteral("map.png"));
    EXPECT_EQ(document.question(0).picture->alt, QStringLiteral("A map"));
    EXPECT_FALSE(document.question(1).picture);

    // The copy goes right after its original, so the order is now Where?, its copy, Which?.
    document.duplicateQuestion(0);
    ASSERT_EQ(document.questionCount(), 3);
    ASSERT_TRUE(document.question(1).picture) << "the copy keeps the picture";
    EXPECT_EQ(document.question(1).picture->file, QStringLiteral("map.png"));

    document.moveQuestion(2, true); // Where?, Which?, its copy
    ASSERT_EQ(document.question(1).text, QStringLiteral("Which?"));
    EXPECT_FALSE(document.question(1).picture) << "moved without the picture above it";
    document.removeQuestion(0);
    // After the first removal the copy has moved up from index 2 to 1, so this deletes the copy
    // and leaves Which?.
    document.removeQuestion(1);
    ASSERT_EQ(document.questionCount(), 1);
    EXPECT_FALSE(document.question(0).picture) << "no picture line is left behind for another question";
    EXPECT_FALSE(document.bytes().contains("I::")) << document.bytes().constData();
}
