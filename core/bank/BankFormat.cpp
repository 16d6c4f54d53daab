/*
 * Turns bank formats into names and back, and tells a file's format from its extension or, failing
 * that, from its lines. Detection tries the evidence in order: the extension, then a line of
 * Trivolo's own, then a count of Aiken questions against GIFT marks. The Aiken pass runs first and
 * claims its lines, so the GIFT pass counts only in what is left. Nothing is kept between calls.
 */
#include "bank/BankFormat.h"

#include "lines/BankLine.h"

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
    // The names compared are bankFormatName's own, so both directions agree; a format added to the
    // enum has to be added to this list too.
    for (const BankFormat format : { BankFormat::Trivolo, BankFormat::Gift, BankFormat::Aiken })
        if (name.compare(bankFormatName(format), Qt::CaseInsensitive) == 0)
            return format;
    return std::nullopt;
}

std::optional<BankFormat> bankFormatOfExtension(const QString& fileName)
{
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
        // The character after a backslash is passed over, so "\{" opens nothing and "\}" closes
        // nothing: "\{a} {b}" counts one block.
        if (c == u'\\') {
            ++i;
        } else if (c == u'{') {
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
    if (const std::optional<BankFormat> byExtension = bankFormatOfExtension(fileName))
        return *byExtension;
    for (const QString& line : lines)
        if (bankLineKind(line) != BankLineKind::Ignored)
            return BankFormat::Trivolo;

    QStringList trimmed;
    trimmed.reserve(lines.size());
    for (const QString& line : lines)
        trimmed.append(line.trimmed());

    // Aiken questions: a question line, a run of choice lines from "A" on
    // (lines of fewer than two characters between them, which Aiken skips),
    // then "ANSWER:". Their lines are no GIFT evidence: a question about
    // code may well hold braces.
    std::vector<bool> aikenLine(static_cast<std::size_t>(trimmed.size()), false);
    int aikenEvidence = 0;
    for (qsizetype answer = 0; answer < trimmed.size(); ++answer) {
        if (!trimmed.at(answer).startsWith(QStringLiteral("ANSWER:")))
            continue;
        qsizetype first = answer;
        qsizetype top = -1;
        for (qsizetype j = answer - 1; j >= 0; --j) {
            if (trimmed.at(j).size() < 2)
                continue;
            if (!isAikenChoiceLine(trimmed.at(j)))
                break;
            top = j;
            first = j;
        }
        // With no choice line found top is still -1, so it is tested before it is used as an
        // index.
        if (top < 0 || trimmed.at(top).at(0) != u'A')
            continue;
        qsizetype question = first - 1;
        while (question >= 0 && trimmed.at(question).size() < 2)
            --question;
        // Another question's "ANSWER:" line, or the start of the file, cannot serve as the
        // question line.
        if (question < 0 || trimmed.at(question).startsWith(QStringLiteral("ANSWER:")))
            continue;
        for (qsizetype j = question; j <= answer; ++j)
            aikenLine[static_cast<std::size_t>(j)] = true;
        ++aikenEvidence;
    }

    int giftEvidence = 0;
    QString giftText;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QString& line = trimmed.at(i);
        if (aikenLine[static_cast<std::size_t>(i)] || line.startsWith(QStringLiteral("//")))
            continue;
        if (line.startsWith(QStringLiteral("::")))
            ++giftEvidence;
        // The lines are joined before counting because a GIFT block may open on one line and close
        // on a later one.
        giftText += line;
        giftText += u'\n';
    }
    giftEvidence += countGiftBlocks(giftText);
    if (giftEvidence == 0 && aikenEvidence == 0)
        return BankFormat::Trivolo;
    return aikenEvidence > giftEvidence ? BankFormat::Aiken : BankFormat::Gift;
}
