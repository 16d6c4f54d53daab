/*
 * Exercises the bank editor's document from reading to saving, then the table model and the
 * question trial built on it. Most tests open a bank from literal bytes, with the file name's
 * ending going along with the format, make edits through the setters, and compare the bytes the
 * document would write. Undo, redo and the modified flag are checked against those same bytes.
 * Tests of saving and of changes on disk use real files in a temporary folder. Question and answer
 * indexes count from 0, the right answer comes first in a question's list, and the lines in
 * reported issues count from 1.
 */
#include "bank/BankDocument.h"

#include "bank/QuestionTrial.h"
#include "quiz/QuizRandom.h"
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
    // Fourteen lines, with Q::Two? at index 8 counted from 0; UntouchedLinesAreSavedByteForByte
    // relies on that place. The accented letter is the one character outside ASCII, and the ::
    // that ends the answers of Two? leaves an empty last field.
    return "Bank of " + QByteArray("caf\xC3\xA9") + " questions" + end + "T::10" + end + end + "Q::One?" + end + "S::3"
        + end + "A::Right::Wrong" + end + "  an indented comment" + end + end + "Q::Two?" + end + "A::Yes::No::" + end
        + end + "Q::Three?" + end + "T::30" + end + "A::a::b::c" + end;
}

// Turns the two UTF-8 bytes of the accented letter into its single code page byte. No other
// character is converted, which is enough for sampleBank(). The lone E9 before a space is not
// valid UTF-8, so the result cannot be read as such.
QByteArray toWindows1252(QByteArray utf8)
{
    return utf8.replace("\xC3\xA9", "\xE9");
}

// Cuts bytes into lines that keep their line ends, so that a changed end shows up as a changed
// line. A CR directly before an LF does not cut, the LF after it does: "a\r\nb" gives "a\r\n" and
// "b". A CR on its own ends a line as well.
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
    // What follows the last line end is a line without an end. Bytes that finish with a line end
    // leave nothing here, so no empty line is added.
    if (start < bytes.size())
        lines.append(bytes.mid(start));
    return lines;
}

class BankDocumentTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder.filePath(name); }
    // Gives empty bytes when the file cannot be opened, the same as for an empty file.
    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Opening for writing alone empties an existing file first, so a second write replaces the
    // contents. A failed ASSERT here leaves this helper, not the test that called it.
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
};

TEST_F(BankDocumentTest, ReadsTheQuestionsOfATrivoloBankWithTheirOwnValues)
{
    BankDocument document;
    document.openBytes(sampleBank("\n"), QStringLiteral("bank.txt"));
    ASSERT_EQ(document.questionCount(), 3);
    EXPECT_EQ(document.question(0).text, QStringLiteral("One?"));
    EXPECT_EQ(document.question(0).answers, QStringList({ QStringLiteral("Right"), QStringLiteral("Wrong") }));
    // The bank's T::10 is not copied into its questions: a question without a T:: line of its own
    // reports no time, and the shared value is read from bankTime().
    EXPECT_FALSE(document.question(0).time);
    EXPECT_EQ(document.question(0).weighting->text, QStringLiteral("3"));
    // The line is A::Yes::No:: and the empty field after the last separator does not count as an
    // answer.
    EXPECT_EQ(document.question(1).answers, QStringList({ QStringLiteral("Yes"), QStringLiteral("No") }));
    EXPECT_EQ(document.question(2).time->text, QStringLiteral("30"));
    EXPECT_EQ(document.bankTime(), QStringLiteral("10"));
    // The S::3 stands below the first question, so it is that question's weighting and not the
    // bank's.
    EXPECT_FALSE(document.bankWeighting());
    EXPECT_FALSE(document.isModified());
}

TEST_F(BankDocumentTest, ReadsGiftAndAikenBanks)
{
    BankDocument gift;
    // The // Trivolo: comment carries the time for the question after it, #Yes. is the feedback of
    // one answer, and #### starts the feedback for the whole question.
    gift.openBytes(
        "// Trivolo: T::15\n::T::Capital? {\n=Paris#Yes.\n~Rome\n####France.\n}\n", QStringLiteral("b.gift"));
    EXPECT_EQ(gift.format(), BankFormat::Gift);
    ASSERT_EQ(gift.questionCount(), 1);
    EXPECT_EQ(gift.question(0).answers, QStringList({ QStringLiteral("Paris"), QStringLiteral("Rome") }));
    EXPECT_EQ(gift.question(0).time->text, QStringLiteral("15"));
    EXPECT_EQ(gift.question(0).generalFeedback, QStringLiteral("France."));

    BankDocument aiken;
    aiken.openBytes("Capital?\nA) Rome\nB) Paris\nANSWER: B\n", QStringLiteral("b.aiken"));
    ASSERT_EQ(aiken.questionCount(), 1);
    // The file names B as the right answer, and the document still lists Paris first: the order of
    // the letters in the file gives way to right answer first.
    EXPECT_EQ(aiken.question(0).answers, QStringList({ QStringLiteral("Paris"), QStringLiteral("Rome") }));
    // An index equal to the number of answers appends: index 2 on two answers makes a third, which
    // is written with the next letter, C.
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
    const QByteArray original = "Intro\n\nQ::One?\nA::r1::w1\n\nQ::Two?\nT::9\nA::r2::w2\n";
    // The expected bytes also pin where new lines go: T:: directly under the question, and S::
    // above an existing T::. Blank lines between questions are kept up by inserting, deleting and
    // moving, so deleting the first question takes one blank line with it.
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
                // Index 2 is one past the last question, so this appends, and the separating blank
                // line goes above the new question.
                d.insertQuestion(2, q);
            },
            "Intro\n\nQ::One?\nA::r1::w1\n\nQ::Two?\nT::9\nA::r2::w2\n\nQ::New?\nA::a::b\n" },
        { "added between",
            [](BankDocument& d) {
                BankQuestion q;
                q.text = QStringLiteral("New?");
                q.answers = QStringList { QStringLiteral("a"), QStringLiteral("b") };
                q.time = BankValueText { QStringLiteral("7"), 0 };
                // Index 1 puts the new question before Two?, with the blank line that separates
                // them below it.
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
        // A new document for each row, so that one row's edit cannot show up in the next row's
        // bytes or undo steps.
        BankDocument document;
        document.openBytes(original, QStringLiteral("bank.txt"));
        row.edit(document);
        EXPECT_EQ(document.bytes(), row.after);
        EXPECT_TRUE(document.isModified());
        ASSERT_TRUE(document.canUndo());
        document.undo();
        EXPECT_EQ(document.bytes(), original);
        // The flag has to clear again when undo brings back the opened state, not stay set because
        // edits were once made.
        EXPECT_FALSE(document.isModified());
        document.redo();
        EXPECT_EQ(document.bytes(), row.after);
    }
}

// Edits in a row to the same field merge into one undo step, and an edit to another field starts a
// new one. Three calls set the text and one sets an answer, which makes two steps.
TEST_F(BankDocumentTest, TypingIntoOneFieldIsOneStep)
{
    BankDocument document;
    document.openBytes("Q::?\nA::x::y\n", QStringLiteral("bank.txt"));
    for (const QString& text : { QStringLiteral("W"), QStringLiteral("Wh"), QStringLiteral("Why?") })
        document.setQuestionText(0, text);
    document.setAnswer(0, 1, QStringLiteral("z"));
    // Takes back the answer alone; the merged text step is still there to undo.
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
    // The fifth row starts with the bytes of a UTF-8 mark but holds a byte sequence that is not
    // UTF-8, so the encoding has to be judged by the whole contents and not by the mark.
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
        // Byte E9 occurs only in the two converted rows: UTF-8 writes the accented letter as C3
        // A9, and the mark is EF BB BF. Its presence therefore tells which encoding to expect.
        EXPECT_EQ(document.encoding() == BankDocument::Encoding::Windows1252, row.bytes.contains('\xE9'));
        document.setQuestionText(1, QStringLiteral("Deux ? \u00e9t\u00e9"));
        // Two? had no time of its own, so this adds a line, and the saved file is expected to be
        // one line longer than the one read.
        document.setTime(1, 15);
        document.save();
        EXPECT_FALSE(document.isModified());
        const QList<QByteArray> before = linesOf(row.bytes);
        const QList<QByteArray> after = linesOf(read(QStringLiteral("bank.txt")));
        // Must stop the test on a mismatch, because the loop below indexes the saved lines by this
        // count.
        ASSERT_EQ(after.size(), before.size() + 1);
        const bool crlf = row.bytes.contains("\r\n");
        const QByteArray end = crlf ? "\r\n" : "\n";
        for (qsizetype i = 0; i < before.size(); ++i) {
            // Index 8 is the line Q::Two? of sampleBank(), the one line that was edited.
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
    const QByteArray original = "Caf\xE9\r\nQ::One?\r\nA::x::y\r\n";
    write(QStringLiteral("old.txt"), original);
    BankDocument document;
    document.openFile(path(QStringLiteral("old.txt")));
    EXPECT_EQ(document.encoding(), BankDocument::Encoding::Windows1252);
    document.setQuestionText(0, QStringLiteral("\u20ac or \u00e9?"));
    EXPECT_FALSE(document.needsUtf8()); // both are in the code page
    // The Greek letter has no place in Windows-1252, unlike the euro sign and the accented letter
    // tried before it.
    document.setQuestionText(0, QStringLiteral("\u03c0?"));
    EXPECT_TRUE(document.needsUtf8());
    // A plain save() refuses rather than write a replacement character, and leaves the file as it
    // was.
    EXPECT_THROW(document.save(), TrivoloError);
    EXPECT_EQ(read(QStringLiteral("old.txt")), original);
    // Passing true agrees to UTF-8. The whole file is converted, not just the edited line, so the
    // E9 in the untouched first line becomes C3 A9, while the CR LF ends stay.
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
    QFile::setPermissions(path(QStringLiteral("bank.txt")), QFileDevice::ReadOwner);
    EXPECT_THROW(document.save(), TrivoloError);
    // The edit is still unsaved after the failure, so the document must go on saying so.
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(read(QStringLiteral("bank.txt")), QByteArray("Q::One?\nA::x::y\n"));
    // A folder already has this name, so the bank cannot be written there. The document must keep
    // its old file name, or a later save() would go to the wrong place.
    QDir(folder.path()).mkdir(QStringLiteral("folder"));
    EXPECT_THROW(document.saveAs(path(QStringLiteral("folder")), BankFormat::Trivolo), TrivoloError);
    EXPECT_EQ(document.fileName(), path(QStringLiteral("bank.txt")));
}

// changedOnDisk() compares what is on disk with the bytes the document last read or wrote. A
// file's time plays no part, so a rewrite with equal bytes goes unnoticed.
TEST_F(BankDocumentTest, AChangeOnDiskIsToldFromTheDocumentsOwnWritesByTheBytes)
{
    const QString bank = path(QStringLiteral("bank.txt"));
    write(QStringLiteral("bank.txt"), "Q::One?\nA::x::y\n");
    BankDocument document;
    document.openFile(bank);
    EXPECT_FALSE(document.changedOnDisk());
    // Written again with the same bytes (touched, saved unchanged): no change.
    write(QStringLiteral("bank.txt"), "Q::One?\nA::x::y\n");
    EXPECT_FALSE(document.changedOnDisk());
    write(QStringLiteral("bank.txt"), "Q::Ein?\nA::x::y\n");
    EXPECT_TRUE(document.changedOnDisk());
    // Restoring an autosave is no read of the file: the change stays seen.
    document.restoreBytes("Q::Uno?\nA::x::y\n");
    EXPECT_TRUE(document.changedOnDisk());
    // Writes over the outside change, after which the document's own bytes are the ones to compare
    // with.
    document.save();
    EXPECT_FALSE(document.changedOnDisk());
    QFile::remove(bank);
    // A file that has disappeared counts as changed too.
    EXPECT_TRUE(document.changedOnDisk());

    // A bank not on disk yet: made by someone else is a change.
    BankDocument fresh;
    fresh.newBank(path(QStringLiteral("new.txt")));
    // The bank has a name but no file yet, so a missing file is the expected state here, unlike
    // after the removal above.
    EXPECT_FALSE(fresh.changedOnDisk());
    write(QStringLiteral("new.txt"), "Q::Theirs?\nA::x::y\n");
    EXPECT_TRUE(fresh.changedOnDisk());
    // Saved under another name in another format, the new file counts.
    fresh.saveAs(path(QStringLiteral("new.aiken")), BankFormat::Aiken);
    EXPECT_FALSE(fresh.changedOnDisk());
    BankDocument unnamed;
    unnamed.newBank();
    // Without a file name there is nothing on disk to compare with.
    EXPECT_FALSE(unnamed.changedOnDisk());
}

TEST_F(BankDocumentTest, SaveAsWarnsOfWhatTheFormatCannotHold)
{
    BankDocument document;
    // Both questions have a T:: line, yet the message below counts 1 question losing its values.
    // Two? has a single answer, which is what the second message is about.
    document.openBytes("Q::One?\nT::20\nS::2\nA::x::y\nQ::Two?\nT::5\nA::only\n", QStringLiteral("bank.txt"));
    EXPECT_TRUE(document.saveAsIssues(BankFormat::Trivolo).empty());
    // Collecting the texts compares their order and number in one go.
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
    // Just one issue is expected: the question's title, ::T::, is dropped by the change of format
    // without a warning.
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].text, QStringLiteral("1 question loses its feedback: a Trivolo bank has no place for it"));

    // Issues are warnings and do not stop saveAs(). It also turns the document into one of the new
    // format, unmodified.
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
    // Two lines start with //, but the one with // Trivolo: holds a time that the document reads
    // as a value, so the count is 1.
    EXPECT_EQ(issues[0].text, QStringLiteral("1 comment line of the file is not written again"));
    EXPECT_EQ(issues[1].kind, BankIssue::Kind::Skipped);
    EXPECT_EQ(issues[1].line, 8);

    BankDocument trivolo;
    trivolo.openBytes("// notes\nQ::a?\nA::x::y\n", QStringLiteral("b.txt"));
    // A Trivolo bank keeps its untouched lines as they are, comments included, so saving one loses
    // nothing to warn of.
    EXPECT_TRUE(trivolo.saveIssues().empty());
}

TEST_F(BankDocumentTest, ProblemsAreTheCheckersWithTheirQuestionAndField)
{
    BankDocument document;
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

    // Setting the time replaces the text that could not be read as a number, and index 1 on a
    // single answer appends a second one, so both causes are gone.
    document.setTime(0, 30);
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
    // newBank() was given no file name, so save() has nowhere to write.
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
    // The model shows the document it is given rather than a copy, so the document is declared
    // first and outlives it.
    BankQuestionTableModel model(document);
    // The time limit comes first, then the weighting. Cells that fall back on them are marked as
    // default, while a question's own value is shown plain.
    model.setDefaults(5, 1);
    model.setIssues(document.check().issues);
    ASSERT_EQ(model.rowCount(), 2);
    // Reads a cell as a view would, through its display text.
    auto cell = [&](int row, int column) { return model.index(row, column).data().toString(); };
    EXPECT_EQ(cell(0, BankQuestionTableModel::Question), QStringLiteral("One?"));
    EXPECT_EQ(cell(0, BankQuestionTableModel::RightAnswer), QStringLiteral("r"));
    EXPECT_EQ(cell(0, BankQuestionTableModel::Answers), QStringLiteral("2"));
    EXPECT_EQ(cell(0, BankQuestionTableModel::TimeLimit), QStringLiteral("20 s"));
    EXPECT_EQ(cell(1, BankQuestionTableModel::TimeLimit), QStringLiteral("5 s (default)"));
    EXPECT_EQ(cell(1, BankQuestionTableModel::Weighting), QStringLiteral("1 (default)"));
    EXPECT_TRUE(cell(0, BankQuestionTableModel::Problem).isEmpty());
    EXPECT_FALSE(cell(1, BankQuestionTableModel::Problem).isEmpty());

    document.insertQuestion(2, document.question(0));
    // The new row comes from the document itself; the test tells the model nothing.
    EXPECT_EQ(model.rowCount(), 3);

    // Dragged from the first row to below the last: one step, undone whole.
    const QByteArray before = document.bytes();
    // mimeData() hands over ownership of the object it makes, hence the unique_ptr.
    std::unique_ptr<QMimeData> dragged(model.mimeData({ model.index(0, 0) }));
    // A drop row is the gap above that row, so with rows 0 to 2 a drop at 3 means below the last.
    // The question passes two others on its way, and one undo must still bring it all the way
    // back.
    EXPECT_TRUE(model.dropMimeData(dragged.get(), Qt::MoveAction, 3, 0, QModelIndex()));
    EXPECT_EQ(cell(0, BankQuestionTableModel::Question), QStringLiteral("Two?"));
    EXPECT_EQ(cell(2, BankQuestionTableModel::Question), QStringLiteral("One?"));
    // The questions of this bank stand without blank lines between them, and neither the insertion
    // nor the move adds one.
    EXPECT_EQ(document.bytes(), QByteArray("Q::Two?\nA::only\nQ::One?\nT::20\nA::r::w\nQ::One?\nT::20\nA::r::w\n"));
    EXPECT_EQ(document.undoText(), QStringLiteral("Move Question"));
    document.undo();
    EXPECT_EQ(document.bytes(), before);
}

} // namespace

TEST(BankDocumentPictureTest, AQuestionsPictureLineGoesWithIt)
{
    BankDocument document;
    document.openBytes(
        "Q::Where?\nI::map.png::A map\nA::here::there\nQ::Which?\nA::this::that\n", QStringLiteral("bank.txt"));
    ASSERT_EQ(document.questionCount(), 2);
    ASSERT_TRUE(document.question(0).picture);
    EXPECT_EQ(document.question(0).picture->file, QStringLiteral("map.png"));
    EXPECT_EQ(document.question(0).picture->alt, QStringLiteral("A map"));
    EXPECT_FALSE(document.question(1).picture);

    document.duplicateQuestion(0);
    ASSERT_EQ(document.questionCount(), 3);
    ASSERT_TRUE(document.question(1).picture) << "the copy keeps the picture";
    EXPECT_EQ(document.question(1).picture->file, QStringLiteral("map.png"));

    // Moving up takes Which? from index 2 to 1, past the copy and its I:: line, which have to
    // travel together.
    document.moveQuestion(2, true); // Where?, Which?, its copy
    ASSERT_EQ(document.question(1).text, QStringLiteral("Which?"));
    EXPECT_FALSE(document.question(1).picture) << "moved without the picture above it";
    document.removeQuestion(0);
    // The first removal shifted the rest down: index 1 is now the copy, and Which? at index 0 is
    // what remains.
    document.removeQuestion(1);
    ASSERT_EQ(document.questionCount(), 1);
    EXPECT_FALSE(document.question(0).picture) << "no picture line is left behind for another question";
    EXPECT_FALSE(document.bytes().contains("I::")) << document.bytes().constData();
}

TEST(BankDocumentPictureTest, APictureIsGivenChangedAndTakenAwayAsItsOwnLineEachStepUndone)
{
    const QByteArray original = "# pictures\r\nQ::Where?\r\nT::20\r\nA::here::there\r\n\r\nQ::Which?\r\n"
                                "I::old.png::Old\r\nA::this::that\r\n";
    BankDocument document;
    document.openBytes(original, QStringLiteral("bank.txt"));

    // A picture given: its line goes under the question's, in the file's
    // line ends; the alternative text is a step of its own.
    document.setPictureFile(0, QStringLiteral("maps/europe.png"));
    document.setPictureAlt(0, QStringLiteral("A map"));
    // Merges with the call above into one step, as typing does; the picture's file is a separate
    // step before it.
    document.setPictureAlt(0, QStringLiteral("A map of Europe"));
    const QByteArray given = "# pictures\r\nQ::Where?\r\nI::maps/europe.png::A map of Europe\r\nT::20\r\n"
                             "A::here::there\r\n\r\nQ::Which?\r\nI::old.png::Old\r\nA::this::that\r\n";
    EXPECT_EQ(document.bytes(), given);
    ASSERT_TRUE(document.question(0).picture);
    EXPECT_EQ(document.question(0).picture->alt, QStringLiteral("A map of Europe"));
    EXPECT_EQ(document.undoText(), QStringLiteral("Edit Alternative Text"));
    EXPECT_EQ(document.placeOfLine(3).field, BankDocument::Field::Picture);

    // Changed in place (typing merges into one step), then taken away.
    document.setPictureFile(1, QStringLiteral("n"));
    document.setPictureFile(1, QStringLiteral("new.gif"));
    // An empty file name takes the whole I:: line away, alternative text included. It still merges
    // with the two calls before it, so one undo brings back old.png and its text together.
    document.setPictureFile(1, QString());
    const QByteArray changed = "# pictures\r\nQ::Where?\r\nI::maps/europe.png::A map of Europe\r\nT::20\r\n"
                               "A::here::there\r\n\r\nQ::Which?\r\nA::this::that\r\n";
    EXPECT_EQ(document.bytes(), changed);
    EXPECT_FALSE(document.question(1).picture);
    // Without a picture there is no alternative text to set.
    document.setPictureAlt(1, QStringLiteral("nothing"));
    // The call above is ignored and must not add an undo step either, or the first undo below
    // would not bring the picture back.
    EXPECT_EQ(document.bytes(), changed);

    // Typing into the picture's field, to the last letter taken away, is
    // one step; so is typing its alternative text.
    document.undo();
    EXPECT_EQ(document.bytes(), given);
    // Takes back both alternative texts at once. The line is left with the file name alone,
    // without a trailing separator.
    document.undo();
    EXPECT_EQ(document.bytes(),
        "# pictures\r\nQ::Where?\r\nI::maps/europe.png\r\nT::20\r\nA::here::there\r\n\r\nQ::Which?\r\n"
        "I::old.png::Old\r\nA::this::that\r\n");
    document.undo();
    EXPECT_EQ(document.bytes(), original) << "every untouched byte as read";
    EXPECT_FALSE(document.canUndo());
    // Three steps in all: the first picture's file, its alternative text, and the second picture's
    // changes.
    for (int i = 0; i < 3; ++i)
        document.redo();
    EXPECT_EQ(document.bytes(), changed);
}

TEST(BankDocumentPictureTest, AGiftQuestionsPictureIsWrittenAsItsImageAndAikenHoldsNone)
{
    BankDocument gift;
    gift.openBytes("::Q1:: Where? {=here ~there}\n", QStringLiteral("bank.gift"));
    gift.setPictureFile(0, QStringLiteral("red square.png"));
    gift.setPictureAlt(0, QStringLiteral("Red"));
    // Reading the written bytes into a second document checks that they mean the same, without
    // pinning how the image is spelled. The space in the file name has to survive the trip, and
    // the image must not leak into the question's text.
    BankDocument again;
    again.openBytes(gift.bytes(), QStringLiteral("again.gift"));
    ASSERT_TRUE(again.question(0).picture) << gift.bytes().constData();
    EXPECT_EQ(again.question(0).picture->file, QStringLiteral("red square.png"));
    EXPECT_EQ(again.question(0).picture->alt, QStringLiteral("Red"));
    EXPECT_EQ(again.question(0).text, QStringLiteral("Where?"));

    BankDocument aiken;
    aiken.openBytes("Where?\nA. here\nB. there\nANSWER: A\n", QStringLiteral("bank.aiken"));
    aiken.setPictureFile(0, QStringLiteral("red.png"));
    EXPECT_FALSE(aiken.question(0).picture);
    // Aiken has no place for a picture, so the setter does nothing, and an edit that does nothing
    // leaves no step to undo.
    EXPECT_FALSE(aiken.canUndo());
}

TEST(BankDocumentPictureTest, APictureThatBreaksARuleIsAProblemOnItsLine)
{
    QTemporaryDir folder;
    BankDocument document;
    document.openBytes("Q::Where?\nA::here::there\n", folder.filePath(QStringLiteral("bank.txt")));
    document.setPictureFile(0, QStringLiteral("../outside.png"));
    const BankCheckReport report = document.check();
    // Must stop the test when there are no issues, since front() on an empty list is undefined.
    ASSERT_FALSE(report.issues.empty());
    EXPECT_EQ(report.issues.front().line, 2);
    EXPECT_EQ(report.issues.front().kind, BankIssue::Kind::Error);
    EXPECT_TRUE(report.issues.front().text.contains(QStringLiteral("../outside.png")))
        << report.issues.front().text.toStdString();
    EXPECT_EQ(document.placeOfLine(2).field, BankDocument::Field::Picture);
}

TEST(BankDocumentFeedbackTest, AGiftAnswersFeedbackIsEditedWithItsAnswerAndWrittenAfterIt)
{
    BankDocument document;
    document.openBytes(
        "::Q1:: Where? {=here#Yes, here. ~there ~nowhere####Think of a map.}\n", QStringLiteral("bank.gift"));
    // The feedback list runs parallel to the answers, with an empty string for an answer that has
    // none.
    ASSERT_EQ(document.question(0).feedback, QStringList({ "Yes, here.", "", "" }));

    document.setAnswerFeedback(0, 1, QStringLiteral("No"));
    document.setAnswerFeedback(0, 1, QStringLiteral("No, not there."));
    // The step's name counts answers from 1 for the user, so index 1 appears as Answer 2.
    EXPECT_EQ(document.undoText(), QStringLiteral("Edit Feedback of Answer 2"));
    // The feedback goes with its answer when another is made the right one.
    document.setRightAnswer(0, 1);
    EXPECT_EQ(document.question(0).answers, QStringList({ "there", "here", "nowhere" }));
    EXPECT_EQ(document.question(0).feedback, QStringList({ "No, not there.", "Yes, here.", "" }));
    // An answer that is not there takes none.
    document.setAnswerFeedback(0, 3, QStringLiteral("ignored"));
    // Index 3 is one past the last of three answers. setAnswer() would append there, but feedback
    // needs an answer to belong to, so the list keeps its size.
    EXPECT_EQ(document.question(0).feedback.size(), 3);

    // Written as GIFT writes it, and read back the same.
    BankDocument again;
    again.openBytes(document.bytes(), QStringLiteral("again.gift"));
    EXPECT_EQ(again.question(0).feedback, document.question(0).feedback) << document.bytes().constData();
    EXPECT_EQ(again.question(0).generalFeedback, QStringLiteral("Think of a map."));
    EXPECT_TRUE(document.bytes().contains("#No, not there.")) << document.bytes().constData();

    // The first undo takes back the choice of right answer and the second the typed feedback. The
    // ignored call left no step between them.
    document.undo();
    document.undo();
    EXPECT_EQ(document.question(0).feedback, QStringList({ "Yes, here.", "", "" }));
    EXPECT_FALSE(document.canUndo()) << "typing the feedback was one step";
    document.redo();
    // One redo restores the feedback but not the new right answer, so the text is still in second
    // place.
    EXPECT_EQ(document.question(0).feedback, QStringList({ "Yes, here.", "No, not there.", "" }));

    // A Trivolo bank has no place for feedback.
    BankDocument trivolo;
    trivolo.openBytes("Q::Where?\nA::here::there\n", QStringLiteral("bank.txt"));
    trivolo.setAnswerFeedback(0, 0, QStringLiteral("Yes"));
    EXPECT_FALSE(trivolo.canUndo());
}

TEST(QuestionTrialTest, AQuestionIsTriedAsStartQuizReadsTheBankAsItStands)
{
    QuizRandom random;
    // Replaces the draw with the highest value it allows, so the right answer lands on the last
    // place: with two answers that is index 1, shown as place 2.
    random.setScriptForTesting([](int n) { return n - 1; });

    // The bank-wide time and the quiz's default weighting; the right answer
    // on the place drawn.
    BankDocument trivolo;
    trivolo.openBytes("T::20\nQ::One?\nA::a::b::c\nQ::Two?\nS::3\nA::x::y\n", QStringLiteral("bank.txt"));
    // The 5 and 1 are the quiz's default time and weighting. Neither is used here: the bank's
    // T::20 comes before the default time, and the question's own S::3 before the default
    // weighting.
    QuestionTrial trial = trialOfQuestion(trivolo, 1, 5, 1, random);
    EXPECT_TRUE(trial.problem.isEmpty()) << trial.problem.toStdString();
    EXPECT_EQ(trial.shown.text, QStringLiteral("Two?"));
    EXPECT_EQ(trial.shown.choices, QStringList({ "y", "x" }));
    EXPECT_EQ(trial.shown.rightPlace, 2);
    EXPECT_EQ(trial.timeAllowed, 20);
    EXPECT_EQ(trial.weighting, 3);
    EXPECT_TRUE(trial.cutNotes().isEmpty());

    // A line that Start Quiz refuses anywhere in the bank is said.
    trivolo.openBytes("Q::One?\nT::abc\nA::a::b\nQ::Two?\nA::x::y\n", QStringLiteral("bank.txt"));
    // The question tried is the second, which has nothing wrong with it. The bad T:: line belongs
    // to the first, and it still shows up as the trial's problem because the quiz reads the bank
    // as a whole.
    trial = trialOfQuestion(trivolo, 1, 5, 1, random);
    EXPECT_EQ(trial.problem, QStringLiteral("Start Quiz refuses the bank: 'abc' is not a valid integer value"));

    // A GIFT question goes through the import's Trivolo lines; one the
    // import skips says why.
    BankDocument gift;
    // The backslash escapes the colon, so the second question's right answer reads a: and ends in
    // the character that Trivolo's :: separator is made of.
    gift.openBytes("::A:: Where? {=here#Yes ~there}\n\n::B:: Odd? {=a\\: ~c}\n", QStringLiteral("bank.gift"));
    trial = trialOfQuestion(gift, 0, 5, 1, random);
    EXPECT_TRUE(trial.problem.isEmpty()) << trial.problem.toStdString();
    EXPECT_EQ(trial.shown.text, QStringLiteral("Where?"));
    EXPECT_EQ(trial.shown.choices, QStringList({ "there", "here" }));
    // The document itself counts the second question as one of its own; that the quiz skips it
    // comes out only in the trial.
    ASSERT_EQ(gift.questionCount(), 2);
    trial = trialOfQuestion(gift, 1, 5, 1, random);
    EXPECT_TRUE(trial.problem.startsWith(QStringLiteral("The quiz skips this question: ")))
        << trial.problem.toStdString();
}
