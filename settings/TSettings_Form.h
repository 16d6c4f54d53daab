#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QSpinBox;

// The settings dialog. Its fields are the only copy of the seven settings
// during a run: the settings store fills them at start and reads them back at
// close, and the quiz reads them at the moment it needs one.
class TSettings_Form : public QDialog {
    Q_OBJECT
public:
    explicit TSettings_Form(QWidget* parent = nullptr);

    // The settings as the fields hold them now.
    QString resultsLogFile() const;
    QString questionBankFile() const;
    int defaultTimeAllowed() const;
    int defaultWeighting() const;
    int numberToAsk() const;
    bool playSounds() const;
    int letterDelayMs() const;

    QLineEdit* Quiz_Results_Log_File_Name_Edit;
    QLineEdit* Quiz_Q_and_A_File_Edit;
    QSpinBox* Default_Time_Allowed_SpinEdit;
    QSpinBox* Default_Question_Weighting_SpinEdit;
    QSpinBox* Number_Questions_To_Ask_SpinEdit;
    QCheckBox* Play_Sounds_CheckBox;
    QSpinBox* Question_Letter_Delay_Millisec_SpinEdit;
};

extern TSettings_Form* Settings_Form;
