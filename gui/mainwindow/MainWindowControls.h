#pragma once

#include <QCoreApplication>
#include <QList>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMainWindow;
class QMenu;
class QMenuBar;
class QObject;
class QPushButton;
class QRadioButton;
class QTimer;
class QWidget;
class TGauge;
class TMediaPlayer;
class TMemo;

// The main window's controls, menus and timer under the names of the design,
// each also its objectName. create() builds them all in a window, at their
// design places, with their texts and the tab order; the window owns them
// and connects their handlers. The window's parts take what they touch from
// here rather than from the window.
struct MainWindowControls {
    // The controls' texts are the main window's, and its translations keep
    // them under its name.
    Q_DECLARE_TR_FUNCTIONS(TMainForm1)

public:
    // Builds the controls in window's client area (its central widget, made
    // here) and the menus in its menu bar.
    static MainWindowControls create(QMainWindow& window);

    // The answer choice with number k (1 to 5); nullptr for any other k.
    QRadioButton* answerChoice(int k) const;

    // The part of the window under the menu bar.
    QWidget* clientArea = nullptr;

    // Controls, in creation order.
    QFrame* Bevel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    TGauge* Question_Timer_Gauge = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QListWidget* Scaling_ListBox = nullptr;
    TMemo* Question_Memo = nullptr;
    QLineEdit* Question_Num_Edit = nullptr;
    QLineEdit* Correct_So_Far_Num_Edit = nullptr;
    QGroupBox* Answer_RadioGroup = nullptr;
    QPushButton* Next_Question_Button = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QPushButton* Exit_Button = nullptr;
    QPushButton* Start_Quiz_Button = nullptr;
    TMemo* Question_List_Memo = nullptr;
    TMemo* Answer_List_Memo = nullptr;
    TMemo* Work_Memo = nullptr;
    QFrame* Name_Entry_Panel = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Surname_Edit = nullptr;
    QLineEdit* First_Name_Edit = nullptr;
    TMediaPlayer* MediaPlayer1 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* FileMenu = nullptr;
    QAction* Settings_Option = nullptr;
    QAction* Results_Option = nullptr;
    QAction* N2 = nullptr;
    QAction* ExitOption = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* View_Readme_file_Option = nullptr;
    QAction* View_Shareware_Catalog_Option = nullptr;
    QAction* N1 = nullptr;
    QAction* AboutOption = nullptr;
    // File > Review Last Quiz, between Results and the separator.
    QAction* Review_Last_Quiz_Option = nullptr;
    // File > "Edit Question Bank...", after Review Last Quiz: the one entry
    // point of the bank editor (see BankEditing), which disabling it closes.
    QAction* Edit_Question_Bank_Option = nullptr;
    // View, between File and Help: Full Screen (F11) and Seconds Left.
    QMenu* ViewMenu = nullptr;
    QAction* Full_Screen_Option = nullptr;
    QAction* Countdown_Seconds_Option = nullptr;
    QTimer* Question_Timer = nullptr;

    // Every design component, in creation order: the 27 controls, the menu
    // bar with its menus and items, and the timer. The layout scaler's
    // snapshot has one line per entry, in this order; the items added since
    // (Review Last Quiz, Edit Question Bank, the View menu) are not among
    // them, so the snapshot keeps its lines as they were.
    QList<QObject*> components;

private:
    void createControls();
    void createMenus(QMainWindow& window);
    void setTabOrder() const;
};
