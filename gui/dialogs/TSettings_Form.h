#pragma once

#include "settings/AdminConfig.h"

#include <QDialog>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TOpenDialog;
class TSpinEdit;
class PathLabel;
class QuizSettings;

// The settings dialog: it shows the settings object and writes every change
// of a field into it at once, so the change is in force at once; it follows
// the object when the object changes (a load). There is no cancel: every way
// of closing the dialog (OK, Enter, the close box) keeps the changes. Escape
// does nothing. Built when first opened; it lives, hidden, until the end.
class TSettings_Form : public QDialog {
    Q_OBJECT
public:
    explicit TSettings_Form(QuizSettings& settings, QWidget* parent = nullptr);

    QuizSettings& settings() const { return m_settings; }

    // What the administrator turned off or fixed (see AdminConfig), applied
    // once when the dialog is built: Reset Log (reset_log), Select Q+A and
    // the bank's field (choose_bank), Edit Q+A (edit_bank), View Log
    // (results), and the field of every setting the administrator fixed,
    // each disabled with the reason as its tooltip and description.
    void applyAdminConfig(const AdminConfig& admin);

    // The settings as the fields hold them now.
    QString resultsLogFile() const;
    QString questionBankFile() const;
    int defaultTimeAllowed() const;
    int defaultWeighting() const;
    int numberToAsk() const;
    bool playSounds() const;
    int letterDelayMs() const;

    // The results log's path as every user of it takes it: the quiz's line,
    // View Log, Reset Log and File > Results. A relative name is taken
    // against the folder the program keeps its data in (the current
    // directory, or installed, the user's data folder); empty when logging
    // is off.
    QString resultsLogPath() const;

    // Handlers.
    void Select_Log_File_ButtonClick();
    void Quiz_Results_Log_File_Name_EditDblClick();
    void View_Log_File_ButtonClick();
    void Reset_Log_File_ButtonClick();
    void Select_Quiz_Q_and_A_File_ButtonClick();
    void Quiz_Q_and_A_File_EditDblClick();
    void View_Quiz_Q_and_A_File_ButtonClick();
    void OKBtnClick();

    // Controls, in creation order.
    QFrame* Bevel1;
    QGroupBox* GroupBox2;
    QPushButton* Select_Quiz_Q_and_A_File_Button;
    QPushButton* View_Quiz_Q_and_A_File_Button;
    QLineEdit* Quiz_Q_and_A_File_Edit;
    QGroupBox* GroupBox1;
    QPushButton* Select_Log_File_Button;
    QPushButton* View_Log_File_Button;
    QPushButton* Reset_Log_File_Button;
    QLineEdit* Quiz_Results_Log_File_Name_Edit;
    QLabel* Label1;
    TSpinEdit* Default_Time_Allowed_SpinEdit;
    QLabel* Label2;
    QLabel* Label3;
    TSpinEdit* Default_Question_Weighting_SpinEdit;
    QLabel* Label4;
    TSpinEdit* Number_Questions_To_Ask_SpinEdit;
    QCheckBox* Play_Sounds_CheckBox;
    QLabel* Label5;
    TSpinEdit* Question_Letter_Delay_Millisec_SpinEdit;
    QLabel* Label6;
    QPushButton* OKBtn;

    TOpenDialog* OpenDialog1;

    // Below the frame, either side of OK: the folder a relative bank or log
    // name refers to, and the settings file.
    PathLabel* Files_Folder_Label;
    PathLabel* Settings_File_Label;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setTabOrder();
    void showFilePaths();
    // Runs OpenDialog1 and puts a confirmed file's path into edit.
    void pickFileInto(QLineEdit* edit, const QStringList& nameFilters = {}, const QString& startFile = {});
    // The fields show the settings object's values.
    void showSettings();
    void writeThrough();

    QuizSettings& m_settings;
    AdminConfig m_admin;
    // Set while the fields and the settings object are brought level.
    bool m_syncing = false;
    bool m_shownBefore = false;
};

// The settings dialog while a ProgramWindows holds it (see there); else nullptr.
extern TSettings_Form* Settings_Form;
