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
    for (qsizetype i = 0; i < sorted.questionLines.size(); ++i) {
        const auto index = static_cast<std::size_t>(i);
        QuizQuestion question;
        question.text = questionTextOf(sorted.questionLines.at(i));
        question.answers = splitAnswers(answersOf(sorted.answerLines.value(i)));
        question.picture = sorted.pictures[index];
        question.ownTime = sorted.ownTime[index];
        question.ownWeighting = sorted.ownWeighting[index];
        bank.questions.push_back(std::move(question));
    }
    bank.questionLines = std::move(sorted.questionLines);
    bank.answerLines = std::move(sorted.answerLines);
    return bank;
}

QString bankProblem(const QuestionBank& bank)
{
    return pairingProblem(bank.questionLines.size(), bank.answerLines.size());
}
