/*
 * Converts between bank formats and their names, and tells a file's format from its lines.
 * Detection makes one pass that ends at the first line of Trivolo's own, while counting signs of
 * the other two formats. The counts are then weighed in a fixed order, with the file's extension
 * consulted only when they do not settle it.
 */
#include "quiz/BankFormat.h"

#include "quiz/QuestionBank.h"

#include <QFileInfo>

QString bankFormatName(BankFormat format)
{
    switch (format) {
    case BankFormat::Gift:
        return QStringLiteral("gift");
    case BankFormat::Aiken:
        return QStringLiteral("aiken");
    case BankFormat::Trivolo:
        break;
    }
    return QStringLiteral("trivolo");
}

std::optional<BankFormat> bankFormatOfName(const QString& name)
{
    for (const BankFormat format : { BankFormat::Trivolo, BankFormat::Gift, BankFormat::Aiken })
        if (name.compare(bankFormatName(format), Qt::CaseInsensitive) == 0)
            return format;
    return std::nullopt;
}

std::optional<BankFormat> bankFormatOfExtension(const QString& fileName)
{
    // Only the part after the last dot counts: "bank.gift.txt" has the suffix "txt" and gives no
    // format.
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix.compare(QStringLiteral("gift"), Qt::CaseInsensitive) == 0)
        return BankFormat::Gift;
    if (suffix.compare(QStringLiteral("aiken"), Qt::CaseInsensitive) == 0)
        return BankFormat::Aiken;
    return std::nullopt;
}

namespace {

bool isAikenChoiceLine(const QString& line)
{
    return line.size() >= 2 && line.at(0) >= u'A' && line.at(0) <= u'Z' && (line.at(1) == u')' || line.at(1) == u'.');
}

// The answer blocks of text: each unescaped "{" with an unescaped "}" after it.
int countGiftBlocks(const QString& text)
{
    int blocks = 0;
    bool open = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\') {
            // Skips the escaped character, so "\{" opens nothing, while in "\\{" the backslash is
            // the escaped one and the brace opens a block.
            ++i;
        } else if (c == u'{') {
            // Blocks do not nest: "{a{b}" counts once, and a "{" never closed counts for nothing.
            open = true;
        } else if (c == u'}' && open) {
            open = false;
            ++blocks;
        }
    }
    return blocks;
}

} // namespace

BankFormat detectBankFormat(const QStringList& lines, const QString& fileName)
{
    int giftEvidence = 0;
    int aikenChoices = 0;
    int aikenAnswers = 0;
    QString giftText;
    for (const QString& line : lines) {
        if (bankLineKind(line) != BankLineKind::Ignored)
            return BankFormat::Trivolo;
        const QString trimmed = line.trimmed();
        // Comment lines are left out before the text is joined, so braces in them are not counted.
        if (trimmed.startsWith(QStringLiteral("//")))
            continue;
        if (trimmed.startsWith(QStringLiteral("::")))
            ++giftEvidence;
        giftText += trimmed;
        // The lines are joined so that a block spanning several of them is found; the newline
        // keeps a backslash ending one line from escaping the next line's first character.
        giftText += u'\n';
        if (isAikenChoiceLine(trimmed))
            ++aikenChoices;
        if (trimmed.startsWith(QStringLiteral("ANSWER:")))
            ++aikenAnswers;
    }
    giftEvidence += countGiftBlocks(giftText);
    // "ANSWER:" lines count only if the file has at least one choice line.
    const int aikenEvidence = aikenChoices > 0 ? aikenAnswers : 0;
    if (giftEvidence > 0 && aikenEvidence == 0)
        return BankFormat::Gift;
    if (aikenEvidence > 0 && giftEvidence == 0)
        return BankFormat::Aiken;
    if (const std::optional<BankFormat> byExtension = bankFormatOfExtension(fileName))
        return *byExtension;
    if (giftEvidence == 0)
        return BankFormat::Trivolo;
    // Both counts are above zero here. 2 against 5 gives Aiken; a tie gives GIFT.
    return giftEvidence >= aikenEvidence ? BankFormat::Gift : BankFormat::Aiken;
}
