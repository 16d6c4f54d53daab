#pragma once

#include "bank/BankCheck.h"
#include "bank/BankEditHistory.h"
#include "bank/BankFormat.h"
#include "bank/BankQuestion.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

// A question bank open in the editor: its questions, every edit with its undo
// and redo, and saving.
//
// A Trivolo bank is kept as the lines of its file, each with its own bytes
// and line end: an edit rewrites, inserts or removes only the lines of the
// questions it touches, so every other line (comments, blank lines, the line
// ends, the Windows-1252 code page of an older file) is saved byte for byte
// as it was read. A time or weighting line belongs to the question line it
// follows, as the quiz reads it; one above the first question is the bank's
// own default and is left alone. A GIFT or Aiken bank is kept as its
// questions and written again whole by the format's writer.
//
// The undo stack is the document's own (BankEditHistory): every edit keeps
// the state before and after it (lines share their texts, so a step costs a
// pointer per line), and typing into one field of one question merges into
// one step, as an editor's undo does. It lives in the core, beside the
// edits, so that the tests run every edit and its undo without a window.
class BankDocument : public QObject {
    Q_OBJECT

public:
    enum class Encoding { Utf8, Windows1252 };
    // The parts of a question the form shows.
    enum class Field { Question, Answers, Time, Weighting, Feedback, Picture };
    // Where a line of the bank is shown: a question (-1 for none) and a field.
    struct Place {
        int question = -1;
        Field field = Field::Question;
    };

    explicit BankDocument(QObject* parent = nullptr);
    ~BankDocument() override;

    // Opens the bank file fileName; throws TrivoloError ("Cannot open file
    // ...") when it cannot be read. The undo stack starts empty.
    void openFile(const QString& fileName);
    // The same for the bytes of a file named fileName (the name tells the
    // format by its extension, and is where save() writes).
    void openBytes(const QByteArray& bytes, const QString& fileName);
    // Replaces the bank by bytes (an autosave of it), kept as changes not
    // saved to the file.
    void restoreBytes(const QByteArray& bytes);
    // A new Trivolo bank holding a short example of every feature, to be
    // saved as fileName (unnamed when empty).
    void newBank(const QString& fileName = QString());

    QString fileName() const { return m_fileName; }
    BankFormat format() const { return m_format; }
    Encoding encoding() const { return m_encoding; }

    int questionCount() const;
    // The question as the editor shows it: the whole text (not cut), the
    // answers as the answer line writes them (the right one first; an empty
    // one between two separators too, which the quiz drops), its own time
    // limit and weighting (none: the default), and its feedback.
    const BankQuestion& question(int index) const;
    // The bank's own time limit and weighting for every question that has
    // none (a line above the first question); none: the settings' default.
    std::optional<QString> bankTime() const;
    std::optional<QString> bankWeighting() const;

    // The edits. Each is one step of the undo stack; setting what a field
    // already holds adds none. Text edits to the same field of the same
    // question one after another merge into one step.
    void setQuestionText(int index, const QString& text);
    // The answers, the right one first; empty answers at the end are dropped.
    void setAnswers(int index, const QStringList& answers);
    void setAnswer(int index, int answer, const QString& text);
    // Makes answer number answer (from 0) the right one: it moves to the front.
    void setRightAnswer(int index, int answer);
    void setTime(int index, std::optional<int> seconds);
    void setWeighting(int index, std::optional<int> weighting);
    // GIFT's feedback on the question as a whole.
    void setFeedback(int index, const QString& text);
    // GIFT's feedback on answer number answer (from 0, the right one first),
    // shown once a candidate has chosen it; an answer not given yet takes
    // none.
    void setAnswerFeedback(int index, int answer, const QString& text);
    // The question's picture, named relative to the bank's folder: an empty
    // file name takes the picture away. A Trivolo question gets, changes or
    // loses its own "I::" line (a bank-wide picture above the first question
    // is the bank's and stays); an Aiken bank holds no pictures.
    void setPictureFile(int index, const QString& file);
    // Its alternative text; a question without a picture takes none.
    void setPictureAlt(int index, const QString& alt);
    void insertQuestion(int at, const BankQuestion& question);
    void duplicateQuestion(int index);
    void removeQuestion(int index);
    // Swaps the question with the one above (up) or below it.
    void moveQuestion(int index, bool up);
    // Moves the question to place to (from 0, counted before the move), as a
    // drag in the table does: one step of the undo stack.
    void moveQuestionTo(int from, int to);

    bool canUndo() const;
    bool canRedo() const;
    QString undoText() const;
    QString redoText() const;
    void undo();
    void redo();
    // Changed since it was opened or last saved.
    bool isModified() const;

    // The file's bytes as save() would write them, in encoding.
    QByteArray bytes(Encoding encoding) const;
    QByteArray bytes() const { return bytes(m_encoding); }
    // An edited line holds a character that the file's code page
    // (Windows-1252) lacks: it can only be saved as UTF-8.
    bool needsUtf8() const;
    // Writes the bank to its file through the one whole-file writer; with
    // asUtf8 a Windows-1252 bank is written as UTF-8 from then on. Throws
    // TrivoloError when the write fails (the old file then stays whole) or
    // when the bank needs UTF-8 and asUtf8 is not given.
    void save(bool asUtf8 = false);
    // What saving a GIFT or Aiken bank in its own format loses of the file as
    // it was opened: the questions its reader skipped (other kinds of
    // question), its comment lines, and what the writer cannot hold; empty
    // for a Trivolo bank, whose lines are all kept.
    std::vector<BankIssue> saveIssues() const;
    // What format cannot hold of the questions, as the converter lists it
    // (empty for the bank's own format, which keeps everything).
    std::vector<BankIssue> saveAsIssues(BankFormat format) const;
    // Writes the questions to fileName in format, which become the document's
    // file and format.
    void saveAs(const QString& fileName, BankFormat format, bool asUtf8 = false);

    // The file is no longer what the document last read from it or wrote to
    // it: another editor saved over it, it was edited by hand, replaced,
    // taken away, or made where there was none. Read and compared whole, so
    // a file written again with the same bytes is no change. False for a new
    // bank without a name.
    bool changedOnDisk() const;

    // The problems of the bank as it stands, as `--check` lists them.
    BankCheckReport check() const;
    // The question and field a line of the saved file belongs to.
    Place placeOfLine(int line) const;

signals:
    // Something changed: structure when questions were added, removed or
    // moved (or the whole bank replaced), else only the questions first to
    // last changed.
    void changed(int first, int last, bool structure);
    void modifiedChanged(bool modified);
    void undoStateChanged();

private:
    struct Line {
        QString text;
        // The line's bytes as read, without its end; kept while the line
        // is not edited.
        QByteArray bytes;
        QByteArray ending;
        bool edited = false;
    };
    // The line numbers (from 0) of a Trivolo question; -1 where it has none.
    struct QuestionLines {
        int question = -1;
        int answers = -1;
        int time = -1;
        int weighting = -1;
        // The question's own "I::" line, which goes with it.
        int picture = -1;
        int first() const;
        int last() const;
    };
    struct State {
        std::vector<Line> lines;
        std::vector<BankQuestion> questions;
        std::vector<QuestionLines> places;
        int bankTimeLine = -1;
        int bankWeightingLine = -1;
    };

    void reset(BankFormat format, const QString& fileName);
    void readTrivoloLines(const QByteArray& bytes);
    void deriveQuestions(State& state) const;
    State editedQuestion(int index, const BankQuestion& edited) const;
    void replaceLine(State& state, int line, const QString& text) const;
    void insertLines(State& state, int at, const QStringList& texts) const;
    void removeLines(State& state, std::vector<int> lines) const;
    QStringList linesOf(const BankQuestion& question) const;
    bool blocksInOrder() const;
    void apply(const QString& text, State next, int mergeKey, int first, int last, bool structure);
    void editQuestion(const QString& text, int index, int field, const BankQuestion& edited);
    QByteArray encoded(const QString& text, Encoding encoding) const;
    QByteArray questionBytes(BankFormat format) const;
    void setClean();

    QString m_fileName;
    // A digest of the file's bytes as last read or written; none when the
    // file did not exist then.
    std::optional<QByteArray> m_diskDigest;
    BankFormat m_format = BankFormat::Trivolo;
    Encoding m_encoding = Encoding::Utf8;
    QByteArray m_preamble;
    QByteArray m_tail;
    // What a GIFT or Aiken file held that the questions do not.
    std::vector<BankIssue> m_lostOnSave;
    QByteArray m_newLineEnding = QByteArrayLiteral("\n");
    State m_state;
    BankEditHistory<State> m_history;
};
