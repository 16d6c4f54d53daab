/*
 * Sorts a bank's lines in one pass, holding times, weightings and pictures aside under the latest
 * question, or under the whole bank while no question has come yet. After the pass the held values
 * are laid over the default records. Questions and answers are matched by position alone, and
 * parsing does not check that their counts agree, so bankProblem has to be asked before the bank
 * is used.
 */
#include "quiz/QuestionBank.h"

#include "util/ShortText.h"
#include "util/TextUtils.h"

#include <QCoreApplication>
#include <optional>

BankLineKind bankLineKind(const QString& line)
{
    // Letters compared as ASCII only: the prefixes are plain letters, and no
    // other letter's case folding may turn a comment into a question.
    if (line.size() < 3 || line.at(1) != u':' || line.at(2) != u':')
        return BankLineKind::Ignored;
    switch (line.at(0).unicode()) {
    case u'Q':
    case u'q':
        return BankLineKind::Question;
    case u'A':
    case u'a':
        return BankLineKind::Answer;
    case u'T':
    case u't':
        return BankLineKind::Time;
    case u'S':
    case u's':
        return BankLineKind::Weighting;
    case u'I':
    case u'i':
        return BankLineKind::Picture;
    default:
        return BankLineKind::Ignored;
    }
}

QString normaliseAnswerLine(const QString& line)
{
    // The separator is added before the runs are shortened, so a line that already ends in one
    // does not gain a second: "A::yes::" becomes "A::yes::::" and then "A::yes::" again.
    return Replace_All(toShortText(line + QStringLiteral("::")), QStringLiteral("::::"), QStringLiteral("::"));
}

namespace {

// A time or weighting value: the bank's own for all questions, and each
// question's own.
struct BankValue {
    std::optional<quint8> forAll;
    std::vector<std::optional<quint8>> perQuestion;

    void set(qsizetype question, quint8 value)
    {
        // A negative index means no question line has been read yet. A repeated line for the same
        // place replaces the earlier value.
        if (question < 0) {
            forAll = value;
            return;
        }
        const auto index = static_cast<std::size_t>(question);
        if (perQuestion.size() <= index)
            perQuestion.resize(index + 1);
        perQuestion[index] = value;
    }

    std::optional<quint8> valueFor(std::size_t question) const
    {
        // Growing the list leaves empty entries for questions passed over; those fall back to the
        // bank-wide value, as do questions past its end.
        if (question < perQuestion.size() && perQuestion[question])
            return perQuestion[question];
        return forAll;
    }
};

} // namespace

QuestionBank parseQuestionBank(const QStringList& lines, int defaultTimeAllowed, int defaultWeighting)
{
    QuestionBank bank;
    BankValue time;
    BankValue weighting;
    std::optional<QuestionPicture> pictureForAll;
    std::vector<std::optional<QuestionPicture>> ownPictures;
    int lineNumber = 0;
    for (const QString& line : lines) {
        ++lineNumber;
        // The index of the latest question line, or -1 before the first.
        const qsizetype current = bank.questionLines.size() - 1;
        switch (bankLineKind(line)) {
        case BankLineKind::Question:
            bank.questionLines.append(line);
            break;
        case BankLineKind::Answer:
            bank.answerLines.append(normaliseAnswerLine(line));
            break;
        case BankLineKind::Time:
            // Keeping the low 8 bits turns 300 into 44 and 256 into 0.
            time.set(current, static_cast<quint8>(toWholeNumber(line.mid(3)) & 0xFF));
            break;
        case BankLineKind::Weighting:
            weighting.set(current, static_cast<quint8>(toWholeNumber(line.mid(3)) & 0xFF));
            break;
        case BankLineKind::Picture:
            if (current < 0) {
                pictureForAll = pictureOfLine(line.mid(3), lineNumber);
            } else {
                // This never drops an entry, since current only grows as lines are read.
                ownPictures.resize(static_cast<std::size_t>(current + 1));
                ownPictures[static_cast<std::size_t>(current)] = pictureOfLine(line.mid(3), lineNumber);
            }
            break;
        case BankLineKind::Ignored:
            break;
        }
    }

    bank.info = initialQuestionInfo(static_cast<int>(bank.questionLines.size()), defaultTimeAllowed, defaultWeighting);
    // Runs over every record, including those beyond the last question, which therefore take the
    // bank-wide value as well.
    for (std::size_t i = 0; i < bank.info.size(); ++i) {
        QuestionInfo& record = bank.info[i];
        record.Time_Allowed = time.valueFor(i).value_or(record.Time_Allowed);
        record.Weighting = weighting.valueFor(i).value_or(record.Weighting);
    }
    // Kept as optionals, so a value the bank gives can be told from a default even when the two
    // are equal.
    for (std::size_t i = 0; i < static_cast<std::size_t>(bank.questionLines.size()); ++i) {
        bank.ownTime.push_back(time.valueFor(i));
        bank.ownWeighting.push_back(weighting.valueFor(i));
        bank.pictures.push_back(i < ownPictures.size() && ownPictures[i] ? ownPictures[i] : pictureForAll);
    }
    return bank;
}

QString bankProblem(const QuestionBank& bank)
{
    if (bank.questionLines.isEmpty())
        return QCoreApplication::translate("QuestionBank", "Error : No Questions were found !");
    if (bank.questionLines.size() != bank.answerLines.size())
        return QCoreApplication::translate("QuestionBank",
            "Error : The Number of Questions (%1) is different to the number of sets of Answers (%2) !!")
            .arg(bank.questionLines.size())
            .arg(bank.answerLines.size());
    return {};
}
