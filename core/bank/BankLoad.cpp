/*
 * Loads a bank for a quiz: the file's bytes are read once, and both the hash and the text come
 * from them. The text is imported as Trivolo lines and parsed, then pictures are checked and
 * feedback is attached. The picture check must come before the message is built, since it adds its
 * warnings to the same issues.
 */
#include "bank/BankLoad.h"

#include "bank/BankImport.h"
#include "bank/BankText.h"
#include "bank/PictureFile.h"
#include "util/FileUtils.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>

LoadedBank loadBank(const QString& fileName, int defaultTimeAllowed, int defaultWeighting)
{
    LoadedBank loaded;
    ImportedBank imported;
    QString hash;
    if (fileExists(fileName)) {
        const QByteArray bytes = readBankFileBytes(fileName);
        // Taken over the raw bytes, so the same text saved in another encoding gets another hash.
        hash = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
        imported = importBank(decodeBankBytes(bytes), fileName);
    }
    loaded.lines = imported.lines;
    loaded.bank = parseQuestionBank(imported.lines, defaultTimeAllowed, defaultWeighting);
    // A picture that breaks the rules is told about before the quiz begins,
    // and its question is asked without it.
    loaded.bank.pictureFolder = QFileInfo(fileName).absolutePath();
    std::vector<BankIssue> issues = imported.issues;
    for (std::size_t i = 0; i < loaded.bank.questions.size(); ++i) {
        std::optional<QuestionPicture>& picture = loaded.bank.questions[i].picture;
        if (!picture)
            continue;
        const QString problem = readPictureFile(loaded.bank.pictureFolder, picture->file, false).problem;
        if (problem.isEmpty())
            continue;
        // The parser saw only the imported lines, so for a converted bank its line number is not
        // one of the file's; 0 stands for the file as a whole.
        const int line = imported.format == BankFormat::Trivolo ? picture->line : 0;
        issues.push_back(BankIssue { line, BankIssue::Kind::Warning,
            QCoreApplication::translate("BankLoad", "question %1: %2; it is asked without its picture")
                .arg(QString::number(i + 1), pictureProblemText(picture->file, problem)) });
        // Reset only after the message has used the picture's file name.
        picture.reset();
    }
    loaded.skippedMessage = skippedQuestionsMessage(issues);
    // The import wrote one question line for each question it kept, in order.
    for (std::size_t i = 0; i < imported.feedback.size() && i < loaded.bank.questions.size(); ++i) {
        // The index pairs feedback with questions, and the loop ends with the shorter list.
        QuizQuestion& question = loaded.bank.questions[i];
        question.feedback = imported.feedback[i].general;
        question.answerFeedback = std::move(imported.feedback[i].answers);
    }
    loaded.bank.sourceFile = QFileInfo(fileName).fileName();
    loaded.bank.contentHash = hash;
    loaded.problem = bankProblem(loaded.bank);
    return loaded;
}
