#pragma once

#include "settings/AdminConfig.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <optional>

class TrivoloError;

// The settings file as the user may also edit it by hand: lines of "[section]"
// and "key=value", with comments and anything else in between.
//
// Reading: section and key names match regardless of case; a missing file,
// section or key, or a value that is not of the asked kind, gives the
// caller's default. Integers are decimal, or hexadecimal after "0x" or "$";
// booleans are integers (0 is false); texts are cut to 255 characters. A text
// is UTF-8, or Windows-1252 where its bytes are not UTF-8 (a file saved by an
// older editor).
//
// Writing: each write is a save of its own. The key's line is replaced, or a
// new "key=value" line goes after the last entry of its section; a missing
// section is added at the end of the file, and a missing file is created.
// Every other line stays byte for byte as it was, and so does the key's own
// line when the value written is the one it holds. New text is UTF-8.
//
// Each save goes through writeWholeFile (core/util/WholeFileWriter): the file is
// replaced whole or not at all, and only a regular file is ever written.
// A failed write throws TrivoloError "Unable to write to <path>"; what earlier
// writes saved stays saved.
//
// No file is held open between calls (holdContents keeps a copy of the
// contents, not the file). Used by the settings store.
class IniFile {
    Q_DECLARE_TR_FUNCTIONS(IniFile)

public:
    explicit IniFile(QString fileName);

    const QString& fileName() const { return m_fileName; }

    QString readString(const QString& section, const QString& key, const QString& defaultValue) const;
    qint32 readInteger(const QString& section, const QString& key, qint32 defaultValue) const;
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;
    // The text the file holds for section/key, whole (not cut to 255
    // characters); no value when the key is missing.
    std::optional<QString> readStoredText(const QString& section, const QString& key) const;

    // Reads the file once now; the reads that follow take their values from
    // what it held then, until the next write. For a run of reads that
    // belong together, such as the settings loaded at start-up, which would
    // otherwise open and parse the file once per value.
    void holdContents();

    // The entries the administrator fixed (see AdminConfig): a read of one
    // gives the administrator's value (the caller's default for one fixed
    // without a value), whatever this file holds; a write of one is left
    // out, so the file's own line stays as it is.
    void setFixedEntries(AdminConfig admin) { m_admin = std::move(admin); }

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, qint32 value);
    void writeBool(const QString& section, const QString& key, bool value);

private:
    QByteArray contentsForReading() const;
    std::optional<QString> lookUp(const QString& section, const QString& key) const;
    QByteArray readContents() const;
    void saveContents(const QByteArray& contents) const;

    QString m_fileName;
    std::optional<QByteArray> m_heldContents;
    AdminConfig m_admin;
};

// The file's contents with section/key set to value, everything else kept.
// Exposed for the write path and its tests.
QByteArray iniWithValue(const QByteArray& contents, const QString& section, const QString& key, const QString& value);

// The raw value of section/key in contents; no value when either is missing.
std::optional<QString> iniValue(const QByteArray& contents, const QString& section, const QString& key);
