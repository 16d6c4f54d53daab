#include "quiz/ui/QuestionBankLoading.h"

#include "app/ui/MessageBoxes.h"
#include "app/ui/TMainForm1.h"
#include "app/ui/TMemo.h"
#include "quiz/BankImport.h"
#include "quiz/BankText.h"
#include "quiz/QuestionBank.h"
#include "quiz/QuestionFeedback.h"
#include "quiz/QuestionInfo.h"
#include "settings/ui/TSettings_Form.h"
#include "util/FileUtils.h"

#include <QGuiApplication>

namespace {

// The application-wide busy cursor, restored however the load ends; the
// working list is emptied on every path too.
class LoadingScope {
public:
    LoadingScope() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~LoadingScope()
    {
        MainForm1->Work_Memo->clearLines();
        QGuiApplication::restoreOverrideCursor();
    }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;
};

} // namespace

bool Load_Question_Bank()
{
    QuestionBank bank;
    QString skippedMessage;
    {
        LoadingScope scope;
        MainForm1->Work_Memo->clearLines();
        MainForm1->Question_List_Memo->clearLines();
        MainForm1->Answer_List_Memo->clearLines();
        const int defaultTime = Settings_Form->defaultTimeAllowed();
        const int defaultWeighting = Settings_Form->defaultWeighting();
        QuestionInfoTable = initialQuestionInfo(0, defaultTime, defaultWeighting);
        QuestionFeedbackTable.clear();

        // A missing bank is not reported here: it has no questions, and the
        // check below says so. A GIFT or Aiken bank arrives as the lines of a
        // Trivolo bank, so all three are paired and checked alike.
        const QString fileName = Settings_Form->questionBankFile();
        std::vector<QuestionFeedback> feedback;
        if (fileExists(fileName)) {
            ImportedBank imported = importBank(readBankFileText(fileName), fileName);
            MainForm1->Work_Memo->setLines(imported.lines);
            feedback = std::move(imported.feedback);
            skippedMessage = skippedQuestionsMessage(imported.issues);
        }

        bank = parseQuestionBank(MainForm1->Work_Memo->lines(), defaultTime, defaultWeighting);
        MainForm1->Question_List_Memo->setLines(bank.questionLines);
        MainForm1->Answer_List_Memo->setLines(bank.answerLines);
        QuestionInfoTable = std::move(bank.info);
        feedback.resize(static_cast<std::size_t>(bank.questionLines.size()));
        QuestionFeedbackTable = std::move(feedback);
    }

    const QString problem = bankProblem(bank);
    if (!problem.isEmpty()) {
        Show_Error_Box(problem);
        return false;
    }
    // Told before the quiz begins, so the candidate knows why the bank holds
    // fewer questions than its file.
    if (!skippedMessage.isEmpty())
        Show_Information_Box(skippedMessage);
    return true;
}
