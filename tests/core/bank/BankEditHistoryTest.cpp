#include "bank/BankEditHistory.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A document of letters: each edit appends one, and the history holds the
// texts before and after.
struct HistoryRun {
    BankEditHistory<QString> history;
    QString state;
    std::size_t mark = 0;

    // Words: "a1" appends a under merge key 1 ("a-": no key), U undo, R redo,
    // S save, N nothing saved (a restored autosave), M marks the steps done,
    // J joins those since the mark into one step named "Joined".
    void run(const QString& script)
    {
        for (const QString& word : script.split(u' ', Qt::SkipEmptyParts)) {
            if (word == u"U") {
                state = history.undo().before;
            } else if (word == u"R") {
                state = history.redo().after;
            } else if (word == u"S") {
                history.setClean();
            } else if (word == u"N") {
                history.setNoStateSaved();
            } else if (word == u"M") {
                mark = history.done();
            } else if (word == u"J") {
                history.joinSince(mark, QStringLiteral("Joined"), 0, 0);
            } else {
                const QString next = state + word.front();
                const int key = word.at(1) == u'-' ? -1 : word.at(1).digitValue();
                history.record(QStringLiteral("Type ") + word.front(), state, next, key, 0, 0, false);
                state = next;
            }
        }
    }

    // The states undo goes back through, the state now first.
    QStringList undoTrail() const
    {
        BankEditHistory<QString> copy = history;
        QStringList trail { state };
        while (copy.canUndo())
            trail.append(copy.undo().before);
        return trail;
    }
};

struct HistoryCase {
    const char* script;
    const char* trail;
    bool modified;
    const char* undoText;
    const char* redoText;
};

TEST(BankEditHistoryTest, StepsMergeUndoAndKeepTheSavedState)
{
    const HistoryCase cases[] = {
        // Typing into one field is one step; another field, or no key, is not.
        { "a1 b1 c1", "abc,", true, "Type a", "" },
        { "a1 b2", "ab,a,", true, "Type b", "" },
        { "a- b-", "ab,a,", true, "Type b", "" },
        // An undo or a redo closes the step: what is typed next is a new one.
        { "a1 U R b1", "ab,a,", true, "Type b", "" },
        // So does a save, and undo gets back to the saved state, unmodified.
        { "a1 S b1", "ab,a,", true, "Type b", "" },
        { "a1 S b1 U", "a,", false, "Type a", "Type b" },
        { "a1 S U", "", true, "", "Type a" },
        // An edit after an undo drops the steps undone, the saved one with them.
        { "a- b- U c-", "ac,a,", true, "Type c", "" },
        { "a- S U b-", "b,", true, "Type b", "" },
        { "a- S U b- U", "", true, "", "Type b" },
        // The steps since the mark become one.
        { "a- M b- c- d- J", "abcd,a,", true, "Joined", "" },
        { "M a- J", "a,", true, "Joined", "" },
        { "a- M J", "a,", true, "Type a", "" },
        // A restored autosave: no state, the first included, is the file's.
        { "N", "", true, "", "" },
        { "N a- U", "", true, "", "Type a" },
        // Nothing done: nothing to undo or redo.
        { "", "", false, "", "" },
    };
    for (const HistoryCase& row : cases) {
        SCOPED_TRACE(row.script);
        HistoryRun run;
        run.run(QString::fromLatin1(row.script));
        EXPECT_EQ(run.undoTrail().join(u','), QString::fromLatin1(row.trail));
        EXPECT_EQ(run.history.isModified(), row.modified);
        EXPECT_EQ(run.history.undoText(), QString::fromLatin1(row.undoText));
        EXPECT_EQ(run.history.redoText(), QString::fromLatin1(row.redoText));
        EXPECT_EQ(run.history.canRedo(), row.redoText[0] != '\0');
    }
}

} // namespace
