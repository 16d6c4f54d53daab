#pragma once

#include "results/AnswersFile.h"

#include <QByteArray>
#include <QString>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The answers file read back for the results window's questions view: each
// record reduced to a few numbers (which bank, which quiz, which question,
// how it ended, the points and the seconds), the texts kept once each. A
// file of a million records reads in well under a second and a few tens of
// megabytes. Columns are found by their titles, so a file whose columns were
// moved about in a spreadsheet reads too; a record that cannot be read is
// counted and listed by number, never a reason to refuse the rest.
struct AnswerRow {
    int bank = 0;
    int quiz = 0;
    int question = 0;
    // The text id of the answer chosen when it was wrong; -1 otherwise.
    int wrongChoice = -1;
    float seconds = 0;
    int pointsEarned = 0;
    int pointsPossible = 0;
    AnswerOutcome outcome = AnswerOutcome::NoAnswer;
    bool unfinished = false;
};

// One bank as the file names it: a file name and the hash of its contents.
struct AnswerBank {
    QString file;
    QString hash;
    // Quizzes finished and left unfinished with this bank.
    int quizzes = 0;
    int unfinishedQuizzes = 0;
};

class AnswersTable {
public:
    AnswersTable();
    ~AnswersTable();
    AnswersTable(AnswersTable&&) noexcept;
    AnswersTable& operator=(AnswersTable&&) noexcept;

    // The records of an answers file's bytes (header included).
    static AnswersTable parse(const QByteArray& bytes);

    // One record read from elsewhere than the file (the results server),
    // taken as a record of the file is; quizKey tells its quiz from every
    // other (the server's quiz id), where the file's records tell it by their
    // start, names and bank. The records of a quiz come one after another.
    void add(std::string_view quizKey, const AnswerRecord& record);

    const std::vector<AnswerRow>& rows() const { return m_rows; }
    const std::vector<AnswerBank>& banks() const { return m_banks; }
    int quizCount() const { return m_quizCount; }
    // A text kept once (a wrong answer chosen, a question's text).
    QString text(int id) const;
    // The text of question number of bank, as first recorded; empty if none.
    QString questionText(int bank, int number) const;
    // Numbers (from 1, the header being 1) of the records that could not be
    // read; a file without the columns needed reads as none at all.
    const std::vector<int>& unreadableRecords() const { return m_unreadable; }
    // The file does not exist (yet): no quiz has been recorded.
    bool missing = false;

private:
    // A record's texts, as UTF-8.
    struct RowTexts {
        std::string_view bankFile;
        std::string_view bankHash;
        std::string_view quizKey;
        std::string_view questionText;
        std::string_view chosen;
    };
    // What finds the banks and quizzes again while records are added.
    struct Building;

    int internText(std::string_view bytes);
    // Every record goes in here, whichever reader it came from: its bank and
    // its quiz found or counted, its texts kept once.
    void addRow(AnswerRow row, const RowTexts& texts);

    std::vector<AnswerRow> m_rows;
    std::vector<AnswerBank> m_banks;
    int m_quizCount = 0;
    std::deque<std::string> m_texts;
    std::unordered_map<std::string_view, int> m_textIds;
    std::unordered_map<qint64, int> m_questionTexts;
    std::vector<int> m_unreadable;
    std::unique_ptr<Building> m_building;
};

// Reads the answers file under a shared lock (no append meanwhile) and
// parses it; a missing file gives missing with no rows. Throws InOutError
// when it cannot be read.
AnswersTable readAnswersFile(const QString& fileName);

// The whole records of the quizzes of one candidate (names as typed) from an
// answers file's bytes, in file order; records that do not read are left
// out. For the review of one candidate's quiz.
QList<AnswerRecord> candidateAnswerRecords(const QByteArray& bytes, const QString& surname, const QString& firstName);
