#include "settings/IniFile.h"

#include "settings/SettingsRules.h"
#include "util/ShortText.h"
#include "util/TextDecoding.h"
#include "util/TrivoloError.h"
#include "util/WholeFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <vector>

namespace {

// One line of the file: [begin, end) is its text, [end, next) its line break.
struct Line {
    qsizetype begin;
    qsizetype end;
    qsizetype next;
};

std::vector<Line> splitLines(const QByteArray& contents)
{
    std::vector<Line> lines;
    qsizetype begin = 0;
    while (begin < contents.size()) {
        qsizetype newline = contents.indexOf('\n', begin);
        const qsizetype next = newline < 0 ? contents.size() : newline + 1;
        qsizetype end = newline < 0 ? contents.size() : newline;
        if (end > begin && contents.at(end - 1) == '\r')
            --end;
        lines.push_back({ begin, end, next });
        begin = next;
    }
    return lines;
}

QByteArray trimmedBlanks(QByteArrayView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && (text[from] == ' ' || text[from] == '\t'))
        ++from;
    while (to > from && (text[to - 1] == ' ' || text[to - 1] == '\t'))
        --to;
    return text.sliced(from, to - from).toByteArray();
}

// A value's text: UTF-8, or Windows-1252 when the bytes are not UTF-8 (a
// file saved by an older editor). A leading U+FEFF stays part of the value.
QString textOf(const QByteArray& value)
{
    return decodeUtf8OrWindows1252(value);
}

bool sameName(const QByteArray& text, const QString& name)
{
    return QString::fromUtf8(text).compare(name, Qt::CaseInsensitive) == 0;
}

// What a line is, for the lookups below.
struct LineKind {
    enum { Blank, Comment, Section, Entry, Other } kind;
    QByteArray name; // section or key name, trimmed
    QByteArray value; // an entry's value, trimmed
};

LineKind classify(const QByteArray& contents, const Line& line)
{
    QByteArrayView view = QByteArrayView(contents).sliced(line.begin, line.end - line.begin);
    // An editor may begin the file with a UTF-8 byte-order mark; it belongs
    // to no line.
    if (line.begin == 0 && view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    const QByteArray text = trimmedBlanks(view);
    if (text.isEmpty())
        return { LineKind::Blank, {}, {} };
    if (text.startsWith(';') || text.startsWith('#'))
        return { LineKind::Comment, {}, {} };
    if (text.startsWith('[')) {
        const qsizetype close = text.indexOf(']');
        return { LineKind::Section, trimmedBlanks(text.mid(1, close < 0 ? -1 : close - 1)), {} };
    }
    const qsizetype equals = text.indexOf('=');
    if (equals < 0)
        return { LineKind::Other, {}, {} };
    return { LineKind::Entry, trimmedBlanks(text.left(equals)), trimmedBlanks(text.mid(equals + 1)) };
}

// The index of the first line holding [section], or -1.
qsizetype findSection(const QByteArray& contents, const std::vector<Line>& lines, const QString& section)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineKind kind = classify(contents, lines[i]);
        if (kind.kind == LineKind::Section && sameName(kind.name, section))
            return static_cast<qsizetype>(i);
    }
    return -1;
}

// The file's own line break, so that added lines match the others.
QByteArray lineBreakOf(const QByteArray& contents)
{
    const qsizetype newline = contents.indexOf('\n');
    return newline > 0 && contents.at(newline - 1) == '\r' ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
}

// The text a value is stored as. A line break in it would start a line of
// its own and could pass for another key; it is written as a space.
QString storedText(const QString& value)
{
    QString flat = toShortText(value);
    flat.replace(u'\r', u' ').replace(u'\n', u' ');
    return flat;
}

QByteArray entryLine(const QString& key, const QString& value)
{
    return key.toUtf8() + '=' + storedText(value).toUtf8();
}

} // namespace

std::optional<QString> iniValue(const QByteArray& contents, const QString& section, const QString& key)
{
    const std::vector<Line> lines = splitLines(contents);
    const qsizetype header = findSection(contents, lines, section);
    if (header < 0)
        return std::nullopt;
    for (std::size_t i = static_cast<std::size_t>(header) + 1; i < lines.size(); ++i) {
        const LineKind kind = classify(contents, lines[i]);
        if (kind.kind == LineKind::Section)
            break;
        if (kind.kind == LineKind::Entry && sameName(kind.name, key))
            return textOf(kind.value);
    }
    return std::nullopt;
}

QByteArray iniWithValue(const QByteArray& contents, const QString& section, const QString& key, const QString& value)
{
    const std::vector<Line> lines = splitLines(contents);
    const QByteArray lineBreak = lineBreakOf(contents);
    const QByteArray entry = entryLine(key, value);

    const qsizetype header = findSection(contents, lines, section);
    if (header < 0) {
        QByteArray result = contents;
        if (!result.isEmpty() && !result.endsWith('\n'))
            result += lineBreak;
        return result + '[' + section.toUtf8() + ']' + lineBreak + entry + lineBreak;
    }

    // The new entry goes after the section's last line of substance, so the
    // blank lines and comments that lead into the next section stay with it.
    std::size_t last = static_cast<std::size_t>(header);
    for (std::size_t i = last + 1; i < lines.size(); ++i) {
        const LineKind kind = classify(contents, lines[i]);
        if (kind.kind == LineKind::Section)
            break;
        if (kind.kind == LineKind::Entry && sameName(kind.name, key)) {
            // A value written back as it was read keeps its line byte for
            // byte: its spelling of the key, its blanks and, for a value
            // saved by an older editor, its Windows-1252 bytes, which UTF-8
            // would otherwise replace.
            if (textOf(kind.value) == storedText(value))
                return contents;
            return contents.left(lines[i].begin) + entry + contents.mid(lines[i].end);
        }
        if (kind.kind == LineKind::Entry || kind.kind == LineKind::Other)
            last = i;
    }
    const Line& after = lines[last];
    // The file's last line without a line feed (a lone carriage return is
    // not one): the entry needs a line break of its own before it.
    // A final carriage return is half a line break, completed by a line feed.
    if (after.next == contents.size() && !contents.endsWith('\n'))
        return contents + (contents.endsWith('\r') ? QByteArrayLiteral("\n") : lineBreak) + entry + lineBreak;
    return contents.left(after.next) + entry + lineBreak + contents.mid(after.next);
}

IniFile::IniFile(QString fileName)
    : m_fileName(std::move(fileName))
{
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    return toShortText(lookUp(section, key).value_or(defaultValue));
}

qint32 IniFile::readInteger(const QString& section, const QString& key, qint32 defaultValue) const
{
    const std::optional<QString> text = lookUp(section, key);
    if (!text)
        return defaultValue;
    return profileInteger(*text).value_or(defaultValue);
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

std::optional<QString> IniFile::readStoredText(const QString& section, const QString& key) const
{
    return lookUp(section, key);
}

std::optional<QString> IniFile::lookUp(const QString& section, const QString& key) const
{
    if (const std::optional<std::optional<QString>> fixed = m_admin.immutableValue(section, key))
        return *fixed;
    return iniValue(contentsForReading(), section, key);
}

void IniFile::holdContents()
{
    m_heldContents = readContents();
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    if (m_admin.isImmutable(section, key))
        return;
    // A write starts from the file as it is now, and later reads see it.
    m_heldContents.reset();
    const QByteArray previous = readContents();
    saveContents(iniWithValue(previous, section, key, value));
}

void IniFile::writeInteger(const QString& section, const QString& key, qint32 value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QByteArray IniFile::contentsForReading() const
{
    return m_heldContents ? *m_heldContents : readContents();
}

QByteArray IniFile::readContents() const
{
    // Reading never fails: a file that cannot be read holds no values. Only
    // a regular file is opened: a FIFO would block the open and a device
    // could never end.
    if (!QFileInfo(m_fileName).isFile())
        return {};
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void IniFile::saveContents(const QByteArray& contents) const
{
    // Only a regular file (or a new one) takes the settings: a folder, a FIFO
    // or a device in its place is left alone.
    try {
        writeWholeFile(m_fileName, contents, StreamTargets::Refuse);
    } catch (const TrivoloError&) {
        throw TrivoloError(tr("Unable to write to %1").arg(m_fileName));
    }
}
