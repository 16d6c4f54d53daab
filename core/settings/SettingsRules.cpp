/*
 * Turns text from the settings file and the number fields into usable values, giving a fallback or
 * no value where the text does not fit. Integers go through parseWholeNumber; numberFieldValue
 * then clamps the result, while profileInteger leaves the range to its caller. storedPath and
 * keepsStoredPath share the limit kShortTextLimit: the first replaces an overlong path, the second
 * recognises that case again at save time.
 */
#include "settings/SettingsRules.h"

#include "util/ShortText.h"
#include "util/TextUtils.h"

#include <QCoreApplication>

std::optional<qint32> profileInteger(const QString& text)
{
    // "0x" is the settings file's other spelling of "$"; the sign, if any,
    // stands before either.
    qsizetype at = 0;
    while (at < text.size() && text.at(at) == u' ')
        ++at;
    if (at < text.size() && (text.at(at) == u'+' || text.at(at) == u'-'))
        ++at;
    // The sign stays in front when the prefix is exchanged: "-0x1F" is parsed as "-$1F".
    if (text.mid(at, 2).compare(QLatin1String("0x"), Qt::CaseInsensitive) == 0)
        return parseWholeNumber(text.left(at) + u'$' + text.mid(at + 2));
    return parseWholeNumber(text);
}

qint32 clampInto(qint32 value, qint32 low, qint32 high)
{
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

bool isNumberEntryCharacter(QChar c, QChar decimalSeparator)
{
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == decimalSeparator;
}

qint32 numberFieldValue(const QString& text, qint32 low, qint32 high)
{
    // Only decimal digits count here: "$" cannot be typed into the field, so
    // a pasted "$10" is not a number the user meant.
    if (text.contains(u'$'))
        return low;
    return clampInto(parseWholeNumber(text).value_or(low), low, high);
}

StoredPath storedPath(
    const std::optional<QString>& stored, const QString& key, const QString& defaultPath, const QString& settingsFile)
{
    if (!stored)
        return { defaultPath, {} };
    if (stored->size() <= kShortTextLimit)
        return { *stored, {} };
    // translate fills in %n first; the four-argument arg then replaces its markers in one pass, so
    // a "%4" inside a file name stays plain text.
    return { defaultPath,
        QCoreApplication::translate("SettingsRules",
            "The setting %1 in %2 holds a path of %n characters, longer than the %3 the program can "
            "use, so \"%4\" is used in its place. The file keeps the long path; choose a file with a "
            "shorter path in File > Settings.",
            nullptr, int(stored->size()))
            .arg(key, settingsFile, QString::number(kShortTextLimit), defaultPath) };
}

bool keepsStoredPath(const std::optional<QString>& stored, const QString& current, const QString& defaultPath)
{
    // Once another path is chosen, current differs from defaultPath and the long line may be
    // overwritten.
    return stored && stored->size() > kShortTextLimit && current == defaultPath;
}
