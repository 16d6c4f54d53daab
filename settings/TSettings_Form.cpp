/*
 * Builds the settings dialog's fields with their starting values and reads them back through
 * simple getters. No copy is kept beside the widgets, so a getter returns whatever its field holds
 * at that moment, including an edit just made. Other code reaches the dialog through a global
 * pointer.
 */
#include "settings/TSettings_Form.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

// The constructor does not set this, so whoever creates the dialog must do so before code such as
// Load_Question_Bank reads a setting through it.
TSettings_Form* Settings_Form = nullptr;

namespace {

QSpinBox* makeSpinEdit(QWidget* parent, const char* name, int low, int high, int value)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    // The range comes before the value because setValue() clamps to the range in force, which is 0
    // to 99 in a new QSpinBox.
    spin->setRange(low, high);
    spin->setValue(value);
    return spin;
}

} // namespace

TSettings_Form::TSettings_Form(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Settings_Form"));
    setWindowTitle(QStringLiteral("Trivolo Settings :"));

    // Every field has the dialog as its parent, so Qt deletes them together with it.
    Quiz_Results_Log_File_Name_Edit = new QLineEdit(QStringLiteral("trivolo.log"), this);
    Quiz_Results_Log_File_Name_Edit->setObjectName(QStringLiteral("Quiz_Results_Log_File_Name_Edit"));
    Quiz_Q_and_A_File_Edit = new QLineEdit(QStringLiteral("quizqst.txt"), this);
    Quiz_Q_and_A_File_Edit->setObjectName(QStringLiteral("Quiz_Q_and_A_File_Edit"));
    // The time may be 0, whereas the weighting and the number of questions start at 1.
    Default_Time_Allowed_SpinEdit = makeSpinEdit(this, "Default_Time_Allowed_SpinEdit", 0, 99, 5);
    Default_Question_Weighting_SpinEdit = makeSpinEdit(this, "Default_Question_Weighting_SpinEdit", 1, 99, 1);
    Number_Questions_To_Ask_SpinEdit = makeSpinEdit(this, "Number_Questions_To_Ask_SpinEdit", 1, 999, 5);
    Play_Sounds_CheckBox = new QCheckBox(QStringLiteral("Play Sounds during Quiz"), this);
    Play_Sounds_CheckBox->setObjectName(QStringLiteral("Play_Sounds_CheckBox"));
    Play_Sounds_CheckBox->setChecked(true);
    Question_Letter_Delay_Millisec_SpinEdit = makeSpinEdit(this, "Question_Letter_Delay_Millisec_SpinEdit", 0, 999, 25);
}

QString TSettings_Form::resultsLogFile() const { return Quiz_Results_Log_File_Name_Edit->text(); }
// File names are returned exactly as typed, so they may be empty or have spaces around them.
QString TSettings_Form::questionBankFile() const { return Quiz_Q_and_A_File_Edit->text(); }
int TSettings_Form::defaultTimeAllowed() const { return Default_Time_Allowed_SpinEdit->value(); }
int TSettings_Form::defaultWeighting() const { return Default_Question_Weighting_SpinEdit->value(); }
int TSettings_Form::numberToAsk() const { return Number_Questions_To_Ask_SpinEdit->value(); }
bool TSettings_Form::playSounds() const { return Play_Sounds_CheckBox->isChecked(); }
int TSettings_Form::letterDelayMs() const { return Question_Letter_Delay_Millisec_SpinEdit->value(); }
