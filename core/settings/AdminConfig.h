#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The administrator's configuration of a machine, read once at the start and
// handed down, never written: every trivolo/trivolo.ini of the system configuration
// folders (XDG_CONFIG_DIRS, /etc/xdg by default), the same files that give a
// new user's starting values, however the program runs; run from a folder
// of its own, also trivolo-admin.ini beside the program (see FileLocations).
// Candidates cannot write them where the machine is set up for a room.
//
// Each file holds groups of "key=value" entries, as the settings file does
// (names match regardless of case, a line starting with ";" or "#" is a
// comment), in UTF-8 (or Windows-1252), or UTF-16 after its byte-order mark,
// with LF, CR LF or CR line ends, and follows the desktops' lock-down
// conventions:
//
// - [Action Restrictions]: "name=false" turns an action off (false, 0, no and
//   off all mean false; anything else, or no entry, leaves it allowed).
// - Immutable entries: "key[$i]=value" fixes one entry, "[group][$i]" every
//   entry of the group, those it leaves out at the program's defaults, and a
//   "[$i]" line before the first group every entry of the file. The user's
//   own settings file cannot change a fixed entry, and a save leaves the
//   user's line of it as it is.
// - [window] full_screen=true starts the main window full screen.
//
// The files form a cascade, the first system folder listed being the most
// important and trivolo-admin.ini the least: an entry is taken from the most
// important file that holds it, and an entry, group or file fixed in one
// file cannot be changed by any file less important than it (nor by the
// user's). Restrictions combine the same way: a "false" of a more important
// file cannot be turned back on by a less important one, and a fixed
// [Action Restrictions] group leaves the restrictions to its own file.
//
// A file that restricts candidates fails closed: one that exists but cannot
// be read (no right to read it, not a regular file, over kMaxFileSize, not
// text), and one holding a line that is not of the syntax above (a comment
// after a value, a key before any group, "[$i]" after a group, ...), turns
// every action off, whatever any file says; restrictionReason() then names
// the file and why, and problems() lists each line not understood with its
// number. The lines that are understood are read as usual.
//
// Other groups are read through value() and boolValue(), so a feature with
// keys of its own needs nothing more here.
class AdminConfig {
    Q_DECLARE_TR_FUNCTIONS(AdminConfig)

public:
    // The actions an administrator can turn off, with their keys.
    enum class Action {
        Settings, // "settings": File > Settings
        ResetLog, // "reset_log": Reset Log in the settings dialog
        ChooseBank, // "choose_bank": picking or typing the question bank
        Results, // "results": File > Results and View Log
        EditBank, // "edit_bank": editing the question bank (Edit Q+A, the bank editor)
        ExitDuringQuiz, // "exit_during_quiz": Exit and closing the window while a quiz runs
    };
    static const QList<Action>& allActions();
    static QString actionKey(Action action);

    static const QString kRestrictionsGroup; // "Action Restrictions"
    static const QString kWindowGroup; // "window"
    static const QString kFullScreenKey; // "full_screen"
    // A larger file is refused (so every action is off): an administrator's
    // file is a few lines, and one of megabytes would hold the start back.
    static constexpr qint64 kMaxFileSize = 1024 * 1024;

    // No configuration: everything allowed, nothing fixed.
    AdminConfig() = default;
    // The configuration file at path; none when path is empty or no file is
    // there (a machine without one). Anything else there that cannot be
    // read as a configuration file fails closed (see above).
    static AdminConfig fromFile(const QString& path);
    static AdminConfig fromContents(const QByteArray& contents, const QString& fileName);
    // The cascade of files, the most important first (see above); those
    // without a file are left out.
    static AdminConfig cascade(const QList<AdminConfig>& files);
    // The files at paths, the most important first, as a cascade.
    static AdminConfig fromFiles(const QStringList& paths);
    // The running program's (FileLocations::current().adminConfigFiles()),
    // read now. The program reads it once, at its start, and hands it to
    // whoever needs it (see app/main.cpp).
    static AdminConfig current();
    // How many times a file was opened by fromFile in this process: the
    // tests' check that a run reads each of the administrator's files once.
    static int filesOpened();

    // The most important file read; empty when there is none.
    QString fileName() const;
    // Every file read, the most important first.
    QStringList fileNames() const;
    bool exists() const { return !m_files.isEmpty(); }

    // What kept a file from being read as written, one sentence each,
    // naming the file (and the line): a file that could not be read, each
    // line not understood. Empty when every file was read whole. Anything
    // here turns every action off.
    QStringList problems() const;

    bool allows(Action action) const;
    // Why an action is off, naming the file that turned it off, for its
    // tooltip and accessible description; empty when it is allowed.
    QString restrictionReason(Action action) const;
    // Why group/key cannot be changed, naming the file that fixed it, for
    // the control that shows it; empty when it is not fixed.
    QString immutableReason(const QString& group, const QString& key) const;

    // Whether the administrator fixed group/key (by the entry or its group).
    bool isImmutable(const QString& group, const QString& key) const;
    // The fixed value of group/key: no value when the entry is not fixed;
    // a fixed entry without a value of its own (its group is fixed) gives an
    // empty optional inside, standing for the program's default.
    std::optional<std::optional<QString>> immutableValue(const QString& group, const QString& key) const;
    // Whether anything of the user's settings is managed: an entry of group
    // fixed in any file, or any action turned off.
    bool managesSettings(const QString& group) const;

    // Any entry, fixed or not; no value when missing.
    std::optional<QString> value(const QString& group, const QString& key) const;
    // An entry read as a switch: true, 1, yes, on; false, 0, no, off;
    // defaultValue for anything else or no entry.
    bool boolValue(const QString& group, const QString& key, bool defaultValue) const;
    // The keys of a group as written, in the files' order, the most
    // important file's first; a key once only.
    QStringList keys(const QString& group) const;

    bool startsFullScreen() const;

private:
    struct Entry {
        QString key;
        QString value;
        bool immutable = false;
    };
    struct Group {
        QString name;
        bool immutable = false;
        QList<Entry> entries;
        QHash<QString, qsizetype> entryIndex; // by the case-folded key
        const Entry* entry(const QString& key) const;
        void add(Entry entry);
    };
    // A line of a file that was not understood, and why.
    struct OddLine {
        qsizetype number;
        QString why;
    };
    struct File {
        QString name;
        bool immutable = false; // "[$i]" before its first group
        QList<Group> groups;
        QHash<QString, qsizetype> groupIndex; // by the case-folded name
        QString unreadable; // why the file could not be read; empty when it was
        QList<OddLine> oddLines;
        const Group* group(const QString& name) const;
        Group& groupNamed(const QString& name);
        // Whether nothing of group can be changed by a less important file.
        bool fixesGroup(const QString& name) const;
        bool failsClosed() const { return !unreadable.isEmpty() || !oddLines.isEmpty(); }
        void readLine(QStringView line, qsizetype number, Group*& current);
    };
    static AdminConfig refused(const QString& fileName, const QString& why);
    const File* failingFile() const;
    // group/key through the cascade: its value (none: the program's
    // default) and the files it comes from and is fixed by.
    struct Resolved {
        std::optional<QString> value;
        const File* valueFrom = nullptr;
        const File* fixedBy = nullptr;
    };
    Resolved resolve(const QString& group, const QString& key) const;

    QList<File> m_files; // the most important first
};
