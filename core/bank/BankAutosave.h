#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <optional>

// The bank editor's autosave of one bank: its changes not saved yet, written
// every little while so that a crash or a lost desktop session loses none of
// them, and offered back when the bank is next opened. A bank has a few
// slots: an autosave the user keeps for later stays in its slot while the
// next run's changes go to another.
//
// Autosaves are kept in the user's own data folder (FileLocations::
// autosaveFolder()), never beside the bank: a room's bank may lie in a folder
// the candidates can write, where a link planted at the autosave's name would
// turn the next autosave into a write of the bank's bytes (comment lines a
// candidate wrote among them) to any file the teacher can write, and the
// restore into a read of any file the teacher can read. A bank's autosaves
// are named after its canonical path, so two names of one bank share them. The
// folder is made private to the user; a folder that is not (a link, another
// user's, writable by others) is refused. Even there, only a regular file of
// the user's own is read, and anything else in the autosave's place is taken
// away before writing, never followed.
//
// The autosave is never more widely readable than the bank: it takes the
// bank's permissions, narrowed by the user's file creation mask; a bank not
// on disk yet gets an autosave only its owner can read.
class BankAutosave {
    Q_DECLARE_TR_FUNCTIONS(BankAutosave)

public:
    // The number of slots of a bank.
    static constexpr int kSlots = 5;

    // The autosave in slot (0 to kSlots - 1) of the bank bankFileName; empty
    // for a new bank not saved yet, which has autosaves of its own.
    explicit BankAutosave(const QString& bankFileName, int slot = 0);

    // Where the autosave is.
    QString fileName() const { return m_fileName; }

    struct Saved {
        QByteArray bytes;
        QDateTime written;
    };
    // The autosave's contents and when it was written; no value when there
    // is none, or none that may be read (not a regular file of the user's
    // own, or larger than any bank the editor keeps).
    std::optional<Saved> read() const;

    // Writes bytes as the autosave, whole or not at all. Throws TrivoloError
    // with the reason when it cannot be written.
    void write(const QByteArray& bytes) const;

    // Takes the autosave away (nothing happens when there is none).
    void remove() const;

private:
    QString m_bankFileName;
    QString m_fileName;
};
