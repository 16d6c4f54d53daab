#include "mainwindow/TMainForm1.h"

#include "dialogs/TAboutBox.h"
#include "dialogs/TSettings_Form.h"
#include "mainwindow/BankEditing.h"
#include "mainwindow/Countdown.h"
#include "mainwindow/CountdownFigures.h"
#include "mainwindow/LastQuizReview.h"
#include "mainwindow/LayoutScaler.h"
#include "mainwindow/MainWindowAccessibility.h"
#include "mainwindow/MainWindowKeyboard.h"
#include "mainwindow/QuestionBankLoading.h"
#include "mainwindow/QuestionPictureArea.h"
#include "mainwindow/QuestionReveal.h"
#include "mainwindow/ResultsServerLink.h"
#include "mainwindow/RoomRestrictions.h"
#include "mainwindow/RunningAction.h"
#include "mainwindow/ScoreDisplay.h"
#include "mainwindow/SettingsStore.h"
#include "quiz/QuizClock.h"
#include "quiz/QuizRandom.h"
#include "results/ResultsWindow.h"
#include "server/ResultsDatabaseSetting.h"
#include "services/BuildInfo.h"
#include "services/FullScreenFiller.h"
#include "services/TApplication.h"
#include "services/TextFileViewing.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsTable.h"
#include "sound/SoundCues.h"
#include "sound/TMediaPlayer.h"
#include "util/FileLocations.h"
#include "widgets/AnswerChoice.h"
#include "widgets/BlackText.h"
#include "widgets/MessageBoxes.h"
#include "widgets/NameValidator.h"
#include "widgets/QuestionDesign.h"
#include "widgets/RestrictedControl.h"
#include "widgets/TGauge.h"
#include "widgets/TMemo.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSessionManager>
#include <QTimer>

// Set by ProgramWindows (app/), for as long as it lives, and only by it.
TMainForm1* MainForm1 = nullptr;

namespace {

const QString& kProgramTitle = BuildInfo::productName;

// The design client area, under the menu bar, at 96 pixels per inch.
constexpr int kClientWidth = 550;
constexpr int kClientHeight = 418;

template <typename Widget> Widget* place(Widget* widget, const char* name, int left, int top, int width, int height)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

} // namespace

TMainForm1::TMainForm1(QWidget* parent)
    : QMainWindow(parent)
    , m_session(quizClock(), quizRandom())
{
    setObjectName(QStringLiteral("MainForm1"));
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client_Area"));
    QFont systemFont(QStringLiteral("System"));
    systemFont.setPixelSize(13);
    // Texts without a colour of their own take the desktop's window-text
    // colour.
    client->setFont(systemFont);
    setCentralWidget(client);

    createControls();
    createMenus();
    setTabOrder();

    Question_Timer = new QTimer(this);
    Question_Timer->setObjectName(QStringLiteral("Question_Timer"));
    Question_Timer->setInterval(1000);
    Question_Timer->setTimerType(Qt::PreciseTimer);
    m_components.append(Question_Timer);
    connectHandler(Question_Timer, &QTimer::timeout, this, &TMainForm1::Question_TimerTimer);

    connectHandler(Start_Quiz_Button, &QPushButton::clicked, this, &TMainForm1::Start_Quiz_ButtonClick);
    connectHandler(Next_Question_Button, &QPushButton::clicked, this, &TMainForm1::Next_Question_ButtonClick);
    connectHandler(Exit_Button, &QPushButton::clicked, this, &TMainForm1::Exit_ButtonClick);

    // The system asking before it shuts down is a close query too.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
        [this](QSessionManager&) { runGuarded([this] { FormCloseQuery(); }); });

    client->installEventFilter(this);
    m_pictureArea = new QuestionPictureArea(*this);
    new MainWindowKeyboard(this);
    m_accessibility = new MainWindowAccessibility(this);
    m_lastQuizReview = new LastQuizReview(this, m_settings, Review_Last_Quiz_Option);
    m_room = new RoomRestrictions(this, m_admin);
    // Full screen (F11, --fullscreen, the administrator's) fills the screen
    // in a kiosk session without a window manager too.
    new FullScreenFiller(this);
    m_countdownFigures = new CountdownFigures(Question_Timer_Gauge, m_settings);
    createViewMenu();
    m_bankEditing = new BankEditing(*this, *Edit_Question_Bank_Option);
    m_resultsServerLink = new ResultsServerLink(this);
    m_recorder = std::make_unique<QuizRecorder>(m_settings, m_resultsServerLink->outboxHandOver(m_settings));
    // The design layout is taken from the client area at the first show, so
    // the client area has its design size from the start.
    resize(kClientWidth, kClientHeight + MainMenu1->sizeHint().height());
    layout()->activate();
}

TMainForm1::~TMainForm1()
{
    if (MainForm1 == this)
        MainForm1 = nullptr;
}

void TMainForm1::createControls()
{
    QWidget* client = centralWidget();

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
    MediaPlayer1->setSettings(&m_settings);
    MediaPlayer1->hide();

    m_components = { Bevel1, Label1, Label3, Question_Timer_Gauge, GroupBox1, Scaling_ListBox, Question_Memo,
        Question_Num_Edit, Correct_So_Far_Num_Edit, Answer_RadioGroup, Next_Question_Button, RadioButton1, RadioButton2,
        RadioButton3, RadioButton4, RadioButton5, Exit_Button, Start_Quiz_Button, Question_List_Memo, Answer_List_Memo,
        Work_Memo, Name_Entry_Panel, Label2, Label4, Surname_Edit, First_Name_Edit, MediaPlayer1 };
}

void TMainForm1::createMenus()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    //: Menu of the main window's menu bar; its access key is unique in the bar
    FileMenu = MainMenu1->addMenu(tr("&File"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    //: Entry of the main window's File menu; its access key is unique in the menu
    Settings_Option = FileMenu->addAction(tr("&Settings"));
    Settings_Option->setObjectName(QStringLiteral("Settings_Option"));
    //: Entry of the main window's File menu; its access key is unique in the menu
    Results_Option = FileMenu->addAction(tr("Res&ults"));
    Results_Option->setObjectName(QStringLiteral("Results_Option"));
    N2 = FileMenu->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));
    //: Entry of the main window's File menu; its access key is unique in the menu
    ExitOption = FileMenu->addAction(tr("E&xit"));
    ExitOption->setObjectName(QStringLiteral("ExitOption"));

    //: Menu of the main window's menu bar; its access key is unique in the bar
    HelpMenu = MainMenu1->addMenu(tr("&Help"));
    HelpMenu->setObjectName(QStringLiteral("HelpMenu"));
    //: Entry of the main window's Help menu; its access key is unique in the menu
    View_Readme_file_Option = HelpMenu->addAction(tr("&View Readme file"));
    View_Readme_file_Option->setObjectName(QStringLiteral("View_Readme_file_Option"));
    //: Entry of the main window's Help menu; its access key is unique in the menu
    View_Shareware_Catalog_Option = HelpMenu->addAction(tr("View &Shareware Catalog"));
    View_Shareware_Catalog_Option->setObjectName(QStringLiteral("View_Shareware_Catalog_Option"));
    N1 = HelpMenu->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    //: Entry of the main window's Help menu; its access key is unique in the menu
    AboutOption = HelpMenu->addAction(tr("&About"));
    AboutOption->setObjectName(QStringLiteral("AboutOption"));

    m_components.append({ MainMenu1, FileMenu, Settings_Option, N2, ExitOption, HelpMenu, View_Readme_file_Option,
        View_Shareware_Catalog_Option, N1, AboutOption });

    connectHandler(Settings_Option, &QAction::triggered, this, &TMainForm1::Settings_OptionClick);
    connectHandler(Results_Option, &QAction::triggered, this, &TMainForm1::Results_OptionClick);
    connectHandler(ExitOption, &QAction::triggered, this, &TMainForm1::ExitOptionClick);
    connectHandler(View_Readme_file_Option, &QAction::triggered, this, &TMainForm1::View_Readme_file_OptionClick);
    connectHandler(
        View_Shareware_Catalog_Option, &QAction::triggered, this, &TMainForm1::View_Shareware_Catalog_OptionClick);
    connectHandler(AboutOption, &QAction::triggered, this, &TMainForm1::AboutOptionClick);

    // Not one of the window's design components: the layout snapshot keeps
    // its lines as they are.
    //: Entry of the main window's File menu; its access key is unique in the menu
    Review_Last_Quiz_Option = new QAction(tr("Review &Last Quiz"), FileMenu);
    Review_Last_Quiz_Option->setObjectName(QStringLiteral("Review_Last_Quiz_Option"));
    FileMenu->insertAction(N2, Review_Last_Quiz_Option);
    connectHandler(Review_Last_Quiz_Option, &QAction::triggered, this, &TMainForm1::Review_Last_Quiz_OptionClick);

    //: Entry of the main window's File menu; its access key is unique in the menu
    Edit_Question_Bank_Option = new QAction(tr("&Edit Question Bank\u2026"), FileMenu);
    Edit_Question_Bank_Option->setObjectName(QStringLiteral("Edit_Question_Bank_Option"));
    FileMenu->insertAction(N2, Edit_Question_Bank_Option);
    connectHandler(Edit_Question_Bank_Option, &QAction::triggered, this, &TMainForm1::Edit_Question_Bank_OptionClick);
}

void TMainForm1::createViewMenu()
{
    // Not one of the window's design components either.
    //: Menu of the main window's menu bar; its access key is unique in the bar
    ViewMenu = new QMenu(tr("&View"), MainMenu1);
    ViewMenu->setObjectName(QStringLiteral("ViewMenu"));
    MainMenu1->insertMenu(HelpMenu->menuAction(), ViewMenu);
    //: Entry of the main window's View menu; its access key is unique in the menu
    Full_Screen_Option = ViewMenu->addAction(tr("&Full Screen"));
    Full_Screen_Option->setObjectName(QStringLiteral("Full_Screen_Option"));
    Full_Screen_Option->setCheckable(true);
    Full_Screen_Option->setShortcut(QKeySequence(Qt::Key_F11));
    // F11 works wherever the focus is, with the menu bar hidden or not.
    Full_Screen_Option->setShortcutContext(Qt::WindowShortcut);
    addAction(Full_Screen_Option);
    //: Entry of the main window's View menu; its access key is unique in the menu
    Countdown_Seconds_Option = ViewMenu->addAction(tr("&Seconds Left"));
    Countdown_Seconds_Option->setObjectName(QStringLiteral("Countdown_Seconds_Option"));
    Countdown_Seconds_Option->setCheckable(true);
    connectHandler(Full_Screen_Option, &QAction::triggered, this, &TMainForm1::Full_Screen_OptionClick);
    connectHandler(Countdown_Seconds_Option, &QAction::triggered, this, &TMainForm1::Countdown_Seconds_OptionClick);
    connect(&m_settings, &QuizSettings::changed, this, [this, shown = false]() mutable {
        showViewState();
        if (m_settings.countdownSeconds() == shown)
            return;
        shown = m_settings.countdownSeconds();
        // The bar gets its whole width back, then gives up the figures'.
        Rescale_Layout(*this);
        m_countdownFigures->layOut();
    });
}

bool TMainForm1::fullScreenFixed() const
{
    return m_admin.startsFullScreen() && m_admin.isImmutable(AdminConfig::kWindowGroup, AdminConfig::kFullScreenKey);
}

void TMainForm1::showViewState()
{
    Full_Screen_Option->setChecked(isFullScreen());
    restrictMenuItem(Full_Screen_Option,
        fullScreenFixed() ? m_admin.immutableReason(AdminConfig::kWindowGroup, AdminConfig::kFullScreenKey)
                          : QString());
    Countdown_Seconds_Option->setChecked(m_settings.countdownSeconds());
    restrictMenuItem(
        Countdown_Seconds_Option, SettingsTable::lockReason(m_admin, QuizSettings::Field::CountdownSeconds));
}

void TMainForm1::setAdminConfig(AdminConfig admin)
{
    adoptAdminConfig(std::move(admin));
}

void TMainForm1::adoptAdminConfig(AdminConfig admin)
{
    m_admin = std::move(admin);
    m_adminKnown = true;
    m_resultsServerLink->connectTo(resultsDatabaseUrl(m_admin), resultsRoom(m_admin));
    m_recorder = std::make_unique<QuizRecorder>(m_settings, m_resultsServerLink->outboxHandOver(m_settings));
}

void TMainForm1::setTabOrder()
{
    const QWidget* order[]
        = { Question_Num_Edit, Correct_So_Far_Num_Edit, Next_Question_Button, RadioButton1, RadioButton2, RadioButton3,
              RadioButton4, RadioButton5, Exit_Button, Start_Quiz_Button, Surname_Edit, First_Name_Edit };
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
}

void TMainForm1::setDialogSources(std::function<TSettings_Form*()> settingsForm, std::function<TAboutBox*()> aboutBox)
{
    m_settingsFormSource = std::move(settingsForm);
    m_aboutBoxSource = std::move(aboutBox);
}

QWidget* TMainForm1::clientArea() const
{
    return centralWidget();
}

QSize TMainForm1::designWindowSize() const
{
    // The menu bar's share of the window is whatever it takes now.
    return size() - clientArea()->size() + QSize(kClientWidth, kClientHeight);
}

QRadioButton* TMainForm1::answerChoice(int k) const
{
    return findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(k));
}

bool TMainForm1::event(QEvent* event)
{
    // Activation counts once per run: returning from the program's own
    // dialogs or from another program does not raise it again.
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        runGuarded([this] { FormActivate(); });
    }
    // View > Full Screen follows the window, however its state changed.
    if (event->type() == QEvent::WindowStateChange && m_room != nullptr)
        showViewState();
    // The window itself is painted first, its controls after it in the same
    // pass; the signal waits until the whole pass is done.
    if (event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        QTimer::singleShot(0, this, &TMainForm1::firstPainted);
    }
    return QMainWindow::event(event);
}

void TMainForm1::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        runGuarded([this] { FormShow(); });
    QMainWindow::showEvent(event);
}

bool TMainForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        runGuarded([this] { FormResize(); });
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm1::closeEvent(QCloseEvent* event)
{
    // A running quiz is left only on a deliberate Yes, or not at all where
    // the administrator says so.
    bool leave = true;
    runGuarded([&] { leave = m_room->confirmClose(); });
    if (!leave) {
        event->ignore();
        return;
    }
    if (m_session.phase() != QuizSession::Phase::Waiting) {
        Stop_Countdown(*this);
        emit quizLeftUnfinished();
        // The answers file notes the quiz; the results log has no line for it.
        runGuarded([this] { m_recorder->recordLeft(m_session); });
    }
    // Every way of closing ends here. A save that fails is reported, and the
    // window closes all the same: nobody may be trapped in a program that
    // cannot write its settings.
    bool allowed = true;
    bool saved = false;
    // The bank editor's unsaved changes are asked about first; Cancel keeps
    // both windows open.
    runGuarded([&] { allowed = m_bankEditing->maySaveBeforeClosing(); });
    if (!allowed) {
        event->ignore();
        return;
    }
    runGuarded([&] {
        allowed = FormCloseQuery();
        saved = true;
    });
    if (!allowed) {
        event->ignore();
        return;
    }
    // The second save would only fail the same way and repeat the report.
    if (saved)
        runGuarded([this] { FormClose(); });
    // A reveal or a Next action still running finishes, in view, before the
    // program ends; the window closes with the program.
    if (RunningAction::anyRunning())
        event->ignore();
    else
        event->accept();
    quitWhenIdle();
}

void TMainForm1::FormShow()
{
    Take_Layout_Snapshot(*this);
    if (!m_adminKnown)
        adoptAdminConfig(AdminConfig::current());
    Load_Settings(this, designWindowSize(), m_settings, m_admin);
    m_room->apply();
    if (m_startFullScreen || m_admin.startsFullScreen())
        setWindowState(windowState() | Qt::WindowFullScreen);
    showViewState();

    setApplicationTitle(kProgramTitle);
    setWindowTitle(kProgramTitle);
    // A box not built yet gets its texts when it is.
    if (AboutBox)
        AboutBox->Set_Texts();

    //: %1 is the caption of the Start Quiz button
    const QString pressStart = tr("Please press the \"%1\" button to start.").arg(Start_Quiz_Button->text());
    Question_Memo->setLines({ QStringLiteral(" "), tr("Welcome to Trivolo v1.0 !"), QStringLiteral(" "), pressStart });
    Next_Question_Button->setEnabled(false);
    Reset_Answer_Choices(*this);
}

void TMainForm1::FormActivate()
{
    playCue(QuizCue::Roar);
}

void TMainForm1::FormResize()
{
    Rescale_Layout(*this);
    m_countdownFigures->layOut();
    m_pictureArea->relayout();
}

bool TMainForm1::FormCloseQuery()
{
    Save_Settings(this, m_settings, m_admin);
    return true;
}

void TMainForm1::FormClose()
{
    Save_Settings(this, m_settings, m_admin);
}

void TMainForm1::Start_Quiz_ButtonClick()
{
    RunningAction running;
    const QuizSession::NameCheck names = m_session.checkNames(Surname_Edit->text(), First_Name_Edit->text());
    if (!names.passed) {
        playCue(names.cue);
        Show_Error_Box(names.errorText);
        return;
    }
    // A quiz never runs on edits that are not saved.
    if (!m_bankEditing->maySaveBefore(FileLocations::current().dataFile(m_settings.questionBankFile())))
        return;
    m_session.begin(Surname_Edit->text(), First_Name_Edit->text(), m_settings.numberToAsk());

    std::optional<QuestionBank> bank = Load_Question_Bank(*this);
    if (!bank)
        return;
    const QuizSession::Introduction intro = m_session.open(std::move(*bank));

    playCue(intro.cue);
    Name_Entry_Panel->hide();
    Show_Score(*this, intro.score);
    Next_Question_Button->setText(intro.nextCaption);
    // Disabling the focused button would hand the focus on along the tab
    // order; the button that goes on takes it instead.
    const bool startHadFocus = Start_Quiz_Button->hasFocus();
    Start_Quiz_Button->setEnabled(false);
    Next_Question_Button->setEnabled(true);
    if (startHadFocus)
        Next_Question_Button->setFocus();
    Reset_Answer_Choices(*this);
    m_pictureArea->clear();
    Question_Memo->setLines(intro.lines);
    Question_Memo->scrollToTop();
    m_room->quizStateChanged();
}

void TMainForm1::Next_Question_ButtonClick()
{
    runNextStep(false);
}

void TMainForm1::runNextStep(bool timedOut)
{
    RunningAction running;
    Stop_Countdown(*this);
    const int checked = checkedChoice();
    const QuizSession::NextStep step = timedOut ? m_session.timeOut(checked) : m_session.next(checked);
    if (!step.nextCaption.isEmpty())
        Next_Question_Button->setText(step.nextCaption);

    if (step.scoring) {
        playCue(step.scoring->cue);
        Show_Score(*this, step.scoring->score);
    }
    if (step.quizOver) {
        // A log that cannot be written abandons the rest: the choices stay,
        // the name panel stays hidden, no verdict box.
        Start_Quiz_Button->setEnabled(true);
        Next_Question_Button->setEnabled(false);
        const QuizSession::Ending ending = m_session.end();
        m_room->quizStateChanged();
        m_pictureArea->clear();
        playCue(ending.cue);
        Question_Memo->setLines(ending.lines);
        // The log, the answers and the server's outbox, all before any box:
        // a program ended while the verdict is on show loses nothing.
        // The outbox's problem is the room teacher's (the server link's
        // status line), never the candidate's.
        const QuizRecorder::Outcome kept = m_recorder->record(m_session);
        if (kept.logFailure) {
            // The answers file's own failure, if any, first: the log's
            // abandons the rest.
            if (kept.answersFailure && !kept.answersFailedAsTheLog())
                runGuarded([&] { std::rethrow_exception(kept.answersFailure); });
            std::rethrow_exception(kept.logFailure);
        }
        Reset_Answer_Choices(*this);
        Name_Entry_Panel->show();
        Show_Information_Box(ending.boxText);
        m_lastQuizReview->quizEnded(m_session);
        // After the verdict: the answers file's failure is told on its own,
        // and the end of the quiz is as it always was.
        if (kept.answersFailure)
            std::rethrow_exception(kept.answersFailure);
    }
    if (!step.question)
        return;

    // Set up the next question. The button gets its focus back when it is
    // usable again, so Space goes on from question to question.
    const QuizSession::Question& question = *step.question;
    const bool nextHadFocus = Next_Question_Button->hasFocus();
    Next_Question_Button->setEnabled(false);
    Question_Timer_Gauge->setMaxValue(question.timeAllowed);
    Reset_Answer_Choices(*this);
    m_pictureArea->prepare(question.picture, question.pictureFolder, question.number, question.text);
    Question_Memo->clearLines();
    Question_Memo->addLine(QStringLiteral(" "));
    Show_Score(*this, question.score);
    Show_Question_Text(Question_Memo, m_settings, question.text);
    m_pictureArea->textRevealed();

    const int choiceCount = static_cast<int>(question.choices.size());
    for (int k = 1; k <= choiceCount; ++k) {
        // An answer is shown as written: "&" would otherwise mark an access key.
        QString caption = question.choices.at(k - 1);
        answerChoice(k)->setText(caption.replace(u'&', QStringLiteral("&&")));
    }
    Answer_RadioGroup->show();
    for (int k = 1; k <= choiceCount; ++k)
        answerChoice(k)->show();
    const int countdownSeconds = m_session.answersShown();

    Start_Countdown(*this, countdownSeconds);
    Next_Question_Button->setEnabled(true);
    if (nextHadFocus)
        Next_Question_Button->setFocus();
    Next_Question_Button->setText(question.nextCaption);
}

int TMainForm1::checkedChoice() const
{
    for (int k = 1; k <= kMaxAnswers; ++k) {
        if (answerChoice(k)->isChecked())
            return k;
    }
    return 0;
}

void TMainForm1::playCue(QuizCue cue)
{
    if (cue != QuizCue::None)
        Play_Sound(MediaPlayer1, cueFileName(cue));
}

void TMainForm1::Exit_ButtonClick()
{
    close();
}

void TMainForm1::Question_TimerTimer()
{
    // A tick that arrives while an earlier one still runs (a message box open
    // in it keeps delivering ticks) does nothing, so one time-out never moves
    // on more than one question. A stopped countdown takes no tick either.
    if (m_ticking || !Question_Timer->isActive())
        return;
    RunningAction running;
    {
        const QScopedValueRollback<bool> inTick(m_ticking, true);
        const QuizSession::Tick tick = m_session.tick();
        if (!tick.counting)
            return;
        Question_Timer_Gauge->setProgress(tick.secondsLeft);
        m_accessibility->countdownTicked(tick.announcement);
        playCue(tick.cue);
        Question_Timer_Gauge->setForeColor(countdownColor(tick.colour));
        if (tick.timeUp) {
            runNextStep(true);
            Question_Timer_Gauge->setForeColor(countdownColor(CountdownColour::Lime));
        }
    }
    // The tick's own work is done: a box that opens while the messages are
    // processed here (a cue that failed while playing) lets the countdown go
    // on behind it, as any other box does.
    QCoreApplication::processEvents();
}

void TMainForm1::Settings_OptionClick()
{
    if (!adminConfig().allows(AdminConfig::Action::Settings))
        return;
    if (TSettings_Form* form = m_settingsFormSource ? m_settingsFormSource() : nullptr)
        form->exec();
}

void TMainForm1::Results_OptionClick()
{
    if (!adminConfig().allows(AdminConfig::Action::Results))
        return;
    // The log named in the settings at this moment, where a quiz would
    // write it.
    Show_Results_Window(this, resultsLogPath(m_settings), resultsDatabaseUrl(m_admin));
}

void TMainForm1::ExitOptionClick()
{
    close();
}

void TMainForm1::View_Readme_file_OptionClick()
{
    View_Readme_File();
}

void TMainForm1::View_Shareware_Catalog_OptionClick()
{
    // The About box's product caption; a box not built yet would show the
    // build's.
    View_Catalog_File(AboutBox ? AboutBox->productName() : BuildInfo::productName);
}

void TMainForm1::Review_Last_Quiz_OptionClick()
{
    m_lastQuizReview->show();
}

void TMainForm1::Full_Screen_OptionClick()
{
    // Back from full screen the window takes the place and size it had;
    // where the administrator fixed full screen, it stays.
    if (fullScreenFixed())
        return;
    setWindowState(windowState() ^ Qt::WindowFullScreen);
    showViewState();
}

void TMainForm1::Countdown_Seconds_OptionClick()
{
    m_settings.setCountdownSeconds(Countdown_Seconds_Option->isChecked());
    showViewState();
}

void TMainForm1::Edit_Question_Bank_OptionClick()
{
    m_bankEditing->open(QString(), true);
}

void TMainForm1::AboutOptionClick()
{
    if (TAboutBox* box = m_aboutBoxSource ? m_aboutBoxSource() : nullptr)
        box->exec();
}

void Reset_Answer_Choices(TMainForm1& window)
{
    for (int k = 1; k <= kMaxAnswers; ++k) {
        QRadioButton* choice = window.answerChoice(k);
        choice->hide();
        // One checked choice of an exclusive set cannot be unchecked directly.
        choice->setAutoExclusive(false);
        choice->setChecked(false);
        choice->setAutoExclusive(true);
        setBlackText(choice);
    }
    window.Answer_RadioGroup->hide();
}

void Load_Settings()
{
    Load_Settings(MainForm1, MainForm1->designWindowSize(), MainForm1->settings(), MainForm1->adminConfig());
}

void Save_Settings()
{
    Save_Settings(MainForm1, MainForm1->settings(), MainForm1->adminConfig());
}

void Reset_Answer_Choices()
{
    Reset_Answer_Choices(*MainForm1);
}

void Show_Question_Text(const QString& text)
{
    Show_Question_Text(MainForm1->Question_Memo, MainForm1->settings(), text);
}

void Take_Layout_Snapshot()
{
    Take_Layout_Snapshot(*MainForm1);
}

void Rescale_Layout()
{
    Rescale_Layout(*MainForm1);
}
