#include "bank/BankLoad.h"

#include "bank/BankImport.h"
#include "bank/BankText.h"
#include "util/FileUtils.h"

#include <QCryptographicHash>
#include <QFileInfo>

LoadedBank loadBank(const QString& fileName, int defaultTimeAllowed, int defaultWeighting)
{
    LoadedBank loaded;
    ImportedBank imported;
    QString hash;
    if (fileExists(fileName)) {
        const QByteArray bytes = readBankFileBytes(fileName);
        hash = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
        imported = importBank(decodeBankBytes(bytes), fileName);
        loaded.skippedMessage = skippedQuestionsMessage(imported.issues);
    }
    loaded.lines = imported.lines;
    loaded.bank = parseQuestionBank(imported.lines, defaultTimeAllowed, defaultWeighting);
    for (QuestionFeedback& feedback : imported.feedback) {
        loaded.bank.feedback.append(feedback.general);
        loaded.bank.answerFeedback.push_back(std::move(feedback.answers));
    }
    loaded.bank.sourceFile = QFileInfo(fileName).fileName();
    loaded.bank.contentHash = hash;
    loaded.problem = bankProblem(loaded.bank);
    return loaded;
}
