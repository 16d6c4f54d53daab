#include "mainwindow/MainWindowControls.h"

#include "quiz/QuizRules.h"
#include "sound/TMediaPlayer.h"
#include "widgets/AnswerChoice.h"
#include "widgets/NameValidator.h"
#include "widgets/QuestionDesign.h"
#include "widgets/TGauge.h"
#include "widgets/TMemo.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

template <typename Widget> Widget* place(Widget* widget, const char* name, int left, int top, int width, int height)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

template <typename Item> Item* named(Item* item, const char* name)
{
    item->setObjectName(QLatin1String(name));
    return item;
}

} // namespace

MainWindowControls MainWindowControls::create(QMainWindow& window)
{
    MainWindowControls controls;
    controls.clientArea = named(new QWidget(&window), "Client_Area");
    QFont systemFont(QStringLiteral("System"));
    systemFont.setPixelSize(13);
    // Texts without a colour of their own take the desktop's window-text
    // colour.
    controls.clientArea->setFont(systemFont);
    window.setCentralWidget(controls.clientArea);

    controls.createControls();
    controls.createMenus(window);
    controls.setTabOrder();

    controls.Question_Timer = named(new QTimer(&window), "Question_Timer");
    controls.Question_Timer->setInterval(1000);
    controls.Question_Timer->setTimerType(Qt::PreciseTimer);
    controls.components.append(controls.Question_Timer);
    return controls;
}

void MainWindowControls::createControls()
{
    QWidget* client = clientArea;

    Bevel1 = place(new QFrame(client), "Bevel1", 8, 4, 537, 33);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    //: Label of a fixed-size box of the main window (66 pixels wide) showing the question's number; keep it short
    Label1 = place(new QLabel(tr("Question :"), client), "Label1", 16, 12, 66, 16);
    //: Label of a fixed-size box of the main window (91 pixels wide) showing the score; keep it short
    Label3 = place(new QLabel(tr("Score So Far :"), client), "Label3", 360, 12, 91, 16);

    Question_Timer_Gauge = place(new TGauge(client), "Question_Timer_Gauge", 8, 348, 537, 29);
    Question_Timer_Gauge->setForeColor(QColor(0, 255, 0));
    Question_Timer_Gauge->setMaxValue(5);
    Question_Timer_Gauge->setProgress(5);
    Question_Timer_Gauge->hide();

    //: Title of the frame around the question's text
    GroupBox1 = place(new QGroupBox(tr("Question : "), client), "GroupBox1", 8, 40, 537, 161);

    Scaling_ListBox = place(new QListWidget(client), "Scaling_ListBox", 64, 4, 25, 29);
    Scaling_ListBox->hide();

    Question_Memo = place(new TMemo(client), "Question_Memo", 16, 56, QuestionDesign::questionArea.width(),
        QuestionDesign::questionArea.height());
    Question_Memo->setFont(QuestionDesign::questionFont());
    Question_Memo->setReadOnly(true);
    Question_Memo->setCentered(true);
    Question_Memo->setWordWrap(true);
    Question_Memo->setEnabled(false);
    {
        // Disabled so it never takes the focus, yet shown in black on white
        // whatever the desktop's colours.
        QPalette palette = Question_Memo->palette();
        for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
            palette.setColor(group, QPalette::Text, Qt::black);
            palette.setColor(group, QPalette::Base, Qt::white);
        }
        Question_Memo->setPalette(palette);
    }

    Question_Num_Edit = place(new QLineEdit(client), "Question_Num_Edit", 88, 8, 73, 21);
    Question_Num_Edit->setReadOnly(true);
    Correct_So_Far_Num_Edit = place(new QLineEdit(client), "Correct_So_Far_Num_Edit", 464, 8, 73, 21);
    Correct_So_Far_Num_Edit->setReadOnly(true);

    //: Title of the frame around the answer choices
    Answer_RadioGroup
        = place(new QGroupBox(tr("Select Your Answer : "), client), "Answer_RadioGroup", 8, 208, 537, 137);

    //: Caption of a fixed-size button of the main window (233 pixels wide); keep it short
    Next_Question_Button
        = place(new QPushButton(tr("Go To Next Question"), client), "Next_Question_Button", 160, 380, 233, 33);

    QRadioButton** choices[] = { &RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4, &RadioButton5 };
    for (int k = 1; k <= kMaxAnswers; ++k) {
        const QByteArray name = "RadioButton" + QByteArray::number(k);
        auto* choice = place(new AnswerChoice(k, QString::fromLatin1(name), client), name.constData(), 24,
            228 + (k - 1) * 24, QuestionDesign::answerRow.width(), QuestionDesign::answerRow.height());
        choice->setFont(QuestionDesign::answerFont());
        *choices[k - 1] = choice;
    }

    //: Caption of a fixed-size button of the main window (89 pixels wide) that ends the program; keep it short
    Exit_Button = place(new QPushButton(tr("Exit"), client), "Exit_Button", 440, 380, 89, 33);
    //: Caption of a fixed-size button of the main window (89 pixels wide); keep it short
    Start_Quiz_Button = place(new QPushButton(tr("Start Quiz"), client), "Start_Quiz_Button", 24, 380, 89, 33);

    auto hiddenList = [client](const char* name, int left, int top, int width, int height) {
        auto* memo = place(new TMemo(client), name, left, top, width, height);
        memo->setWordWrap(false);
        // Hidden before its first line, so its document is never filled
        // and laid out only to be cleared at the next line.
        memo->hide();
        memo->addLine(QLatin1String(name));
        return memo;
    };
    Question_List_Memo = hiddenList("Question_List_Memo", 256, 56, 145, 133);
    Answer_List_Memo = hiddenList("Answer_List_Memo", 400, 56, 137, 133);
    Work_Memo = hiddenList("Work_Memo", 152, 56, 97, 133);

    Name_Entry_Panel = place(new QFrame(client), "Name_Entry_Panel", 8, 208, 537, 137);
    Name_Entry_Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    //: Label of a fixed-size box of the main window (66 pixels wide) beside the candidate's surname; keep it short
    Label2 = place(new QLabel(tr("Surname :"), Name_Entry_Panel), "Label2", 72, 44, 66, 16);
    //: Label of a fixed-size box of the main window (79 pixels wide) beside the candidate's first name; keep it short
    Label4 = place(new QLabel(tr("First Name :"), Name_Entry_Panel), "Label4", 72, 76, 79, 16);
    Surname_Edit = place(new QLineEdit(Name_Entry_Panel), "Surname_Edit", 224, 40, 201, 24);
    First_Name_Edit = place(new QLineEdit(Name_Entry_Panel), "First_Name_Edit", 224, 76, 201, 24);
    Surname_Edit->setValidator(new NameValidator(Surname_Edit));
    First_Name_Edit->setValidator(new NameValidator(First_Name_Edit));
    MediaPlayer1 = place(new TMediaPlayer(Name_Entry_Panel), "MediaPlayer1", 192, 0, 253, 30);
    MediaPlayer1->hide();

    components = { Bevel1, Label1, Label3, Question_Timer_Gauge, GroupBox1, Scaling_ListBox, Question_Memo,
        Question_Num_Edit, Correct_So_Far_Num_Edit, Answer_RadioGroup, Next_Question_Button, RadioButton1, RadioButton2,
        RadioButton3, RadioButton4, RadioButton5, Exit_Button, Start_Quiz_Button, Question_List_Memo, Answer_List_Memo,
        Work_Memo, Name_Entry_Panel, Label2, Label4, Surname_Edit, First_Name_Edit, MediaPlayer1 };
}

void MainWindowControls::createMenus(QMainWindow& window)
{
    MainMenu1 = named(window.menuBar(), "MainMenu1");

    //: Menu of the main window's menu bar; its access key is unique in the bar
    FileMenu = named(MainMenu1->addMenu(tr("&File")), "FileMenu");
    //: Entry of the main window's File menu; its access key is unique in the menu
    Settings_Option = named(FileMenu->addAction(tr("&Settings")), "Settings_Option");
    //: Entry of the main window's File menu; its access key is unique in the menu
    Results_Option = named(FileMenu->addAction(tr("Res&ults")), "Results_Option");
    N2 = named(FileMenu->addSeparator(), "N2");
    //: Entry of the main window's File menu; its access key is unique in the menu
    ExitOption = named(FileMenu->addAction(tr("E&xit")), "ExitOption");

    //: Menu of the main window's menu bar; its access key is unique in the bar
    HelpMenu = named(MainMenu1->addMenu(tr("&Help")), "HelpMenu");
    //: Entry of the main window's Help menu; its access key is unique in the menu
    View_Readme_file_Option = named(HelpMenu->addAction(tr("&View Readme file")), "View_Readme_file_Option");
    //: Entry of the main window's Help menu; its access key is unique in the menu
    View_Shareware_Catalog_Option
        = named(HelpMenu->addAction(tr("View &Shareware Catalog")), "View_Shareware_Catalog_Option");
    N1 = named(HelpMenu->addSeparator(), "N1");
    //: Entry of the main window's Help menu; its access key is unique in the menu
    AboutOption = named(HelpMenu->addAction(tr("&About")), "AboutOption");

    components.append({ MainMenu1, FileMenu, Settings_Option, N2, ExitOption, HelpMenu, View_Readme_file_Option,
        View_Shareware_Catalog_Option, N1, AboutOption });

    // Not one of the window's design components: the layout snapshot keeps
    // its lines as they are.
    //: Entry of the main window's File menu; its access key is unique in the menu
    Review_Last_Quiz_Option = named(new QAction(tr("Review &Last Quiz"), FileMenu), "Review_Last_Quiz_Option");
    FileMenu->insertAction(N2, Review_Last_Quiz_Option);

    //: Entry of the main window's File menu; its access key is unique in the menu
    Edit_Question_Bank_Option
        = named(new QAction(tr("&Edit Question Bank\u2026"), FileMenu), "Edit_Question_Bank_Option");
    FileMenu->insertAction(N2, Edit_Question_Bank_Option);

    // The View menu is not one of the window's design components either.
    //: Menu of the main window's menu bar; its access key is unique in the bar
    ViewMenu = named(new QMenu(tr("&View"), MainMenu1), "ViewMenu");
    MainMenu1->insertMenu(HelpMenu->menuAction(), ViewMenu);
    //: Entry of the main window's View menu; its access key is unique in the menu
    Full_Screen_Option = named(ViewMenu->addAction(tr("&Full Screen")), "Full_Screen_Option");
    Full_Screen_Option->setCheckable(true);
    Full_Screen_Option->setShortcut(QKeySequence(Qt::Key_F11));
    // F11 works wherever the focus is, with the menu bar hidden or not.
    Full_Screen_Option->setShortcutContext(Qt::WindowShortcut);
    window.addAction(Full_Screen_Option);
    //: Entry of the main window's View menu; its access key is unique in the menu
    Countdown_Seconds_Option = named(ViewMenu->addAction(tr("&Seconds Left")), "Countdown_Seconds_Option");
    Countdown_Seconds_Option->setCheckable(true);
}

void MainWindowControls::setTabOrder() const
{
    const QWidget* order[]
        = { Question_Num_Edit, Correct_So_Far_Num_Edit, Next_Question_Button, RadioButton1, RadioButton2, RadioButton3,
              RadioButton4, RadioButton5, Exit_Button, Start_Quiz_Button, Surname_Edit, First_Name_Edit };
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
}

QRadioButton* MainWindowControls::answerChoice(int k) const
{
    QRadioButton* const choices[] = { RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5 };
    return k >= 1 && k <= kMaxAnswers ? choices[k - 1] : nullptr;
}
