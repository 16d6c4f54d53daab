#include "quiz/ui/QuestionBankLoading.h"

#include "app/ui/MessageBoxes.h"
#include "app/ui/TMainForm1.h"
#include "app/ui/TMemo.h"
#include "quiz/BankText.h"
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
    {
        LoadingScope scope;
        MainForm1->Work_Memo->clearLines();
        MainForm1->Question_List_Memo->clearLines();
        MainForm1->Answer_List_Memo->clearLines();
        const int defaultTime = Settings_Form->defaultTimeAllowed();
        const int defaultWeighting = Settings_Form->defaultWeighting();

        // A missing bank is not reported here: it has no questions, and the
        // check below says so.
        // The lists only show the bank; the quiz reads it from what is returned.
        const QString fileName = Settings_Form->questionBankFile();
        QStringList lines;
        if (fileExists(fileName))
            lines = readBankFile(fileName);
        MainForm1->Work_Memo->setLines(lines);

        bank = parseQuestionBank(lines, defaultTime, defaultWeighting);
        MainForm1->Question_List_Memo->setLines(bank.questionLines);
        MainForm1->Answer_List_Memo->setLines(bank.answerLines);
    }

    const QString problem = bankProblem(bank);
    if (!problem.isEmpty()) {
        Show_Error_Box(problem);
        return std::nullopt;
    }
    return bank;
}
