#pragma once

#include <QString>
#include <cstddef>
#include <vector>

// The undo history of a bank open in the editor (BankDocument's): each step
// keeps the document's state before and after one edit, so undoing or
// redoing puts a whole state back, and the history also knows which of its
// states is the one saved, so that "modified" is a place in it rather than
// a flag every edit must keep right.
//
// Typing into one field of one question is one step, as an editor's undo
// makes it: an edit with the merge key of the step just made (one key per
// question and field) only moves that step's after-state on, until an undo,
// a redo, a save or an edit of another field closes the step. A step is
// never merged into the saved state, so undo always gets back to what the
// file holds.
//
// A template over the document's state, which is the document's own
// business (its lines and questions); the tests run it on plain values.
template <class State> class BankEditHistory {
public:
    struct Step {
        QString text;
        State before;
        State after;
        int mergeKey = -1;
        // The questions the step changed, and whether questions were added,
        // removed or moved.
        int first = 0;
        int last = 0;
        bool structure = false;
    };

    // No step, and the state now is the saved one.
    void clear()
    {
        m_steps.clear();
        m_done = 0;
        m_clean = 0;
        m_mergeOpen = false;
    }

    // Records the edit from before to after, named text. With the merge key
    // of the step just made (not -1) and that step still open, the edit
    // becomes part of it. Steps undone before are dropped.
    void record(
        const QString& text, const State& before, const State& after, int mergeKey, int first, int last, bool structure)
    {
        const bool merge = m_mergeOpen && mergeKey >= 0 && m_done > 0 && m_done == m_steps.size()
            && m_steps.back().mergeKey == mergeKey && static_cast<long>(m_done) != m_clean;
        if (merge) {
            m_steps.back().after = after;
        } else {
            dropUndone();
            m_steps.push_back(Step { text, before, after, mergeKey, first, last, structure });
            m_done = m_steps.size();
        }
        m_mergeOpen = mergeKey >= 0;
    }

    bool canUndo() const { return m_done > 0; }
    bool canRedo() const { return m_done < m_steps.size(); }
    QString undoText() const { return canUndo() ? m_steps[m_done - 1].text : QString(); }
    QString redoText() const { return canRedo() ? m_steps[m_done].text : QString(); }

    // Steps back over the last step done, whose before-state is then the
    // document's. Only when canUndo().
    const Step& undo()
    {
        m_mergeOpen = false;
        return m_steps[--m_done];
    }
    // Steps forward over the next step undone, whose after-state is then the
    // document's. Only when canRedo().
    const Step& redo()
    {
        m_mergeOpen = false;
        return m_steps[m_done++];
    }

    // The state now is not the one last saved (or opened).
    bool isModified() const { return static_cast<long>(m_done) != m_clean; }
    // The state now is the one saved.
    void setClean()
    {
        m_clean = static_cast<long>(m_done);
        m_mergeOpen = false;
    }
    // No state of the history is the saved one (a bank restored from its
    // autosave, which the file does not hold).
    void setNoStateSaved() { m_clean = -1; }

    // The steps done, to hand to joinSince.
    std::size_t done() const { return m_done; }
    // The steps done since done() returned from become one, named text and
    // changing the questions first to last (a drag in the table, made of
    // swaps with the neighbour).
    void joinSince(std::size_t from, const QString& text, int first, int last)
    {
        if (m_done <= from)
            return;
        if (m_done > from + 1) {
            m_steps[from].after = m_steps[m_done - 1].after;
            m_done = from + 1;
            dropUndone();
        }
        Step& step = m_steps[from];
        step.text = text;
        step.first = first;
        step.last = last;
    }
    // Names the last step anew (a duplicate, made as an insertion).
    void renameLast(const QString& text)
    {
        if (!m_steps.empty())
            m_steps.back().text = text;
    }

private:
    // The steps after the state now go; so does the saved state if it was
    // one of theirs.
    void dropUndone()
    {
        m_steps.erase(m_steps.begin() + static_cast<long>(m_done), m_steps.end());
        if (m_clean > static_cast<long>(m_done))
            m_clean = -1;
    }

    std::vector<Step> m_steps;
    std::size_t m_done = 0;
    // -1 when no state of the history is the saved one.
    long m_clean = 0;
    bool m_mergeOpen = false;
};
