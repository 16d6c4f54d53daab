/*
 * Reads a bank from a device or a named file, decodes its bytes and splits the text into lines.
 * The reading functions share one bounded read, which throws TrivoloError when the bank cannot be
 * opened or read or is too large. Callers can stop at the bytes, the text or the lines, depending
 * on how far they need to go.
 */
#include "bank/BankText.h"

#include "util/ShortText.h"
#include "util/TextDecoding.h"
#include "util/TrivoloError.h"

#include <QCoreApplication>
#include <QFile>
#include <QIODevice>

QString decodeBankBytes(const QByteArray& bytes)
{
    // The text ends at the first zero byte; whatever follows it is dropped before decoding.
    const qsizetype nul = bytes.indexOf('\0');
    const QByteArray text = nul < 0 ? bytes : bytes.left(nul);

    // Byte-order marks lead no line: an editor may have put one before a
    // file that began with one already.
    QString decoded = decodeUtf8OrWindows1252(text);
    qsizetype marks = 0;
    while (marks < decoded.size() && decoded.at(marks) == QChar(0xFEFF))
        ++marks;
    decoded.remove(0, marks);
    return decoded;
}

QStringList splitBankLines(const QString& text)
{
    // Splitting comes before shortening, so the limit applies to each line and not to the text.
    QStringList lines = splitTextLines(text);
    for (QString& line : lines)
        line = toShortText(line);
    return lines;
}

QStringList splitTextLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        // Takes CR LF as one line end; otherwise each such pair would add an empty line.
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // Keeps a last line without a line end. "a\n\nb" gives "a", "" and "b", while "a\n" gives just
    // "a".
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

namespace {

QByteArray readBankBytes(QIODevice& device, const QString& fileName)
{
    // A device that is already open is read from its current position; the file functions pass one
    // not yet opened.
    if (!device.isOpen() && !device.open(QIODevice::ReadOnly))
        throw TrivoloError(QCoreApplication::translate("BankText", "Cannot open file %1").arg(fileName));

    // One byte past the limit tells a bank that is too large; the rest of a
    // huge file is never read.
    QByteArray bytes(kBankSizeLimit + 1, Qt::Uninitialized);
    qint64 got = 0;
    // A read may return fewer bytes than asked for, so it is repeated until the buffer is full or
    // nothing more comes.
    while (got < bytes.size()) {
        const qint64 n = device.read(bytes.data() + got, bytes.size() - got);
        if (n < 0)
            throw TrivoloError(QCoreApplication::translate("BankText", "Cannot read file %1").arg(fileName));
        if (n == 0)
            break;
        got += n;
    }
    if (got > kBankSizeLimit)
        throw TrivoloError(QCoreApplication::translate("BankText", "Text greater than 32K"));
    // Cuts off the part of the buffer that was never filled and holds undefined bytes.
    bytes.truncate(got);
    return bytes;
}

} // namespace

QString readBankText(QIODevice& device, const QString& fileName)
{
    return decodeBankBytes(readBankBytes(device, fileName));
}

QByteArray readBankFileBytes(const QString& fileName)
{
    QFile file(fileName);
    return readBankBytes(file, fileName);
}

QString readBankFileText(const QString& fileName)
{
    QFile file(fileName);
    return readBankText(file, fileName);
}

QStringList readBankLines(QIODevice& device, const QString& fileName)
{
    return splitBankLines(readBankText(device, fileName));
}

QStringList readBankFile(const QString& fileName)
{
    QFile file(fileName);
    return readBankLines(file, fileName);
}
