#pragma once

#include "quiz/QuizRecorder.h"
#include "quiz/QuizSession.h"
#include "settings/AdminConfig.h"
#include "settings/QuizSettings.h"

#include <QList>
#include <QMainWindow>
#include <functional>
#include <memory>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTimer;
class TGauge;
class TMediaPlayer;
class TMemo;
class MainWindowAccessibility;
class CountdownFigures;
class RoomRestrictions;
class LastQuizReview;
class QuestionPictureArea;
class BankEditing;
class ResultsServerLink;
class TAboutBox;
class TSettings_Form;

// The main window: every control of a quiz, the menus, and the handlers of
// the window's events. Handlers read the controls, pass the click, the choice
// and the tick to the quiz session and show what it returns; the rules
// themselves live in the core library.
class TMainForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm1(QWidget* parent = nullptr);
    ~TMainForm1() override;

    // Every component the window owns, in creation order: the 27 controls,
    // the menu bar with its menus and items, and the timer. The layout
    // scaler's snapshot has one line per entry, in this order.
    const QList<QObject*>& components() const { return m_components; }

    // The client area: the part of the window under the menu bar.
    QWidget* clientArea() const;

    // The window's size inside its frame at which the client area has its
    // design size, 550 by 418: the size of the first run.
    QSize designWindowSize() const;

    // The answer choice with number k (1 to 5), looked up by its name.
    QRadioButton* answerChoice(int k) const;

    // What assistive technology is told about the window (tests replace its
    // announcer).
    MainWindowAccessibility* accessibility() const { return m_accessibility; }
    // The review of the quiz just ended, until the names change or a quiz starts.
    LastQuizReview* lastQuizReview() const { return m_lastQuizReview; }
    // The picture of the question on show, beside or under its text.
    QuestionPictureArea* questionPicture() const { return m_pictureArea; }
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
    // The seconds left in large figures beside the countdown bar.
    CountdownFigures* countdownFigures() const { return m_countdownFigures; }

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

    // Controls, in creation order.
    QFrame* Bevel1;
    QLabel* Label1;
    QLabel* Label3;
    TGauge* Question_Timer_Gauge;
    QGroupBox* GroupBox1;
    QListWidget* Scaling_ListBox;
    TMemo* Question_Memo;
    QLineEdit* Question_Num_Edit;
    QLineEdit* Correct_So_Far_Num_Edit;
    QGroupBox* Answer_RadioGroup;
    QPushButton* Next_Question_Button;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QRadioButton* RadioButton5;
    QPushButton* Exit_Button;
    QPushButton* Start_Quiz_Button;
    TMemo* Question_List_Memo;
    TMemo* Answer_List_Memo;
    TMemo* Work_Memo;
    QFrame* Name_Entry_Panel;
    QLabel* Label2;
    QLabel* Label4;
    QLineEdit* Surname_Edit;
    QLineEdit* First_Name_Edit;
    TMediaPlayer* MediaPlayer1;
    QMenuBar* MainMenu1;
    QMenu* FileMenu;
    QAction* Settings_Option;
    QAction* Results_Option;
    QAction* N2;
    QAction* ExitOption;
    QMenu* HelpMenu;
    QAction* View_Readme_file_Option;
    QAction* View_Shareware_Catalog_Option;
    QAction* N1;
    QAction* AboutOption;
    // File > Review Last Quiz, between Results and the separator.
    QAction* Review_Last_Quiz_Option;
    // View, between File and Help: Full Screen (F11) and Seconds Left.
    QMenu* ViewMenu;
    QAction* Full_Screen_Option;
    QAction* Countdown_Seconds_Option;
    // File > "Edit Question Bank...", after Review Last Quiz: the one entry
    // point of the bank editor (see BankEditing), which disabling it closes.
    QAction* Edit_Question_Bank_Option;
    QTimer* Question_Timer;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createMenus();
    void setTabOrder();
    void createViewMenu();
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

    QList<QObject*> m_components;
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
void Reset_Answer_Choices(TMainForm1& window);

// The program's routines that take no window, on MainForm1 (which must be
// set): the settings file loaded into it and stored from it (see
// SettingsStore), the answer choices reset, a question's text shown in its
// question area at its settings' letter delay (see QuestionReveal), and its
// layout snapshot taken and its layout rescaled (see LayoutScaler).
void Load_Settings();
void Save_Settings();
void Reset_Answer_Choices();
void Show_Question_Text(const QString& text);
void Take_Layout_Snapshot();
void Rescale_Layout();
