#include "dialogs/TAboutBox.h"
#include "dialogs/TSettings_Form.h"
#include "editor/BankEditorWindow.h"
#include "editor/QuestionTrialWindow.h"
#include "mainwindow/BankEditing.h"
#include "mainwindow/LastQuizReview.h"
#include "mainwindow/MainWindowAccessibility.h"
#include "mainwindow/PictureWindow.h"
#include "mainwindow/TMainForm1.h"
#include "results/ResultsWindow.h"
#include "results/ReviewWindow.h"
#include "services/Announcer.h"
#include "support/MarkingTranslator.h"
#include "support/QuizWindowFixture.h"
#include "widgets/TMemo.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

// Failures show texts as text.
inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    for (const QString& text : texts)
        *os << "\n  " << text.toStdString();
}

namespace {

// A text on show and where it is: "control: what".
struct Shown {
    QString where;
    QString text;
};

// What the test leaves out as data, told by the control (where begins with
// its name and a space) and the text.
using IsData = std::function<bool(const QString& where, const QString& text)>;

QString nameOf(const QObject* object)
{
    if (!object->objectName().isEmpty())
        return object->objectName();
    const QObject* parent = object->parent();
    return QString::fromLatin1(object->metaObject()->className()) + " in "
        + (parent ? nameOf(parent) : QStringLiteral("nothing"));
}

void addText(std::vector<Shown>& texts, const QString& where, const QString& text)
{
    if (!text.isEmpty())
        texts.push_back({ where, text });
}

void addAction(std::vector<Shown>& texts, const QAction* action, const QString& where)
{
    if (action->isSeparator())
        return;
    const QString name
        = action->objectName().isEmpty() ? where + " action \"" + action->text() + '"' : action->objectName();
    addText(texts, name + " text", action->text());
    addText(texts, name + " tooltip", action->toolTip());
    addText(texts, name + " status tip", action->statusTip());
    if (action->menu() != nullptr) {
        for (const QAction* item : action->menu()->actions())
            addAction(texts, item, nameOf(action->menu()));
    }
}

// Everything window says, as a user sees it or hears it from a screen
// reader: its title, each control's caption or title, tooltip, accessible
// name and description, placeholder, the tabs' titles, the actions of its
// menus, toolbars and controls, the header labels of its tables, the items
// of its lists and drop-down lists.
std::vector<Shown> textsOf(QWidget* window)
{
    std::vector<Shown> texts;
    addText(texts, nameOf(window) + " title", window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        // What is hidden is not seen (the menus are read through their
        // actions).
        if (!widget->isVisibleTo(window) && widget != window)
            continue;
        const QString name = nameOf(widget);
        if (auto* label = qobject_cast<QLabel*>(widget))
            addText(texts, name + " caption", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            addText(texts, name + " caption", button->text());
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            addText(texts, name + " title", group->title());
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            addText(texts, name + " placeholder", edit->placeholderText());
        if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                addText(texts, name + " tab " + QString::number(i), tabs->tabText(i));
                addText(texts, name + " tab tooltip " + QString::number(i), tabs->tabToolTip(i));
            }
        }
        if (auto* box = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < box->count(); ++i)
                addText(texts, name + " item", box->itemText(i));
        }
        if (auto* list = qobject_cast<QListWidget*>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                addText(texts, name + " item", list->item(i)->text());
        }
        if (auto* view = qobject_cast<QTableView*>(widget); view && view->model()) {
            const QAbstractItemModel* model = view->model();
            for (int column = 0; column < model->columnCount(); ++column) {
                const QString header = model->headerData(column, Qt::Horizontal).toString();
                addText(texts, name + " header", header);
                addText(texts, name + " header tooltip",
                    model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString());
                // Each cell as it is shown, told by its tooltip and read out.
                const QString cell = name + " column " + QString::number(column);
                for (int row = 0; row < model->rowCount(); ++row) {
                    const QModelIndex index = model->index(row, column);
                    addText(texts, cell, index.data().toString());
                    addText(texts, cell + " tooltip", index.data(Qt::ToolTipRole).toString());
                    addText(texts, cell + " read out", index.data(Qt::AccessibleTextRole).toString());
                }
            }
        }
        addText(texts, name + " tooltip", widget->toolTip());
        addText(texts, name + " accessible name", widget->accessibleName());
        addText(texts, name + " accessible description", widget->accessibleDescription());
        // What a screen reader is told, also where the control's
        // accessibility makes it up.
        if (QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget)) {
            addText(texts, name + " read name", access->text(QAccessible::Name));
            addText(texts, name + " read description", access->text(QAccessible::Description));
        }
        for (const QAction* action : widget->actions())
            addAction(texts, action, name);
    }
    return texts;
}

// Numbers, dates, times (in the locale's forms), percentages, the dash of
// a figure there is none of: the same in every language.
bool isFigure(const QString& text)
{
    static const QRegularExpression figures(
        QStringLiteral("^[\\d\\s.,:;%/()+×x–-]*( [AP]M)?$"), QRegularExpression::CaseInsensitiveOption);
    return figures.match(text).hasMatch();
}

// The texts that come through unmarked, each as "where: text". A text of several lines is marked on each: every line
// comes from a translated text of its own.
QStringList unmarked(const std::vector<Shown>& texts, const IsData& isData = {})
{
    const QString mark = QString::fromLatin1(MarkingTranslator::kMark);
    QStringList wrong;
    for (const Shown& shown : texts) {
        if (isFigure(shown.text) || (isData && isData(shown.where, shown.text)))
            continue;
        for (const QString& line : shown.text.split(u'\n', Qt::SkipEmptyParts)) {
            if (!line.startsWith(mark) && !isFigure(line) && !(isData && isData(shown.where, line))) {
                wrong.append(shown.where + ": " + shown.text);
                break;
            }
        }
    }
    return wrong;
}

// The same, and the objects of window named after a translated text: the
// names are the program's, the same in every language.
QStringList unmarkedIn(QWidget* window, const IsData& isData = {})
{
    QStringList wrong = unmarked(textsOf(window), isData);
    for (const QObject* object : window->findChildren<QObject*>()) {
        if (object->objectName().contains(QLatin1String(MarkingTranslator::kMark)))
            wrong.append("object name: " + object->objectName());
    }
    return wrong;
}

class RecordingAnnouncer : public Announcer {
public:
    explicit RecordingAnnouncer(QStringList* log)
        : m_log(log)
    {
    }
    void announce(QObject*, const QString& text) override { m_log->append(text); }

private:
    QStringList* m_log;
};

class TranslatedWindowsTest : public QuizWindowFixture {
protected:
    void SetUp() override
    {
        QCoreApplication::installTranslator(&m_translator);
        QuizWindowFixture::SetUp();
    }
    void TearDown() override
    {
        BankEditorWindow::setUnsavedQuestionForTesting({});
        QuizWindowFixture::TearDown();
        QCoreApplication::removeTranslator(&m_translator);
    }

    // A quiz of three questions: one right, one wrong, one passed.
    void playAQuiz()
    {
        writeBank("Q::Capital of France?\nA::Paris::Rome\nQ::Capital of Spain?\nA::Madrid::Lisbon\n"
                  "Q::Capital of Italy?\nA::Rome::Milan\n");
        settings->setNumberToAsk(3);
        scriptDraws({ 0, 0, 0, 0, 0, 0 });
        startQuiz();
        next();
        choose(shownChoices().value(0));
        next();
        choose(shownChoices().value(1));
        next();
        next();
    }

    // The banks' words and the candidate's names, shown as they are in
    // every language.
    static bool isQuizData(const QString& text)
    {
        static const QStringList data { "Capital of France?", "Capital of Spain?", "Capital of Italy?", "Paris", "Rome",
            "Madrid", "Lisbon", "Milan", "Smith", "Anna", "Smith, Anna", "Anna Smith" };
        return data.contains(text);
    }

private:
    MarkingTranslator m_translator;
};

TEST_F(TranslatedWindowsTest, TheSettingsDialogAndTheAboutBox)
{
    settingsForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settingsForm));
    // The folder and the settings file are named on a line of their own
    // under their captions, in full or shortened in the middle.
    const QString folderPath = folder->path();
    const auto isFolderPath = [folderPath](const QString& text) {
        return text.startsWith(folderPath) || (text.startsWith(folderPath.left(8)) && text.contains(u'…'));
    };
    EXPECT_EQ(unmarkedIn(settingsForm,
                  [&](const QString& where, const QString& text) {
                      return (where.startsWith("Files_Folder_Label ") || where.startsWith("Settings_File_Label "))
                          && isFolderPath(text);
                  }),
        QStringList());

    aboutBox->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(aboutBox));
    // The product's name, the addresses to write to and to visit.
    EXPECT_EQ(unmarkedIn(aboutBox,
                  [](const QString& where, const QString& text) {
                      return (where.startsWith("ProductName ") && text == "Trivolo v1.0")
                          || (where.startsWith("Email_Button ") && text == "trivolo@example.org")
                          || (where.startsWith("WEB_Button ") && text == "trivolo.example.org");
                  }),
        QStringList());
}

TEST_F(TranslatedWindowsTest, TheMainWindowDuringAQuestionAndAtTheVerdictAndItsMessageBoxes)
{
    // A message box the program shows: its title and its text.
    controls().Start_Quiz_Button->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(unmarked({ { "box title", boxes[0].title }, { "box text", boxes[0].text } }), QStringList());
    boxes.clear();

    // What the screen reader is told of the countdown.
    QStringList announced;
    mainForm->findChild<MainWindowAccessibility*>()->setAnnouncer(std::make_unique<RecordingAnnouncer>(&announced));
    writeBank("T::12\nQ::Capital of France?\nA::Paris::Rome\n");
    settings->setNumberToAsk(1);
    controls().Question_Timer->setInterval(3600 * 1000);
    startQuiz();
    next();
    ASSERT_EQ(questionShown(), "Capital of France?");
    for (int i = 0; i < 7; ++i)
        mainForm->Question_TimerTimer();
    std::vector<Shown> announcements;
    for (const QString& text : announced)
        addText(announcements, QStringLiteral("announced"), text);
    EXPECT_GE(announcements.size(), 2u);
    EXPECT_EQ(
        unmarked(announcements, [](const QString&, const QString& text) { return isQuizData(text); }), QStringList());
    // The choices show the bank's answers, the title the product's name.
    const auto duringAQuestion = [](const QString& where, const QString& text) {
        return isQuizData(text) || (where.startsWith("MainForm1 ") && text == "Trivolo v1.0");
    };
    EXPECT_EQ(unmarkedIn(mainForm, duringAQuestion), QStringList());

    choose("Paris");
    next();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(unmarkedIn(mainForm, duringAQuestion), QStringList());
    std::vector<Shown> verdict { { "verdict box title", boxes[0].title }, { "verdict box text", boxes[0].text } };
    for (const QString& line : controls().Question_Memo->lines())
        addText(verdict, QStringLiteral("verdict line"), line.trimmed());
    EXPECT_EQ(unmarked(verdict, [](const QString&, const QString& text) { return isQuizData(text); }), QStringList());
}

TEST_F(TranslatedWindowsTest, TheResultsWindowWithItsTwoPagesAndTheReviewOfTheLastQuiz)
{
    QFile log(QStringLiteral(TRIVOLO_TEST_DATA "/results/every-form.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    writeFile(QStringLiteral("trivolo.log"), log.readAll());
    playAQuiz();
    ASSERT_FALSE(boxes.empty());

    controls().Review_Last_Quiz_Option->trigger();
    ReviewWindow* review = mainForm->findChild<LastQuizReview*>()->window();
    ASSERT_NE(review, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(review));
    ASSERT_EQ(review->table()->rowCount(), 3);
    // The cells hold the bank's questions and answers; where no answer was
    // given, the program's words.
    EXPECT_EQ(unmarkedIn(review, [](const QString&, const QString& text) { return isQuizData(text); }), QStringList());
    review->close();

    controls().Results_Option->trigger();
    auto* results = mainForm->findChild<ResultsWindow*>("ResultsWindow");
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(results));
    QElapsedTimer waited;
    waited.start();
    while (results->isReading() && waited.elapsed() < 10000)
        QTest::qWait(5);
    ASSERT_FALSE(results->isReading());
    auto* pages = results->findChild<QTabWidget*>("Results_Pages");
    ASSERT_NE(pages, nullptr);
    // A4 is the paper's name everywhere; the table of results holds the
    // candidates' names in its first two columns, the questions page names
    // the banks by their files and shows their questions and answers.
    const auto resultsData = [](const QString& where, const QString& text) {
        return (where.startsWith("Results_Paper_Box ") && text == "A4") || where == "Results_Table column 0"
            || where == "Results_Table column 1"
            || (where.startsWith("Questions_Bank_Box ") && text.startsWith("quizqst.txt")) || isQuizData(text);
    };
    for (int page = 0; page < pages->count(); ++page) {
        SCOPED_TRACE(page);
        pages->setCurrentIndex(page);
        QTRY_VERIFY(!results->findChild<QLabel*>(page == 0 ? "Results_Count_Label" : "Questions_Summary_Label")
                         ->text()
                         .isEmpty());
        EXPECT_EQ(unmarkedIn(results, resultsData), QStringList());
    }
}

TEST_F(TranslatedWindowsTest, TheBankEditorWithABankAndAProblem)
{
    // The second question has no wrong answer: a problem to list.
    writeBank("Q::Capital of France?\nA::Paris::Rome\nQ::Capital of Spain?\nA::Madrid\n");
    controls().Edit_Question_Bank_Option->trigger();
    BankEditorWindow* editor = mainForm->bankEditing()->editor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    editor->selectQuestion(0);
    editor->checkNow();
    ASSERT_GT(editor->problemList()->count(), 0);
    // The form and the table show the bank's questions and answers; the
    // table's problem column shows a sign; the problem is its tooltip
    // and what a screen reader reads.
    const auto bankData = [](const QString& where, const QString& text) {
        return isQuizData(text) || (where == "Question_Table column 6" && text == "\u26a0");
    };
    EXPECT_EQ(unmarkedIn(editor, bankData), QStringList());

    // The question tried as the quiz asks it, once revealed.
    editor->tryAction->trigger();
    QuestionTrialWindow* trial = editor->trialWindow();
    ASSERT_NE(trial, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return trial->isRevealed(); }, 10000));
    EXPECT_EQ(unmarkedIn(trial, bankData), QStringList());
    trial->close();
}

TEST_F(TranslatedWindowsTest, ThePictureWindow)
{
    PictureWindow window;
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    window.showPicture(image, QStringLiteral("banner.png"), QStringLiteral("A dark blue banner"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The alternative text is the bank's.
    EXPECT_EQ(unmarkedIn(&window,
                  [](const QString& where, const QString& text) {
                      return where.startsWith("Picture_Label ") && text == "A dark blue banner";
                  }),
        QStringList());
}

} // namespace
