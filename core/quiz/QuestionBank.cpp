#include "quiz/QuestionBank.h"

#include "lines/BankLine.h"
#include "lines/SortedBankLines.h"

QuestionBank parseQuestionBank(const QStringList& lines, int defaultTimeAllowed, int defaultWeighting)
{
    SortedBankLines sorted = sortBankLines(lines);
    QuestionBank bank;
    bank.info
        = initialQuestionInfo(static_cast<int>(sorted.questionLines.size()), defaultTimeAllowed, defaultWeighting);
    // The records past the bank's questions take the bank-wide values too.
    for (std::size_t i = 0; i < bank.info.size(); ++i) {
        QuestionInfo& record = bank.info[i];
        const bool own = i < sorted.ownTime.size();
        record.Time_Allowed = (own ? sorted.ownTime[i] : sorted.bankTime).value_or(record.Time_Allowed);
        record.Weighting = (own ? sorted.ownWeighting[i] : sorted.bankWeighting).value_or(record.Weighting);
    }
    bank.questionLines = std::move(sorted.questionLines);
    bank.answerLines = std::move(sorted.answerLines);
    bank.ownTime = std::move(sorted.ownTime);
    bank.ownWeighting = std::move(sorted.ownWeighting);
    bank.pictures = std::move(sorted.pictures);
    return bank;
}

QString bankProblem(const QuestionBank& bank)
{
    return pairingProblem(bank.questionLines.size(), bank.answerLines.size());
}
