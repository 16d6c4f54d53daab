#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

// Reading a question bank file into its lines. A bank is written with any
// text editor, today's in UTF-8 and older ones in the Windows-1252 code page,
// so both are read with their accented letters intact.

// The largest bank, in bytes; a larger one is refused with "Text greater
// than 32K".
inline constexpr qint64 kBankSizeLimit = 32758;

// The text of the bank file fileName, decoded as decodeBankBytes does; the
// same failures as readBankFile.
QString readBankFileText(const QString& fileName);

// The same for a device (opened for reading here when it is not open yet).
QString readBankText(QIODevice& device, const QString& fileName);

// The bank file's bytes as read, before decoding, with the same failures.
QByteArray readBankFileBytes(const QString& fileName);

// The lines of the bank file fileName. Throws TrivoloError "Cannot open file
// <name>" when it cannot be opened, "Text greater than 32K" when it is too
// large. Reads at most one byte past the limit, never the whole of a huge file.
QStringList readBankFile(const QString& fileName);

// The same for a device (opened for reading here when it is not open yet);
// fileName names it in the messages.
QStringList readBankLines(QIODevice& device, const QString& fileName);

// The text of a bank's bytes: up to the first NUL byte; UTF-8 (its byte-order
// mark dropped) when the bytes are valid UTF-8, else Windows-1252.
QString decodeBankBytes(const QByteArray& bytes);

// The lines of text: CR LF, a lone LF and a lone CR each end a line; every
// line is cut to 255 characters.
QStringList splitBankLines(const QString& text);

// The same lines, none cut: the readers of the learning platforms' formats
// join a question from several lines, and only its parts are held to 255.
QStringList splitTextLines(const QString& text);
