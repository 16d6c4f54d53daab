#pragma once

#include "mainwindow/MainWindowControls.h"
#include "quiz/QuizRecorder.h"
#include "quiz/QuizSession.h"
#include "settings/AdminConfig.h"
#include "settings/QuizSettings.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class MainWindowAccessibility;
class CountdownFigures;
class RoomRestrictions;
class LastQuizReview;
class QuestionPictureArea;
class BankEditing;
class ResultsServerLink;
class TAboutBox;
class TSettings_Form;

// The main window: it owns every control of a quiz and the menus (see
// MainWindowControls) and holds the handlers of the window's events. Handlers
// read the controls, pass the click, the choice and the tick to the quiz
// session and show what it returns; the rules themselves live in the core
// library.
class TMainForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm1(QWidget* parent = nullptr);
    ~TMainForm1() override;

    // The window's controls, menus and timer (see MainWindowControls).
    const MainWindowControls& controls() const { return m_controls; }

    // The window's size inside its frame at which the client area has its
    // design size, 550 by 418: the size of the first run.
    QSize designWindowSize() const;

    // The question bank editor's entry point and its window.
    BankEditing* bankEditing() const { return m_bankEditing; }
    // The quiz in progress, or the last one: its counters, its records of
    // the questions asked and the choices that may be chosen now.
    const QuizSession& quizSession() const { return m_session; }
    // The settings in force: the settings file fills them at the first show
    // and the close stores them; the settings dialog edits them.
    QuizSettings& settings() { return m_settings; }
    const QuizSettings& settings() const { return m_settings; }

    // Where File > Settings and Help > About get their dialogs, which are
    // built when first opened (see ProgramWindows). Without a source the
    // item does nothing.
    void setDialogSources(std::function<TSettings_Form*()> settingsForm, std::function<TAboutBox*()> aboutBox);

    // The administrator's configuration (see AdminConfig and
    // RoomRestrictions), read once at the program's start and handed in
    // before the first show; a window not handed one (a test's) reads the
    // running program's at its first show. Empty until then. Everything the
    // window opens (the settings dialog, the About box, the results window)
    // and every load and save of the settings take it from here.
    void setAdminConfig(AdminConfig admin);
    const AdminConfig& adminConfig() const { return m_admin; }
    // Whether the first show makes the window full screen (--fullscreen);
    // the administrator's key does so too.
    void setStartFullScreen(bool fullScreen) { m_startFullScreen = fullScreen; }

signals:
    // A candidate chose to leave a running quiz (Exit or closing the window,
    // answered Yes): the quiz ends unfinished, without a line in the log.
    void quizLeftUnfinished();

    // Once per run, as soon as the window's first picture has gone to the
    // screen: work that need not hold the window back waits for this.
    void firstPainted();

public:
    // Window events.
    void FormShow();
    void FormActivate();
    void FormResize();
    bool FormCloseQuery();
    void FormClose();

    // Controls.
    void Start_Quiz_ButtonClick();
    void Next_Question_ButtonClick();
    void Exit_ButtonClick();
    void Question_TimerTimer();

    // Menu items.
    void Settings_OptionClick();
    void Results_OptionClick();
    void ExitOptionClick();
    void View_Readme_file_OptionClick();
    void View_Shareware_Catalog_OptionClick();
    void AboutOptionClick();
    void Review_Last_Quiz_OptionClick();
    void Full_Screen_OptionClick();
    void Countdown_Seconds_OptionClick();
    void Edit_Question_Bank_OptionClick();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectHandlers();
    // The View menu and the layout follow the settings.
    void followSettings();
    // The View menu's checks follow the window and the settings.
    void showViewState();
    // The administrator fixed full screen ([window] full_screen[$i]=true).
    bool fullScreenFixed() const;
    // The configuration is known from now on: the results server's link
    // connects to the address it names.
    void adoptAdminConfig(AdminConfig admin);

    // The Next step, from the button or from the countdown's time-out.
    void runNextStep(bool timedOut);
    // The number of the checked answer choice, 0 when none is.
    int checkedChoice() const;
    void playCue(QuizCue cue);

    MainWindowControls m_controls;
    QuizSettings m_settings;
    AdminConfig m_admin;
    bool m_adminKnown = false;
    std::function<TSettings_Form*()> m_settingsFormSource;
    std::function<TAboutBox*()> m_aboutBoxSource;
    MainWindowAccessibility* m_accessibility = nullptr;
    LastQuizReview* m_lastQuizReview = nullptr;
    RoomRestrictions* m_room = nullptr;
    CountdownFigures* m_countdownFigures = nullptr;
    bool m_startFullScreen = false;
    QuestionPictureArea* m_pictureArea = nullptr;
    BankEditing* m_bankEditing = nullptr;
    ResultsServerLink* m_resultsServerLink = nullptr;
    QuizSession m_session;
    // Made once the results server's link is; reads m_settings.
    std::unique_ptr<QuizRecorder> m_recorder;
    bool m_ticking = false;
    bool m_activated = false;
    bool m_painted = false;
};

// The main window while a ProgramWindows holds it (see there); else nullptr.
extern TMainForm1* MainForm1;

// Hides, unchecks and blackens the five answer choices, then hides their frame.
void Reset_Answer_Choices(const MainWindowControls& controls);
