#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <exception>

// The program's own failure: raised by a file operation, a number conversion
// or the settings file, it abandons the running action. The central error
// report (app/TApplication) shows message() followed by a full stop.
class TrivoloError : public std::exception {
public:
    explicit TrivoloError(QString message);

    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A failing create, open, write or close, carrying the error number of the
// table the user's messages come from (2 file not found, 3 invalid filename,
// 4 too many open files, 5 access denied, 15 invalid drive, 101 disk full).
class InOutError : public TrivoloError {
    Q_DECLARE_TR_FUNCTIONS(InOutError)

public:
    enum Code {
        FileNotFound = 2,
        PathNotFound = 3,
        TooManyOpenFiles = 4,
        AccessDenied = 5,
        InvalidDrive = 15,
        DiskFull = 101,
    };

    explicit InOutError(int code);

    // Maps a system error (errno) to the table. A missing entry while
    // creating means the folder is missing (3); while opening an existing
    // file it means the file is missing (2).
    static InOutError fromErrno(int error, bool creating);

    // A lock that another program held for longer than the program waits.
    static InOutError lockedByAnotherProgram(const QString& fileName);
    // A file on a file system that keeps no locks, so that sharing it would
    // not be safe.
    static InOutError locksNotSupported(const QString& fileName);

    static QString textFor(int code);
    int code() const noexcept { return m_code; }

private:
    InOutError(int code, QString text);

    int m_code;
};

// Text that is not the number it should be: "'%s' is not a valid integer value".
class ConvertError : public TrivoloError {
    Q_DECLARE_TR_FUNCTIONS(ConvertError)

public:
    explicit ConvertError(const QString& text);
};
