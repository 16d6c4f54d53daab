/*
 * Rewrites strings and reads numbers out of them, with no state kept between calls. Numbers take
 * one of two paths. The lenient one cuts a field out of a line, gathers its digits whatever stands
 * between them, and keeps the low 16 bits. The strict one accepts a whole text or nothing, and its
 * throwing form only turns the missing value into ConvertError.
 */
#include "util/TextUtils.h"

#include "util/ShortText.h"
#include "util/TrivoloError.h"

#include <algorithm>

QString Replace_All(const QString& text, const QString& pattern, const QString& replacement)
{
    QString work = toShortText(text);
    if (work.isEmpty() || pattern.isEmpty())
        return work;

    if (replacement.contains(pattern))
        return toShortText(work.replace(pattern, replacement));

    // Searching again from the start finds nothing before the last match
    // minus the pattern's length plus one: that prefix was unchanged and held
    // no match. Starting there gives the same result without rescanning.
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = work.indexOf(pattern, from);
        if (at < 0)
            return work;
        work.replace(at, pattern.size(), replacement);
        // Cut inside the loop, so a growing text stays bounded and later searches see only what is
        // kept.
        if (work.size() > kShortTextLimit)
            work.truncate(kShortTextLimit);
        from = qMax<qsizetype>(0, at - pattern.size() + 1);
    }
}

qint32 Digits_Value(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    if (digits.isEmpty())
        return 0;

    qint64 value = 0;
    for (const QChar c : digits) {
        value = value * 10 + (c.unicode() - u'0');
        // Tested after each digit, so value never passes ten times the limit plus nine and cannot
        // overflow 64 bits, however long the digit string.
        if (value > 2147483647)
            throw ConvertError(digits);
    }
    return static_cast<qint32>(value);
}

qint16 Field_Value(const QString& line, const QString& separator, qint16 n)
{
    QString work = line;
    // With an empty separator the whole line counts as the one field.
    if (!separator.isEmpty()) {
        for (int i = 1; i < n; ++i) {
            const qsizetype at = work.indexOf(separator);
            // At the last field nothing more is removed, so a larger n stays there. For "10,20,30"
            // and n = 2, one pass leaves "20,30", and the cut below leaves "20".
            if (at >= 0)
                work.remove(0, at + 1);
        }
        const qsizetype at = work.indexOf(separator);
        if (at >= 0)
            work.truncate(at);
    }
    return lowWord(Digits_Value(work));
}

qint16 lowWord(qint32 value)
{
    // Bit 15 becomes the sign: 40000 gives -25536.
    return static_cast<qint16>(static_cast<quint16>(static_cast<quint32>(value) & 0xFFFFu));
}

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

std::optional<qint32> parseWholeNumber(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i) == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    if (i < n && text.at(i) == u'$') {
        ++i;
        if (i == n)
            return std::nullopt;
        quint64 value = 0;
        for (; i < n; ++i) {
            const int d = hexDigit(text.at(i));
            if (d < 0)
                return std::nullopt;
            value = value * 16 + static_cast<quint64>(d);
            // Limits the value, not the digit count, so leading zeros are accepted. "$FFFFFFFF"
            // passes and gives -1.
            if (value > 0xFFFFFFFFull)
                return std::nullopt;
        }
        quint32 bits = static_cast<quint32>(value);
        // Unsigned negation wraps, so "-$80000000" gives -2147483648 without signed overflow.
        if (negative)
            bits = 0u - bits;
        return static_cast<qint32>(bits);
    }
    if (i == n)
        return std::nullopt;
    qint64 value = 0;
    for (; i < n; ++i) {
        const char16_t u = text.at(i).unicode();
        if (u < u'0' || u > u'9')
            return std::nullopt;
        value = value * 10 + (u - u'0');
        // One above the positive maximum passes here, so that "-2147483648" can be read; the check
        // after the sign refuses it when positive.
        if (value > 2147483648LL)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        return std::nullopt;
    return static_cast<qint32>(value);
}

qint32 toWholeNumber(const QString& text)
{
    const std::optional<qint32> value = parseWholeNumber(text);
    if (!value)
        throw ConvertError(text);
    return *value;
}

QString withoutControlCharacters(const QString& text)
{
    // Surrogate halves have a category of their own, so characters beyond 16 bits keep both
    // halves.
    const auto isControl = [](QChar c) {
        const QChar::Category category = c.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph;
    };
    if (std::none_of(text.begin(), text.end(), isControl))
        return text;
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (!isControl(c))
            kept += c;
    }
    return kept;
}
