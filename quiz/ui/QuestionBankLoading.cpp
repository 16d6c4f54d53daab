#include "quiz/ui/QuestionBankLoading.h"

#include "app/FileLocations.h"
#include "app/ui/MessageBoxes.h"
#include "app/ui/TMainForm1.h"
#include "app/ui/TMemo.h"
#include "quiz/BankImport.h"
#include "quiz/BankText.h"
#include "quiz/QuestionFeedback.h"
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

std::optional<QuestionBank> Load_Question_Bank()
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

        // A missing bank is not reported here: it has no questions, and the
        // check below says so. A GIFT or Aiken bank arrives as the lines of a
        // Trivolo bank, so all three are paired and checked alike.
        // The lists only show the bank; the quiz reads it from what is returned.
        const QString fileName = FileLocations::current().dataFile(Settings_Form->questionBankFile());
        ImportedBank imported;
        if (fileExists(fileName)) {
            imported = importBank(readBankFileText(fileName), fileName);
            skippedMessage = skippedQuestionsMessage(imported.issues);
        }
        MainForm1->Work_Memo->setLines(imported.lines);

        bank = parseQuestionBank(imported.lines, defaultTime, defaultWeighting);
        MainForm1->Question_List_Memo->setLines(bank.questionLines);
        MainForm1->Answer_List_Memo->setLines(bank.answerLines);
        for (QuestionFeedback& feedback : imported.feedback) {
            bank.feedback.append(feedback.general);
            bank.answerFeedback.push_back(std::move(feedback.answers));
        }
    }

    const QString problem = bankProblem(bank);
    if (!problem.isEmpty()) {
        Show_Error_Box(problem);
        return std::nullopt;
    }
    // Told before the quiz begins, so the candidate knows why the bank holds
    // fewer questions than its file.
    if (!skippedMessage.isEmpty())
        Show_Information_Box(skippedMessage);
    return bank;
}
