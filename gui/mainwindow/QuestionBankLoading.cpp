#include "mainwindow/QuestionBankLoading.h"

#include "bank/BankLoad.h"
#include "mainwindow/MainWindowControls.h"
#include "settings/QuizSettings.h"
#include "util/FileLocations.h"
#include "widgets/MessageBoxes.h"
#include "widgets/TMemo.h"

#include <QGuiApplication>

namespace {

// The application-wide busy cursor, restored however the load ends; the
// working list is emptied on every path too.
class LoadingScope {
public:
    explicit LoadingScope(TMemo* workList)
        : m_workList(workList)
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~LoadingScope()
    {
        m_workList->clearLines();
        QGuiApplication::restoreOverrideCursor();
    }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    TMemo* m_workList;
};

} // namespace

std::optional<QuestionBank> Load_Question_Bank(const MainWindowControls& controls, const QuizSettings& settings)
{
    LoadedBank loaded;
    {
        LoadingScope scope(controls.Work_Memo);
        controls.Work_Memo->clearLines();
        controls.Question_List_Memo->clearLines();
        controls.Answer_List_Memo->clearLines();
        // The lists only show the bank; the quiz reads it from what is returned.
        loaded = loadBank(FileLocations::current().dataFile(settings.questionBankFile()), settings.defaultTimeAllowed(),
            settings.defaultWeighting());
        controls.Work_Memo->setLines(loaded.lines);
        controls.Question_List_Memo->setLines(loaded.bank.questionLines);
        controls.Answer_List_Memo->setLines(loaded.bank.answerLines);
    }

    if (!loaded.problem.isEmpty()) {
        Show_Error_Box(loaded.problem);
        return std::nullopt;
    }
    // Told before the quiz begins, so the candidate knows why the bank holds
    // fewer questions than its file.
    if (!loaded.skippedMessage.isEmpty())
        Show_Information_Box(loaded.skippedMessage);
    return std::move(loaded.bank);
}
