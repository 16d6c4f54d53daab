#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The administrator's configuration of a machine, read once at the start and
// never written: installed, the trivolo/trivolo.ini of the system
// configuration folders (XDG_CONFIG_DIRS, /etc/xdg by default), the same file
// that gives a new user's starting values; run from a folder of its own,
// trivolo-admin.ini beside the program (see FileLocations). Candidates cannot
// write either where the machine is set up for a room.
//
// It holds groups of "key=value" entries, as the settings file does (names
// match regardless of case, ";" and "#" start comments), and follows the
// desktops' lock-down conventions:
//
// - [Action Restrictions]: "name=false" turns an action off (false, 0, no and
//   off all mean false; anything else, or no entry, leaves it allowed).
// - Immutable entries: "key[$i]=value" fixes one entry, "[group][$i]" every
//   entry of the group, those it leaves out at the program's defaults. The
//   user's own settings file cannot change a fixed entry, and a save leaves
//   the user's line of it as it is.
// - [window] full_screen=true starts the main window full screen.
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

    // No configuration: everything allowed, nothing fixed.
    AdminConfig() = default;
    // The configuration file at path; none when path is empty or the file
    // cannot be read (a machine without one).
    static AdminConfig fromFile(const QString& path);
    static AdminConfig fromContents(const QByteArray& contents, const QString& fileName);
    // The running program's (FileLocations::current().adminConfigFile()).
    static AdminConfig current();

    // The file it was read from; empty when there is none.
    const QString& fileName() const { return m_fileName; }
    bool exists() const { return !m_fileName.isEmpty(); }

    bool allows(Action action) const;
    // Why an action is off, for its tooltip and accessible description;
    // empty when it is allowed.
    QString restrictionReason(Action action) const;
    // Why a setting cannot be changed, for the field that shows it.
    QString immutableReason() const;

    // Whether the administrator fixed group/key (by the entry or its group).
    bool isImmutable(const QString& group, const QString& key) const;
    // The fixed value of group/key: no value when the entry is not fixed;
    // a fixed entry without a value of its own (its group is fixed) gives an
    // empty optional inside, standing for the program's default.
    std::optional<std::optional<QString>> immutableValue(const QString& group, const QString& key) const;
    // Whether anything of the user's settings is managed: an entry of group
    // fixed, or any action turned off.
    bool managesSettings(const QString& group) const;

    // Any entry, fixed or not; no value when missing.
    std::optional<QString> value(const QString& group, const QString& key) const;
    // An entry read as a switch: true, 1, yes, on; false, 0, no, off;
    // defaultValue for anything else or no entry.
    bool boolValue(const QString& group, const QString& key, bool defaultValue) const;
    // The keys of a group as written, in the file's order.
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
    };
    const Group* group(const QString& name) const;
    const Entry* entry(const QString& group, const QString& key) const;

    QString m_fileName;
    QList<Group> m_groups;
};
