#pragma once

#include <QString>
#include <QStringList>

// Where the program's files are, in its two ways of running.
//
// From a folder of its own (the build's run folder, a copy on a USB stick):
// the settings file, the readme and the catalogue lie beside the program; a
// relative bank or log name and the cue files are taken against the current
// directory. This is the program's original layout, kept exactly.
//
// Installed (an install puts the data folder at a fixed place relative to
// bin/, for example /usr/share/trivolo for /usr/bin/trivolo): the settings
// file is the user's own (~/.config/trivolo/trivolo.ini), and an
// administrator's trivolo.ini in the system configuration folders
// (/etc/xdg/trivolo/) gives a new user's starting values; a relative bank or
// log name is taken against the user's data folder (~/.local/share/trivolo),
// which gets a copy of the sample bank on the first run; a cue is looked for
// in the current directory, then the user's data folder, then the installed
// data folder; readme and catalogue are in the installed data folder. The
// installed program writes nothing under its install prefix.
//
// The settings store, the bank loader, the results log, the sound cues, the
// text-file viewing and the windows that show the paths all ask here.
class FileLocations {
public:
    enum class Mode { OwnFolder, Installed };

    // The locations of a program at programPath: installed when the data
    // folder an install puts beside its bin/ folder is there.
    static FileLocations forProgram(const QString& programPath);

    // The locations of the running program (programPath(), so the tests'
    // program folder counts too).
    static FileLocations current();

    Mode mode() const { return m_mode; }
    bool installed() const { return m_mode == Mode::Installed; }

    // The settings file this run reads and writes.
    QString settingsFile() const;
    // The most important of the administrator's settings files a user
    // without one of their own starts from (the values of all of them, as
    // settings/AdminConfig combines them); empty when there is none or when
    // running from a folder of its own.
    QString startingSettingsFile() const;
    // The first of the system folders' trivolo/trivolo.ini; empty when none.
    QString systemSettingsFile() const;
    // Every trivolo/trivolo.ini of the system folders (XDG_CONFIG_DIRS,
    // /etc/xdg by default), in the folders' order, the most important first.
    QStringList systemSettingsFiles() const;
    // The administrator's configuration (see settings/AdminConfig), the most
    // important file first: the system folders' files, however the program
    // runs (/etc/xdg among them, first where XDG_CONFIG_DIRS leaves it out;
    // the user's XDG_CONFIG_HOME hides none of them), then, from a folder of its own, "trivolo-admin.ini" beside the
    // program, the least important, so a copy of the program in a folder of
    // its own cannot escape a managed machine's rules. Empty when there is
    // none.
    QStringList adminConfigFiles() const;

    // A bank or log name as the file operations are to get it: unchanged from
    // a folder of its own; installed, a relative name is taken against the
    // user's data folder. An empty name stays empty.
    QString dataFile(const QString& name) const;

    // The folder a relative bank or log name refers to, for display.
    QString dataFolder() const;

    // The cue file of that name to play, or empty when there is none: from a
    // folder of its own only the current directory counts.
    QString cueFile(const QString& name) const;

    // The readme (the program file's name up to its first full stop, then
    // ".txt") and the catalogue "catalog.txt".
    QString readmeFile() const;
    QString catalogFile() const;

    // The folder of the program's translations (trivolo_<language>.qm): a
    // "translations" folder beside the program, or the installed data
    // folder's.
    QString translationsFolder() const;

    // Installed only: makes the user's data folder when it is missing and
    // gives it a copy of the sample bank. False when the folder cannot be
    // made (the file operations then report their own errors).
    bool prepareUserDataFolder() const;

    // Installed: the user's configuration folder, where the settings file is.
    QString userConfigFolder() const;

    // The folder of the bank editor's autosaves, "autosave" in the user's own
    // data folder however the program runs: never beside a bank, whose
    // folder others may be able to write.
    QString autosaveFolder() const;

    // A path as the windows show it: the home folder written "~".
    static QString displayPath(const QString& path);

private:
    QString userDataFolder() const;
    // The data folder's path relative to the program's folder, as the build
    // installs it.
    static QString installedDataFromProgramFolder();

    Mode m_mode = Mode::OwnFolder;
    QString m_programPath;
    QString m_programFolder; // with its trailing separator
    QString m_installedData;
};

// Test seam: the machine's own configuration folder, read whatever
// XDG_CONFIG_DIRS says (empty: /etc/xdg again).
void setBuiltInConfigFolderForTesting(const QString& folder);
