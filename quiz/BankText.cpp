/*
 * Reads a bank from a file or device and turns its bytes into text and lines. The read functions
 * build on one another: bytes are gathered up to the size limit, decoded as UTF-8 or else as
 * Windows-1252, then split at line breaks. Failures to open or read, and banks that are too large,
 * are thrown as TrivoloError, so a returned text is never a partial one from a failed read.
 */
#include "quiz/BankText.h"

#include "util/ShortText.h"
#include "util/TrivoloError.h"

#include <QFile>
#include <QIODevice>
#include <QStringDecoder>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five codes it
// leaves undefined keep their Latin-1 (control) meaning, as Windows maps them.
constexpr char16_t kWindows1252High[32] = {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

QString fromWindows1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        // Plain char may be signed, and a byte from 0x80 up would then be negative and miss the
        // range test below.
        const auto code = static_cast<unsigned char>(byte);
        text.append(QChar(code >= 0x80 && code < 0xA0 ? kWindows1252High[code - 0x80] : char16_t(code)));
    }
    return text;
}

} // namespace

QString decodeBankBytes(const QByteArray& bytes)
{
    // The text ends at the first NUL byte; whatever follows it is dropped, even if it is not valid
    // UTF-8.
    const qsizetype nul = bytes.indexOf('\0');
    const QByteArray text = nul < 0 ? bytes : bytes.left(nul);

    // Stateless makes a sequence cut off at the end of the text an error instead of something kept
    // for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8.decode(text);
    // One invalid sequence is enough to have the whole text read again as Windows-1252, so the two
    // encodings are never mixed.
    if (utf8.hasError())
        return fromWindows1252(text);
    if (decoded.startsWith(QChar(0xFEFF)))
        decoded.remove(0, 1);
    return decoded;
}

QStringList splitBankLines(const QString& text)
{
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
        // A CR LF pair is one break, so "a\r\nb" gives two lines, not three.
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // A final break adds no empty line: "a\n" gives one line, "a\n\n" gives "a" and an empty one.
    // An empty text gives no lines.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QString readBankText(QIODevice& device, const QString& fileName)
{
    // A device that is already open is read on from its current position.
    if (!device.isOpen() && !device.open(QIODevice::ReadOnly))
        throw TrivoloError(QStringLiteral("Cannot open file %1").arg(fileName));

    // One byte past the limit tells a bank that is too large; the rest of a
    // huge file is never read.
    QByteArray bytes(kBankSizeLimit + 1, Qt::Uninitialized);
    qint64 got = 0;
    // A read may return fewer bytes than asked for, so it is repeated until the end of the data or
    // a full buffer.
    while (got < bytes.size()) {
        const qint64 n = device.read(bytes.data() + got, bytes.size() - got);
        if (n < 0)
            throw TrivoloError(QStringLiteral("Cannot read file %1").arg(fileName));
        if (n == 0)
            break;
        got += n;
    }
    if (got > kBankSizeLimit)
        throw TrivoloError(QStringLiteral("Text greater than 32K"));
    // The buffer starts uninitialised, so the part past got must go before decoding.
    bytes.truncate(got);
    return decodeBankBytes(bytes);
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
