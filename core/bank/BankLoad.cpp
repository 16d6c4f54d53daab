#include "bank/BankLoad.h"

#include "bank/BankImport.h"
#include "bank/BankText.h"
#include "util/FileUtils.h"

LoadedBank loadBank(const QString& fileName, int defaultTimeAllowed, int defaultWeighting)
{
    LoadedBank loaded;
    ImportedBank imported;
    if (fileExists(fileName)) {
        imported = importBank(readBankFileText(fileName), fileName);
        loaded.skippedMessage = skippedQuestionsMessage(imported.issues);
    }
    loaded.lines = imported.lines;
    loaded.bank = parseQuestionBank(imported.lines, defaultTimeAllowed, defaultWeighting);
    for (QuestionFeedback& feedback : imported.feedback) {
        loaded.bank.feedback.append(feedback.general);
        loaded.bank.answerFeedback.push_back(std::move(feedback.answers));
    }
    loaded.problem = bankProblem(loaded.bank);
    return loaded;
}
