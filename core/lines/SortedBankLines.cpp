/*
 * Sorts a bank's lines in two passes. The first collects question and answer lines and notes each
 * time, weighting and picture line against the latest question line, or against the whole bank
 * when none has come yet. The second gives every question its own value or else the bank-wide one,
 * so the result has one entry per question line.
 */
#include "lines/SortedBankLines.h"

#include "lines/BankLine.h"
#include "util/TextUtils.h"

namespace {

// A time or weighting value: the bank's own for all questions, and each
// question's own.
struct BankValue {
    std::optional<quint8> forAll;
    std::vector<std::optional<quint8>> perQuestion;

    void set(qsizetype question, quint8 value)
    {
        // A negative question number means that no question line has been read yet.
        if (question < 0) {
            forAll = value;
            return;
        }
        const auto index = static_cast<std::size_t>(question);
        // Grows as far as the question being set, leaving the ones between without a value;
        // questions past the end are handled by valueFor.
        if (perQuestion.size() <= index)
            perQuestion.resize(index + 1);
        perQuestion[index] = value;
    }

    std::optional<quint8> valueFor(std::size_t question) const
    {
        if (question < perQuestion.size() && perQuestion[question])
            return perQuestion[question];
        return forAll;
    }
};

quint8 lowByteOf(const QString& valueLine)
{
    // 300 becomes 44 and 256 becomes 0.
    return static_cast<quint8>(toWholeNumber(lineRest(valueLine)) & 0xFF);
}

} // namespace

SortedBankLines sortBankLines(const QStringList& lines)
{
    SortedBankLines sorted;
    BankValue time;
    BankValue weighting;
    std::optional<QuestionPicture> pictureForAll;
    std::vector<std::optional<QuestionPicture>> ownPictures;
    int lineNumber = 0;
    for (const QString& line : lines) {
        ++lineNumber;
        // Index of the latest question line, -1 before the first. A second line of the same kind
        // under one question replaces the value of the first.
        const qsizetype current = sorted.questionLines.size() - 1;
        switch (bankLineKind(line)) {
        case BankLineKind::Question:
            sorted.questionLines.append(line);
            break;
        case BankLineKind::Answer:
            sorted.answerLines.append(normaliseAnswerLine(line));
            break;
        case BankLineKind::Time:
            time.set(current, lowByteOf(line));
            break;
        case BankLineKind::Weighting:
            weighting.set(current, lowByteOf(line));
            break;
        case BankLineKind::Picture:
            if (current < 0) {
                pictureForAll = pictureOfLine(line, lineNumber);
            } else {
                // current never goes down, so this resize never drops a picture already stored.
                ownPictures.resize(static_cast<std::size_t>(current + 1));
                ownPictures[static_cast<std::size_t>(current)] = pictureOfLine(line, lineNumber);
            }
            break;
        case BankLineKind::Ignored:
            break;
        }
    }
    // Done after the scan, when the number of questions is known: a value set for the second of
    // five questions leaves the list two long, and the other questions fall back on the bank's
    // value.
    for (std::size_t i = 0; i < static_cast<std::size_t>(sorted.questionLines.size()); ++i) {
        sorted.ownTime.push_back(time.valueFor(i));
        sorted.ownWeighting.push_back(weighting.valueFor(i));
        sorted.pictures.push_back(i < ownPictures.size() && ownPictures[i] ? ownPictures[i] : pictureForAll);
    }
    sorted.bankTime = time.forAll;
    sorted.bankWeighting = weighting.forAll;
    return sorted;
}
