/*
 * Reads the administrator's ini-like file into groups of entries and answers questions about it:
 * which actions are allowed, which settings are fixed, and what a key's value is. Parsing merges
 * repeated groups and keys, so later lookups take the first match and need no merging of their
 * own. Names are compared without regard to case throughout. A missing or unreadable file gives an
 * empty configuration, which restricts and fixes nothing.
 */
#include "settings/AdminConfig.h"

#include "util/FileLocations.h"
#include "util/TextDecoding.h"

#include <QFile>
#include <QFileInfo>

const QString AdminConfig::kRestrictionsGroup = QStringLiteral("Action Restrictions");
const QString AdminConfig::kWindowGroup = QStringLiteral("window");
const QString AdminConfig::kFullScreenKey = QStringLiteral("full_screen");

namespace {

const QString kImmutableMark = QStringLiteral("[$i]");

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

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

AdminConfig AdminConfig::fromFile(const QString& path)
{
    // Only a regular file is read: a FIFO would hold the start back.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return fromContents(file.readAll(), path);
}

AdminConfig AdminConfig::current()
{
    return fromFile(FileLocations::current().adminConfigFile());
}

AdminConfig AdminConfig::fromContents(const QByteArray& contents, const QString& fileName)
{
    AdminConfig config;
    config.m_fileName = fileName;
    Group* current = nullptr;
    QString text = decodeUtf8OrWindows1252(contents);
    // A byte order mark left in place would keep the first heading from starting with "[", and the
    // keys under it would be lost.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    for (const QStringView rawLine : QStringView(text).split(u'\n')) {
        const QString line = rawLine.trimmed().toString();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            // For "[window][$i]" close is 7, so six characters from position 1 give "window".
            // Without a closing bracket the rest of the line is the name.
            const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            const bool immutable = close >= 0 && line.mid(close + 1).trimmed().startsWith(kImmutableMark);
            current = nullptr;
            for (Group& group : config.m_groups) {
                if (sameName(group.name, name))
                    current = &group;
            }
            if (!current) {
                config.m_groups.append({ name, false, {} });
                // Taken after the append, which may move the groups in memory; a pointer from
                // before it could dangle.
                current = &config.m_groups.last();
            }
            // A group may be opened several times; a mark on one of its headings fixes all of it,
            // and a later heading without the mark does not undo that.
            current->immutable = current->immutable || immutable;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Lines without "=" and keys before the first heading are skipped.
        if (equals < 0 || current == nullptr)
            continue;
        Entry entry;
        // Split at the first "=", so a value may hold more of them: "full_screen[$i]=true" gives
        // the key full_screen, fixed, with the value true.
        entry.key = withoutMark(line.left(equals), entry.immutable);
        entry.value = line.mid(equals + 1).trimmed();
        if (entry.key.isEmpty())
            continue;
        // The first line of a key gives its value, as in the settings file;
        // a mark on any of its lines fixes it.
        bool known = false;
        for (Entry& existing : current->entries) {
            if (sameName(existing.key, entry.key)) {
                existing.immutable = existing.immutable || entry.immutable;
                known = true;
            }
        }
        if (!known)
            current->entries.append(entry);
    }
    return config;
}

const AdminConfig::Group* AdminConfig::group(const QString& name) const
{
    for (const Group& group : m_groups) {
        if (sameName(group.name, name))
            return &group;
    }
    return nullptr;
}

const AdminConfig::Entry* AdminConfig::entry(const QString& groupName, const QString& key) const
{
    const Group* found = group(groupName);
    if (!found)
        return nullptr;
    for (const Entry& entry : found->entries) {
        if (sameName(entry.key, key))
            return &entry;
    }
    return nullptr;
}

bool AdminConfig::allows(Action action) const
{
    // Allowed unless the file says otherwise: a missing key or an unknown word such as "maybe"
    // gives true, and only false, 0, no or off forbids.
    return boolValue(kRestrictionsGroup, actionKey(action), true);
}

QString AdminConfig::restrictionReason(Action action) const
{
    if (allows(action))
        return {};
    return tr("Turned off by the administrator (%1).").arg(m_fileName);
}

QString AdminConfig::immutableReason() const
{
    return tr("Set by the administrator (%1); it cannot be changed here.").arg(m_fileName);
}

bool AdminConfig::isImmutable(const QString& groupName, const QString& key) const
{
    return immutableValue(groupName, key).has_value();
}

// There are three answers. An empty outer optional means the user may change the key; an outer one
// holding a string means it is fixed to that value; an outer one holding an empty optional means
// it is fixed but the file gives no value. Callers must test the outer one first, as isImmutable
// does.
std::optional<std::optional<QString>> AdminConfig::immutableValue(const QString& groupName, const QString& key) const
{
    const Group* found = group(groupName);
    if (!found)
        return std::nullopt;
    const Entry* fixed = entry(groupName, key);
    if (fixed && (fixed->immutable || found->immutable))
        return std::optional<QString>(fixed->value);
    // The whole group is fixed and does not list this key, so the key is locked too, without a
    // value.
    if (found->immutable)
        return std::optional<QString>();
    return std::nullopt;
}

bool AdminConfig::managesSettings(const QString& groupName) const
{
    // One forbidden action is enough, whichever group was asked about.
    for (const Action action : allActions()) {
        if (!allows(action))
            return true;
    }
    const Group* found = group(groupName);
    if (!found)
        return false;
    if (found->immutable)
        return true;
    for (const Entry& entry : found->entries) {
        if (entry.immutable)
            return true;
    }
    return false;
}

std::optional<QString> AdminConfig::value(const QString& groupName, const QString& key) const
{
    const Entry* found = entry(groupName, key);
    if (!found)
        return std::nullopt;
    // Given whether or not the entry is fixed; a listed key with nothing after "=" gives an empty
    // string, not an empty optional.
    return found->value;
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
    if (const Group* found = group(groupName)) {
        // Spelled as on each key's first line and in the order of those lines, without the mark.
        for (const Entry& entry : found->entries)
            names.append(entry.key);
    }
    return names;
}

bool AdminConfig::startsFullScreen() const
{
    return boolValue(kWindowGroup, kFullScreenKey, false);
}
