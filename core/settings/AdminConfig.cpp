#include "settings/AdminConfig.h"

#include "util/FileLocations.h"
#include "util/FileUtils.h"
#include "util/TextDecoding.h"
#include "util/TrivoloError.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <atomic>

const QString AdminConfig::kRestrictionsGroup = QStringLiteral("Action Restrictions");
const QString AdminConfig::kWindowGroup = QStringLiteral("window");
const QString AdminConfig::kFullScreenKey = QStringLiteral("full_screen");

namespace {

const QString kImmutableMark = QStringLiteral("[$i]");

std::atomic<int> g_filesOpened = 0;

// Empty for any other word, so that the caller's default applies instead of a misspelling counting
// as off.
std::optional<bool> switchValue(const QString& text)
{
    const QString value = text.trimmed().toLower();
    if (value == u"true" || value == u"1" || value == u"yes" || value == u"on")
        return true;
    if (value == u"false" || value == u"0" || value == u"no" || value == u"off")
        return false;
    return std::nullopt;
}

// A name with the immutable mark taken off its end; immutable says whether
// it had one.
QString withoutMark(QString name, bool& immutable)
{
    name = name.trimmed();
    immutable = name.endsWith(kImmutableMark);
    if (immutable)
        name.chop(kImmutableMark.size());
    // Trimmed again because "full_screen [$i]" leaves a space before the mark.
    return name.trimmed();
}

// The text of a file: UTF-16 after its byte-order mark (what a Windows
// editor saves as "Unicode"), else UTF-8 or Windows-1252 with a UTF-8 mark
// dropped. No text for bytes that are not text: UTF-16 without its mark,
// or broken UTF-16.
std::optional<QString> configurationText(const QByteArray& contents)
{
    QString text;
    const bool littleEndian = contents.startsWith("\xFF\xFE");
    if (littleEndian || contents.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        text = decoder.decode(contents);
        if (decoder.hasError())
            return std::nullopt;
    } else {
        text = decodeUtf8OrWindows1252(contents);
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    if (text.contains(QChar(0)))
        return std::nullopt;
    return text;
}

// Whether a value goes on into a comment ("false ; no settings"): a ";" or
// "#" after a blank, which the lock-down syntax does not know.
bool hasTrailingComment(QStringView value)
{
    for (qsizetype at = 1; at < value.size(); ++at) {
        if ((value[at] == u';' || value[at] == u'#') && value[at - 1].isSpace())
            return true;
    }
    return false;
}

} // namespace

const QList<AdminConfig::Action>& AdminConfig::allActions()
{
    // managesSettings walks this list, so a new action must be added here as well as in actionKey,
    // or turning it off goes unnoticed there.
    static const QList<Action> actions { Action::Settings, Action::ResetLog, Action::ChooseBank, Action::Results,
        Action::EditBank, Action::ExitDuringQuiz };
    return actions;
}

QString AdminConfig::actionKey(Action action)
{
    switch (action) {
    case Action::Settings:
        return QStringLiteral("settings");
    case Action::ResetLog:
        return QStringLiteral("reset_log");
    case Action::ChooseBank:
        return QStringLiteral("choose_bank");
    case Action::Results:
        return QStringLiteral("results");
    case Action::EditBank:
        return QStringLiteral("edit_bank");
    case Action::ExitDuringQuiz:
        return QStringLiteral("exit_during_quiz");
    }
    return {};
}

AdminConfig AdminConfig::refused(const QString& fileName, const QString& why)
{
    File file;
    file.name = fileName;
    file.unreadable = why;
    AdminConfig config;
    config.m_files.append(file);
    return config;
}

AdminConfig AdminConfig::fromFile(const QString& path)
{
    if (path.isEmpty())
        return {};
    ++g_filesOpened;
    QFile file;
    try {
        // Only a regular file is read: a FIFO would hold the start back.
        openRegularFileForReading(file, path);
    } catch (const InOutError& error) {
        // A link to nowhere in the file's place is a file the administrator
        // meant to be there.
        const bool missing = error.code() == InOutError::FileNotFound || error.code() == InOutError::PathNotFound;
        if (missing && !QFileInfo(path).isSymLink())
            return {};
        return refused(path, error.message());
    } catch (const TrivoloError& error) {
        return refused(path, error.message());
    }
    // One byte more than the limit tells a file over it from one at it.
    const QByteArray contents = file.read(kMaxFileSize + 1);
    if (contents.size() > kMaxFileSize)
        return refused(path, tr("it is larger than %1 MB").arg(kMaxFileSize / (1024 * 1024)));
    if (file.error() != QFileDevice::NoError)
        return refused(path, file.errorString());
    return fromContents(contents, path);
}

AdminConfig AdminConfig::fromFiles(const QStringList& paths)
{
    QList<AdminConfig> files;
    for (const QString& path : paths)
        files.append(fromFile(path));
    return cascade(files);
}

AdminConfig AdminConfig::cascade(const QList<AdminConfig>& files)
{
    AdminConfig config;
    for (const AdminConfig& file : files)
        config.m_files.append(file.m_files);
    return config;
}

AdminConfig AdminConfig::current()
{
    return fromFiles(FileLocations::current().adminConfigFiles());
}

int AdminConfig::filesOpened()
{
    return g_filesOpened;
}

AdminConfig AdminConfig::fromContents(const QByteArray& contents, const QString& fileName)
{
    const std::optional<QString> text = configurationText(contents);
    if (!text)
        return refused(fileName, tr("it is not text"));
    File file;
    file.name = fileName;
    Group* current = nullptr;
    const QStringView view(*text);
    qsizetype number = 1;
    qsizetype begin = 0;
    // Each of LF, CR LF and a CR alone ends a line.
    for (qsizetype at = 0; at <= view.size(); ++at) {
        if (at < view.size() && view[at] != u'\n' && view[at] != u'\r')
            continue;
        file.readLine(view.sliced(begin, at - begin), number++, current);
        if (at + 1 < view.size() && view[at] == u'\r' && view[at + 1] == u'\n')
            ++at;
        begin = at + 1;
    }
    AdminConfig config;
    config.m_files.append(file);
    return config;
}

void AdminConfig::File::readLine(QStringView rawLine, qsizetype number, Group*& current)
{
    const QStringView line = rawLine.trimmed();
    if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
        return;
    const auto refuse = [&](const QString& why) { oddLines.append({ number, why }); };
    if (line == kImmutableMark) {
        // "[$i]" fixes the whole file, and only before its first group: after
        // one it would read as a group of that name and take the keys below.
        if (current == nullptr && groups.isEmpty())
            immutable = true;
        else
            refuse(tr("\"[$i]\" fixes the whole file only before its first group"));
        return;
    }
    if (line.startsWith(u'[')) {
        const qsizetype close = line.indexOf(u']');
        const QStringView name = close < 0 ? QStringView() : line.sliced(1, close - 1).trimmed();
        const QStringView rest = close < 0 ? QStringView() : line.sliced(close + 1).trimmed();
        if (name.isEmpty() || name.contains(u'[') || (!rest.isEmpty() && rest != kImmutableMark)) {
            // The keys under it would land in the group before: none of them
            // is read until the next group.
            current = nullptr;
            refuse(tr("not a group's name in brackets, \"[name]\" or \"[name][$i]\""));
            return;
        }
        current = &groupNamed(name.toString());
        current->immutable = current->immutable || !rest.isEmpty();
        return;
    }
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) {
        refuse(tr("neither a group, a \"key=value\" entry nor a comment"));
        return;
    }
    Entry entry;
    entry.key = withoutMark(line.left(equals).toString(), entry.immutable);
    entry.value = line.sliced(equals + 1).trimmed().toString();
    if (entry.key.isEmpty() || entry.key.contains(u'[') || entry.key.contains(u']')) {
        refuse(tr("not a key, \"key\" or \"key[$i]\", before its \"=\""));
        return;
    }
    if (hasTrailingComment(entry.value)) {
        // "settings=false ; no settings" would be the value "false ; no
        // settings", which turns nothing off: a comment has a line of its own.
        refuse(tr("a comment after a value (a comment takes a line of its own)"));
        return;
    }
    if (current == nullptr) {
        refuse(groups.isEmpty() ? tr("a key before the first group, which belongs to no group")
                                : tr("a key under a line that is not understood"));
        return;
    }
    if (current->name.compare(kRestrictionsGroup, Qt::CaseInsensitive) == 0) {
        // A restriction misspelt or set to something that is not a switch
        // would leave its action on without a word.
        const bool known = std::any_of(allActions().cbegin(), allActions().cend(),
            [&](Action action) { return actionKey(action).compare(entry.key, Qt::CaseInsensitive) == 0; });
        if (!known) {
            refuse(tr("\"%1\" is not one of the restrictions this program knows").arg(entry.key));
            return;
        }
        if (!switchValue(entry.value)) {
            refuse(tr("\"%1\" is not a switch (true or false)").arg(entry.value));
            return;
        }
    }
    current->add(std::move(entry));
}

void AdminConfig::Group::add(Entry entry)
{
    // The first line of a key gives its value, as in the settings file; a
    // mark on any of its lines fixes it.
    const QString folded = entry.key.toCaseFolded();
    const auto found = entryIndex.constFind(folded);
    if (found != entryIndex.constEnd()) {
        entries[*found].immutable = entries[*found].immutable || entry.immutable;
        return;
    }
    entryIndex.insert(folded, entries.size());
    entries.append(std::move(entry));
}

AdminConfig::Group& AdminConfig::File::groupNamed(const QString& name)
{
    const QString folded = name.toCaseFolded();
    const auto found = groupIndex.constFind(folded);
    if (found != groupIndex.constEnd())
        return groups[*found];
    groupIndex.insert(folded, groups.size());
    groups.append({ name, false, {}, {} });
    return groups.last();
}

const AdminConfig::Entry* AdminConfig::Group::entry(const QString& key) const
{
    const auto found = entryIndex.constFind(key.toCaseFolded());
    return found == entryIndex.constEnd() ? nullptr : &entries[*found];
}

const AdminConfig::Group* AdminConfig::File::group(const QString& name) const
{
    const auto found = groupIndex.constFind(name.toCaseFolded());
    return found == groupIndex.constEnd() ? nullptr : &groups[*found];
}

bool AdminConfig::File::fixesGroup(const QString& name) const
{
    if (immutable)
        return true;
    const Group* found = group(name);
    return found && found->immutable;
}

AdminConfig::Resolved AdminConfig::resolve(const QString& groupName, const QString& key) const
{
    Resolved resolved;
    for (const File& file : m_files) {
        const Group* group = file.group(groupName);
        const Entry* entry = group ? group->entry(key) : nullptr;
        if (entry && !resolved.value) {
            resolved.value = entry->value;
            resolved.valueFrom = &file;
        }
        // Fixed here: no less important file has a say, not even where this
        // one leaves the entry out (its group or file is fixed).
        if (file.fixesGroup(groupName) || (entry && entry->immutable)) {
            resolved.fixedBy = &file;
            break;
        }
    }
    return resolved;
}

QString AdminConfig::fileName() const
{
    return m_files.isEmpty() ? QString() : m_files.constFirst().name;
}

QStringList AdminConfig::fileNames() const
{
    QStringList names;
    for (const File& file : m_files)
        names.append(file.name);
    return names;
}

const AdminConfig::File* AdminConfig::failingFile() const
{
    for (const File& file : m_files) {
        if (file.failsClosed())
            return &file;
    }
    return nullptr;
}

QStringList AdminConfig::problems() const
{
    QStringList lines;
    for (const File& file : m_files) {
        if (!file.unreadable.isEmpty())
            lines.append(tr("%1 cannot be read: %2. Every restriction is on.").arg(file.name, file.unreadable));
        for (const OddLine& odd : file.oddLines)
            //: %1 is the administrator's file, %2 a line number, %3 what is wrong with the line
            lines.append(tr("%1, line %2, not understood: %3. Every restriction is on.")
                             .arg(file.name)
                             .arg(odd.number)
                             .arg(odd.why));
    }
    return lines;
}

bool AdminConfig::allows(Action action) const
{
    // What restricts a candidate fails closed: a file that could not be read
    // as written may have turned this action off.
    if (failingFile())
        return false;
    return boolValue(kRestrictionsGroup, actionKey(action), true);
}

QString AdminConfig::restrictionReason(Action action) const
{
    if (allows(action))
        return {};
    const Resolved resolved = resolve(kRestrictionsGroup, actionKey(action));
    if (resolved.value && switchValue(*resolved.value) == false)
        return tr("Turned off by the administrator (%1).").arg(resolved.valueFrom->name);
    const File* failing = failingFile();
    if (!failing->unreadable.isEmpty())
        return tr("Turned off: the administrator's file %1 cannot be read (%2).")
            .arg(failing->name, failing->unreadable);
    // The first line not understood; the About box lists them all.
    return tr("Turned off: the administrator's file %1 is not understood at line %2.")
        .arg(failing->name)
        .arg(failing->oddLines.constFirst().number);
}

QString AdminConfig::immutableReason(const QString& groupName, const QString& key) const
{
    const Resolved resolved = resolve(groupName, key);
    if (!resolved.fixedBy)
        return {};
    return tr("Set by the administrator (%1); it cannot be changed here.").arg(resolved.fixedBy->name);
}

bool AdminConfig::isImmutable(const QString& groupName, const QString& key) const
{
    return resolve(groupName, key).fixedBy != nullptr;
}

std::optional<std::optional<QString>> AdminConfig::immutableValue(const QString& groupName, const QString& key) const
{
    const Resolved resolved = resolve(groupName, key);
    if (!resolved.fixedBy)
        return std::nullopt;
    return resolved.value;
}

bool AdminConfig::managesSettings(const QString& groupName) const
{
    if (failingFile())
        return true;
    for (const Action action : allActions()) {
        if (!allows(action))
            return true;
    }
    for (const File& file : m_files) {
        if (file.fixesGroup(groupName))
            return true;
        if (const Group* found = file.group(groupName)) {
            for (const Entry& entry : found->entries) {
                if (entry.immutable)
                    return true;
            }
        }
    }
    return false;
}

std::optional<QString> AdminConfig::value(const QString& groupName, const QString& key) const
{
    return resolve(groupName, key).value;
}

bool AdminConfig::boolValue(const QString& groupName, const QString& key, bool defaultValue) const
{
    const std::optional<QString> text = value(groupName, key);
    if (!text)
        return defaultValue;
    // The default serves twice: for a missing key above and for an unrecognised word here.
    return switchValue(*text).value_or(defaultValue);
}

QStringList AdminConfig::keys(const QString& groupName) const
{
    QStringList names;
    for (const File& file : m_files) {
        if (const Group* found = file.group(groupName)) {
            for (const Entry& entry : found->entries) {
                if (!names.contains(entry.key, Qt::CaseInsensitive))
                    names.append(entry.key);
            }
        }
        if (file.fixesGroup(groupName))
            break;
    }
    return names;
}

bool AdminConfig::startsFullScreen() const
{
    return boolValue(kWindowGroup, kFullScreenKey, false);
}
