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
#include "mainwindow/ScoreDisplay.h"
#include "mainwindow/SettingsStore.h"
#include "program/RunningAction.h"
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
#include "widgets/BlackText.h"
#include "widgets/MessageBoxes.h"
#include "widgets/RestrictedControl.h"
#include "widgets/TGauge.h"
#include "widgets/TMemo.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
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

} // namespace

TMainForm1::TMainForm1(QWidget* parent)
    : QMainWindow(parent)
    , m_session(quizClock(), quizRandom())
{
    setObjectName(QStringLiteral("MainForm1"));
    m_controls = MainWindowControls::create(*this);
    const MainWindowControls& c = m_controls;
    c.MediaPlayer1->setSettings(&m_settings);
    connectHandlers();

    // The system asking before it shuts down is a close query too.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
        [this](QSessionManager&) { runGuarded([this] { FormCloseQuery(); }); });

    c.clientArea->installEventFilter(this);
    m_pictureArea = new QuestionPictureArea(this, c);
    new MainWindowKeyboard(this, c, m_session, *m_pictureArea);
    m_accessibility = new MainWindowAccessibility(this, c);
    m_lastQuizReview = new LastQuizReview(this, c, m_settings);
    m_room = new RoomRestrictions(this, c, m_session, m_admin);
    // Full screen (F11, --fullscreen, the administrator's) fills the screen
    // in a kiosk session without a window manager too.
    new FullScreenFiller(this);
    m_countdownFigures = new CountdownFigures(c.Question_Timer_Gauge, m_settings);
    followSettings();
    m_bankEditing = new BankEditing(this, m_settings, *c.Edit_Question_Bank_Option);
    m_resultsServerLink = new ResultsServerLink(this);
    m_recorder = std::make_unique<QuizRecorder>(m_settings, m_resultsServerLink->outboxHandOver(m_settings));
    // The design layout is taken from the client area at the first show, so
    // the client area has its design size from the start.
    resize(kClientWidth, kClientHeight + c.MainMenu1->sizeHint().height());
    layout()->activate();
}

TMainForm1::~TMainForm1()
{
    if (MainForm1 == this)
        MainForm1 = nullptr;
}

void TMainForm1::connectHandlers()
{
    const MainWindowControls& c = m_controls;
    connectHandler(c.Question_Timer, &QTimer::timeout, this, &TMainForm1::Question_TimerTimer);

    connectHandler(c.Start_Quiz_Button, &QPushButton::clicked, this, &TMainForm1::Start_Quiz_ButtonClick);
    connectHandler(c.Next_Question_Button, &QPushButton::clicked, this, &TMainForm1::Next_Question_ButtonClick);
    connectHandler(c.Exit_Button, &QPushButton::clicked, this, &TMainForm1::Exit_ButtonClick);

    connectHandler(c.Settings_Option, &QAction::triggered, this, &TMainForm1::Settings_OptionClick);
    connectHandler(c.Results_Option, &QAction::triggered, this, &TMainForm1::Results_OptionClick);
    connectHandler(c.ExitOption, &QAction::triggered, this, &TMainForm1::ExitOptionClick);
    connectHandler(c.View_Readme_file_Option, &QAction::triggered, this, &TMainForm1::View_Readme_file_OptionClick);
    connectHandler(
        c.View_Shareware_Catalog_Option, &QAction::triggered, this, &TMainForm1::View_Shareware_Catalog_OptionClick);
    connectHandler(c.AboutOption, &QAction::triggered, this, &TMainForm1::AboutOptionClick);
    connectHandler(c.Review_Last_Quiz_Option, &QAction::triggered, this, &TMainForm1::Review_Last_Quiz_OptionClick);
    connectHandler(c.Edit_Question_Bank_Option, &QAction::triggered, this, &TMainForm1::Edit_Question_Bank_OptionClick);
    connectHandler(c.Full_Screen_Option, &QAction::triggered, this, &TMainForm1::Full_Screen_OptionClick);
    connectHandler(c.Countdown_Seconds_Option, &QAction::triggered, this, &TMainForm1::Countdown_Seconds_OptionClick);
}

void TMainForm1::followSettings()
{
    // After the seconds-left figures, which follow the setting first.
    connect(&m_settings, &QuizSettings::changed, this, [this, shown = false]() mutable {
        showViewState();
        if (m_settings.countdownSeconds() == shown)
            return;
        shown = m_settings.countdownSeconds();
        // The bar gets its whole width back, then gives up the figures'.
        Rescale_Layout(m_controls);
        m_countdownFigures->layOut();
    });
}

bool TMainForm1::fullScreenFixed() const
{
    return m_admin.startsFullScreen() && m_admin.isImmutable(AdminConfig::kWindowGroup, AdminConfig::kFullScreenKey);
}

void TMainForm1::showViewState()
{
    m_controls.Full_Screen_Option->setChecked(isFullScreen());
    restrictMenuItem(m_controls.Full_Screen_Option,
        fullScreenFixed() ? m_admin.immutableReason(AdminConfig::kWindowGroup, AdminConfig::kFullScreenKey)
                          : QString());
    m_controls.Countdown_Seconds_Option->setChecked(m_settings.countdownSeconds());
    restrictMenuItem(
        m_controls.Countdown_Seconds_Option, SettingsTable::lockReason(m_admin, QuizSettings::Field::CountdownSeconds));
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

void TMainForm1::setDialogSources(std::function<TSettings_Form*()> settingsForm, std::function<TAboutBox*()> aboutBox)
{
    m_settingsFormSource = std::move(settingsForm);
    m_aboutBoxSource = std::move(aboutBox);
}

QSize TMainForm1::designWindowSize() const
{
    // The menu bar's share of the window is whatever it takes now.
    return size() - m_controls.clientArea->size() + QSize(kClientWidth, kClientHeight);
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
    if (watched == m_controls.clientArea && event->type() == QEvent::Resize)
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
        Stop_Countdown(m_controls);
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
    Take_Layout_Snapshot(m_controls);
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
    const QString pressStart = tr("Please press the \"%1\" button to start.").arg(m_controls.Start_Quiz_Button->text());
    m_controls.Question_Memo->setLines(
        { QStringLiteral(" "), tr("Welcome to Trivolo v1.0 !"), QStringLiteral(" "), pressStart });
    m_controls.Next_Question_Button->setEnabled(false);
    Reset_Answer_Choices(m_controls);
}

void TMainForm1::FormActivate()
{
    playCue(QuizCue::Roar);
}

void TMainForm1::FormResize()
{
    Rescale_Layout(m_controls);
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
    const QuizSession::NameCheck names
        = m_session.checkNames(m_controls.Surname_Edit->text(), m_controls.First_Name_Edit->text());
    if (!names.passed) {
        playCue(names.cue);
        Show_Error_Box(names.errorText);
        return;
    }
    // A quiz never runs on edits that are not saved.
    if (!m_bankEditing->maySaveBefore(FileLocations::current().dataFile(m_settings.questionBankFile())))
        return;
    m_session.begin(m_controls.Surname_Edit->text(), m_controls.First_Name_Edit->text(), m_settings.numberToAsk());

    std::optional<QuestionBank> bank = Load_Question_Bank(m_controls, m_settings);
    if (!bank)
        return;
    const QuizSession::Introduction intro = m_session.open(std::move(*bank));

    playCue(intro.cue);
    m_controls.Name_Entry_Panel->hide();
    Show_Score(m_controls, intro.score);
    m_controls.Next_Question_Button->setText(intro.nextCaption);
    // Disabling the focused button would hand the focus on along the tab
    // order; the button that goes on takes it instead.
    const bool startHadFocus = m_controls.Start_Quiz_Button->hasFocus();
    m_controls.Start_Quiz_Button->setEnabled(false);
    m_controls.Next_Question_Button->setEnabled(true);
    if (startHadFocus)
        m_controls.Next_Question_Button->setFocus();
    Reset_Answer_Choices(m_controls);
    m_pictureArea->clear();
    m_controls.Question_Memo->setLines(intro.lines);
    m_controls.Question_Memo->scrollToTop();
    m_room->quizStateChanged();
}

void TMainForm1::Next_Question_ButtonClick()
{
    runNextStep(false);
}

void TMainForm1::runNextStep(bool timedOut)
{
    RunningAction running;
    Stop_Countdown(m_controls);
    const int checked = checkedChoice();
    const QuizSession::NextStep step = timedOut ? m_session.timeOut(checked) : m_session.next(checked);
    if (!step.nextCaption.isEmpty())
        m_controls.Next_Question_Button->setText(step.nextCaption);

    if (step.scoring) {
        playCue(step.scoring->cue);
        Show_Score(m_controls, step.scoring->score);
    }
    if (step.quizOver) {
        // A log that cannot be written abandons the rest: the choices stay,
        // the name panel stays hidden, no verdict box.
        m_controls.Start_Quiz_Button->setEnabled(true);
        m_controls.Next_Question_Button->setEnabled(false);
        const QuizSession::Ending ending = m_session.end();
        m_room->quizStateChanged();
        m_pictureArea->clear();
        playCue(ending.cue);
        m_controls.Question_Memo->setLines(ending.lines);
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
        Reset_Answer_Choices(m_controls);
        m_controls.Name_Entry_Panel->show();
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
    const bool nextHadFocus = m_controls.Next_Question_Button->hasFocus();
    m_controls.Next_Question_Button->setEnabled(false);
    m_controls.Question_Timer_Gauge->setMaxValue(question.timeAllowed);
    Reset_Answer_Choices(m_controls);
    m_pictureArea->prepare(question.picture, question.pictureFolder, question.number, question.text);
    m_controls.Question_Memo->clearLines();
    m_controls.Question_Memo->addLine(QStringLiteral(" "));
    Show_Score(m_controls, question.score);
    Show_Question_Text(m_controls.Question_Memo, m_settings, question.text);
    m_pictureArea->textRevealed();

    const int choiceCount = static_cast<int>(question.choices.size());
    for (int k = 1; k <= choiceCount; ++k) {
        // An answer is shown as written: "&" would otherwise mark an access key.
        QString caption = question.choices.at(k - 1);
        m_controls.answerChoice(k)->setText(caption.replace(u'&', QStringLiteral("&&")));
    }
    m_controls.Answer_RadioGroup->show();
    for (int k = 1; k <= choiceCount; ++k)
        m_controls.answerChoice(k)->show();
    const int countdownSeconds = m_session.answersShown();

    Start_Countdown(m_controls, countdownSeconds);
    m_controls.Next_Question_Button->setEnabled(true);
    if (nextHadFocus)
        m_controls.Next_Question_Button->setFocus();
    m_controls.Next_Question_Button->setText(question.nextCaption);
}

int TMainForm1::checkedChoice() const
{
    for (int k = 1; k <= kMaxAnswers; ++k) {
        if (m_controls.answerChoice(k)->isChecked())
            return k;
    }
    return 0;
}

void TMainForm1::playCue(QuizCue cue)
{
    if (cue != QuizCue::None)
        Play_Sound(m_controls.MediaPlayer1, cueFileName(cue));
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
    if (m_ticking || !m_controls.Question_Timer->isActive())
        return;
    RunningAction running;
    {
        const QScopedValueRollback<bool> inTick(m_ticking, true);
        const QuizSession::Tick tick = m_session.tick();
        if (!tick.counting)
            return;
        m_controls.Question_Timer_Gauge->setProgress(tick.secondsLeft);
        m_accessibility->countdownTicked(tick.announcement);
        playCue(tick.cue);
        m_controls.Question_Timer_Gauge->setForeColor(countdownColor(tick.colour));
        if (tick.timeUp) {
            runNextStep(true);
            m_controls.Question_Timer_Gauge->setForeColor(countdownColor(CountdownColour::Lime));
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
    m_settings.setCountdownSeconds(m_controls.Countdown_Seconds_Option->isChecked());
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

void Reset_Answer_Choices(const MainWindowControls& controls)
{
    for (int k = 1; k <= kMaxAnswers; ++k) {
        QRadioButton* choice = controls.answerChoice(k);
        choice->hide();
        // One checked choice of an exclusive set cannot be unchecked directly.
        choice->setAutoExclusive(false);
        choice->setChecked(false);
        choice->setAutoExclusive(true);
        setBlackText(choice);
    }
    controls.Answer_RadioGroup->hide();
}
