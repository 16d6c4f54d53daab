#include "dialogs/TSettings_Form.h"

#include "results/ResultsLogReader.h"
#include "services/TApplication.h"
#include "services/TextFileViewing.h"
#include "settings/QuizSettings.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsTable.h"
#include "util/FileLocations.h"
#include "util/FileUtils.h"
#include "util/ShortText.h"
#include "widgets/BlackText.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PathLabel.h"
#include "widgets/RestrictedControl.h"
#include "widgets/TOpenDialog.h"
#include "widgets/TSpinEdit.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>

// Set by ProgramWindows (app/), for as long as it lives, and only by it.
TSettings_Form* Settings_Form = nullptr;

namespace {

// The dialog's one font: a bold 8-point sans-serif at 96 pixels per inch.
QFont dialogFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

template <typename Widget>
Widget* place(
    Widget* widget, const char* name, int left, int top, int width, int height, const QString& hint = QString())
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(left, top, width, height);
    if (!hint.isEmpty())
        widget->setToolTip(hint);
    return widget;
}

// A label takes the size of its text.
QLabel* label(
    QWidget* parent, const char* name, const QString& caption, int left, int top, const QString& hint = QString())
{
    auto* result = new QLabel(caption, parent);
    result->setObjectName(QLatin1String(name));
    result->adjustSize();
    result->move(left, top);
    if (!hint.isEmpty())
        result->setToolTip(hint);
    return result;
}

// Each field is named after its setting's key and starts at its default, in
// its range (see SettingsTable).
const char* nameOf(QuizSettings::Field field)
{
    return SettingsTable::row(field).key.data();
}

QLineEdit* fileNameEdit(QWidget* parent, QuizSettings::Field field, int left, int top, const QString& hint)
{
    auto* edit = place(new QLineEdit(parent), nameOf(field), left, top, 401, 20, hint);
    edit->setMaxLength(static_cast<int>(kShortTextLimit));
    edit->setText(SettingsTable::row(field).defaultPath);
    return edit;
}

TSpinEdit* spinEdit(
    QWidget* parent, QuizSettings::Field field, int left, int top, bool editorEnabled, const QString& hint)
{
    const SettingsTable::Row& row = SettingsTable::row(field);
    auto* spin = place(new TSpinEdit(parent, editorEnabled), nameOf(field), left, top, 49, 22, hint);
    spin->setRange(row.low, row.high);
    spin->setValue(row.defaultNumber);
    return spin;
}

} // namespace

using Field = QuizSettings::Field;

TSettings_Form::TSettings_Form(QuizSettings& settings, QWidget* parent)
    : QDialog(parent)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("Settings_Form"));
    setWindowTitle(tr("Trivolo Settings :"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(445, 426);
    setFont(dialogFont());
    setBlackText(this);

    Bevel1 = place(new QFrame(this), "Bevel1", 8, 8, 433, 381);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

    //: The title of a fixed-size frame (417 pixels) of the settings dialog
    GroupBox2 = place(new QGroupBox(tr(" Quiz Question and Answer File :  "), this), "GroupBox2", 16, 20, 417, 81);
    //: Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short
    Select_Quiz_Q_and_A_File_Button = place(new QPushButton(tr("Select Q+A"), GroupBox2),
        "Select_Quiz_Q_and_A_File_Button", 8, 20, 81, 25, tr("Select the Quiz Question and Answer File."));
    //: Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short
    View_Quiz_Q_and_A_File_Button = place(new QPushButton(tr("Edit Q+A"), GroupBox2), "View_Quiz_Q_and_A_File_Button",
        104, 20, 81, 25, tr("View / Edit the Quiz Question and Answer File."));
    Quiz_Q_and_A_File_Edit
        = fileNameEdit(GroupBox2, Field::QuestionBankFile, 8, 53, tr("Quiz Question and Answer File."));

    // The results-log controls lie over this frame but belong to the dialog.
    //: The title of a fixed-size frame (417 pixels) of the settings dialog
    GroupBox1 = place(new QGroupBox(tr(" Quiz Results Log File :  "), this), "GroupBox1", 16, 108, 417, 81);
    //: Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short
    Select_Log_File_Button = place(new QPushButton(tr("Select Log"), this), "Select_Log_File_Button", 24, 128, 81, 25,
        tr("Select the Quiz Results Log File."));
    //: Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short
    View_Log_File_Button = place(new QPushButton(tr("View Log"), this), "View_Log_File_Button", 120, 128, 81, 25,
        tr("View / Edit the Quiz Results Log File."));
    //: Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short
    Reset_Log_File_Button = place(new QPushButton(tr("Reset Log"), this), "Reset_Log_File_Button", 216, 128, 81, 25,
        tr("Reset / Erase the Quiz Results Log File."));
    Quiz_Results_Log_File_Name_Edit = fileNameEdit(this, Field::ResultsLogFile, 24, 160, tr("Quiz Results Log File."));

    const QString timeHint = tr("Default Time in Seconds for Question Answering.");
    //: A label of the settings dialog that must end before the field beside it (240 pixels)
    Label1 = label(this, "Label1", tr("Default Answer Time Limit :"), 24, 204, timeHint);
    Default_Time_Allowed_SpinEdit = spinEdit(this, Field::DefaultTimeAllowed, 264, 200, false, timeHint);
    //: A label of the settings dialog right of a field, with 113 pixels to the dialog's edge
    Label2 = label(this, "Label2", tr("(0 = No Time Limit)"), 320, 204);

    const QString weightingHint = tr("Default Question Weighting / Score.");
    //: A label of the settings dialog that must end before the field beside it (240 pixels)
    Label3 = label(this, "Label3", tr("Default Question Weighting :"), 24, 244, weightingHint);
    Default_Question_Weighting_SpinEdit = spinEdit(this, Field::DefaultWeighting, 264, 240, false, weightingHint);

    const QString numberHint = tr("Number of Questions to Ask.");
    //: A label of the settings dialog that must end before the field beside it (240 pixels)
    Label4 = label(this, "Label4", tr("Number of Questions to Ask :"), 24, 284, numberHint);
    Number_Questions_To_Ask_SpinEdit = spinEdit(this, Field::NumberToAsk, 264, 280, false, numberHint);

    //: A fixed-size check box (401 pixels) of the settings dialog
    Play_Sounds_CheckBox
        = place(new QCheckBox(tr("Play Sounds during Quiz"), this), nameOf(Field::PlaySounds), 24, 320, 401, 17);
    Play_Sounds_CheckBox->setChecked(SettingsTable::row(Field::PlaySounds).defaultNumber != 0);

    const QString delayHint = tr("Delay (in Milliseconds) between displaying each letter of a Question.");
    //: A label of the settings dialog that must end before the field beside it (240 pixels)
    Label5 = label(this, "Label5", tr("Delay Between Question Letters Display :"), 24, 360, delayHint);
    Question_Letter_Delay_Millisec_SpinEdit = spinEdit(this, Field::LetterDelayMs, 264, 356, true, delayHint);
    //: A label of the settings dialog right of a field, with 113 pixels to the dialog's edge
    Label6 = label(this, "Label6", tr("(in Milliseconds)"), 320, 360, delayHint);

    // Its tick comes from the icon theme, looked up at the first show (a
    // cost the program's start need not pay).
    //: Caption of a fixed-size button (77 pixels, with an icon) of the settings dialog; keep it short
    OKBtn = place(new QPushButton(tr("OK"), this), "OKBtn", 184, 396, 77, 27);
    OKBtn->setDefault(true);

    OpenDialog1 = new TOpenDialog(this);

    QFont pathFont = dialogFont();
    pathFont.setBold(false);
    Files_Folder_Label = place(new PathLabel(this), "Files_Folder_Label", 8, 392, 172, 32);
    Files_Folder_Label->setFont(pathFont);
    Settings_File_Label = place(new PathLabel(this), "Settings_File_Label", 266, 392, 175, 32);
    Settings_File_Label->setFont(pathFont);

    setTabOrder();

    connectHandler(Select_Log_File_Button, &QPushButton::clicked, this, &TSettings_Form::Select_Log_File_ButtonClick);
    connectHandler(View_Log_File_Button, &QPushButton::clicked, this, &TSettings_Form::View_Log_File_ButtonClick);
    connectHandler(Reset_Log_File_Button, &QPushButton::clicked, this, &TSettings_Form::Reset_Log_File_ButtonClick);
    connectHandler(Select_Quiz_Q_and_A_File_Button, &QPushButton::clicked, this,
        &TSettings_Form::Select_Quiz_Q_and_A_File_ButtonClick);
    connectHandler(View_Quiz_Q_and_A_File_Button, &QPushButton::clicked, this,
        &TSettings_Form::View_Quiz_Q_and_A_File_ButtonClick);
    connectHandler(OKBtn, &QPushButton::clicked, this, &TSettings_Form::OKBtnClick);
    Quiz_Results_Log_File_Name_Edit->installEventFilter(this);
    Quiz_Q_and_A_File_Edit->installEventFilter(this);

    showSettings();
    for (QLineEdit* edit : { Quiz_Results_Log_File_Name_Edit, Quiz_Q_and_A_File_Edit })
        connect(edit, &QLineEdit::textChanged, this, &TSettings_Form::writeThrough);
    for (TSpinEdit* spin : { Default_Time_Allowed_SpinEdit, Default_Question_Weighting_SpinEdit,
             Number_Questions_To_Ask_SpinEdit, Question_Letter_Delay_Millisec_SpinEdit })
        connect(spin, &QSpinBox::valueChanged, this, &TSettings_Form::writeThrough);
    connect(Play_Sounds_CheckBox, &QCheckBox::toggled, this, &TSettings_Form::writeThrough);
    connect(&m_settings, &QuizSettings::changed, this, &TSettings_Form::showSettings);
}

void TSettings_Form::applyAdminConfig(const AdminConfig& admin)
{
    m_admin = admin;
    using Action = AdminConfig::Action;
    const auto restrict
        = [](QWidget* control, const QString& reason) { restrictControl(control, reason, control->toolTip()); };
    // A fixed value says so before an action turned off does: its field
    // cannot change either way.
    const auto fixedOr = [&](Field field, const QString& reason) {
        const QString fixed = SettingsTable::lockReason(admin, field);
        return fixed.isEmpty() ? reason : fixed;
    };
    const QString chooseBank = fixedOr(Field::QuestionBankFile, admin.restrictionReason(Action::ChooseBank));
    restrict(Select_Quiz_Q_and_A_File_Button, chooseBank);
    restrict(Quiz_Q_and_A_File_Edit, chooseBank);
    restrict(View_Quiz_Q_and_A_File_Button, admin.restrictionReason(Action::EditBank));
    const QString log = fixedOr(Field::ResultsLogFile, QString());
    restrict(Select_Log_File_Button, log);
    restrict(Quiz_Results_Log_File_Name_Edit, log);
    restrict(View_Log_File_Button, admin.restrictionReason(Action::Results));
    restrict(Reset_Log_File_Button, admin.restrictionReason(Action::ResetLog));
    restrict(Default_Time_Allowed_SpinEdit, fixedOr(Field::DefaultTimeAllowed, QString()));
    restrict(Default_Question_Weighting_SpinEdit, fixedOr(Field::DefaultWeighting, QString()));
    restrict(Number_Questions_To_Ask_SpinEdit, fixedOr(Field::NumberToAsk, QString()));
    restrict(Play_Sounds_CheckBox, fixedOr(Field::PlaySounds, QString()));
    restrict(Question_Letter_Delay_Millisec_SpinEdit, fixedOr(Field::LetterDelayMs, QString()));
}

void TSettings_Form::showSettings()
{
    // The fields take the values all together before any is written back;
    // the dialog's own write leaves the fields as the user is typing them.
    if (m_syncing)
        return;
    const QScopedValueRollback<bool> showing(m_syncing, true);
    const QuizSettings::Values values = m_settings.values();
    Quiz_Results_Log_File_Name_Edit->setText(values.resultsLogFile);
    Quiz_Q_and_A_File_Edit->setText(values.questionBankFile);
    Default_Time_Allowed_SpinEdit->setValue(values.defaultTimeAllowed);
    Default_Question_Weighting_SpinEdit->setValue(values.defaultWeighting);
    Number_Questions_To_Ask_SpinEdit->setValue(values.numberToAsk);
    Play_Sounds_CheckBox->setChecked(values.playSounds);
    Question_Letter_Delay_Millisec_SpinEdit->setValue(values.letterDelayMs);
}

void TSettings_Form::writeThrough()
{
    if (m_syncing)
        return;
    const QScopedValueRollback<bool> writing(m_syncing, true);
    QuizSettings::Values values = m_settings.values();
    values.resultsLogFile = resultsLogFile();
    values.questionBankFile = questionBankFile();
    values.defaultTimeAllowed = defaultTimeAllowed();
    values.defaultWeighting = defaultWeighting();
    values.numberToAsk = numberToAsk();
    values.playSounds = playSounds();
    values.letterDelayMs = letterDelayMs();
    m_settings.setValues(values);
}

void TSettings_Form::setTabOrder()
{
    QWidget* const order[] = { OKBtn, Quiz_Results_Log_File_Name_Edit, Quiz_Q_and_A_File_Edit,
        View_Quiz_Q_and_A_File_Button, Select_Quiz_Q_and_A_File_Button, Reset_Log_File_Button, View_Log_File_Button,
        Select_Log_File_Button, Default_Time_Allowed_SpinEdit, Default_Question_Weighting_SpinEdit,
        Number_Questions_To_Ask_SpinEdit, Play_Sounds_CheckBox, Question_Letter_Delay_Millisec_SpinEdit };
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TSettings_Form::showFilePaths()
{
    const FileLocations locations = FileLocations::current();
    //: The first line of a fixed-size label (172 pixels) of the settings dialog
    Files_Folder_Label->setLines({ tr("Bank and log folder:"), FileLocations::displayPath(locations.dataFolder()) });
    //: The first line of a fixed-size label (175 pixels) of the settings dialog
    Settings_File_Label->setLines({ tr("Settings file:"), FileLocations::displayPath(locations.settingsFile()) });
}

void TSettings_Form::showEvent(QShowEvent* event)
{
    if (!m_shownBefore)
        OKBtn->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    QDialog::showEvent(event);
    showFilePaths();
    if (!m_shownBefore) {
        m_shownBefore = true;
        OKBtn->setFocus(Qt::OtherFocusReason);
    }
}

void TSettings_Form::keyPressEvent(QKeyEvent* event)
{
    // There is nothing to cancel: every change is in force at once.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TSettings_Form::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == Quiz_Results_Log_File_Name_Edit)
            runGuarded([this] { Quiz_Results_Log_File_Name_EditDblClick(); });
        else if (watched == Quiz_Q_and_A_File_Edit)
            runGuarded([this] { Quiz_Q_and_A_File_EditDblClick(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TSettings_Form::Select_Log_File_ButtonClick()
{
    pickFileInto(Quiz_Results_Log_File_Name_Edit);
}

void TSettings_Form::pickFileInto(QLineEdit* edit, const QStringList& nameFilters, const QString& startFile)
{
    // A field the administrator turned off takes no pick, however asked.
    if (!edit->isEnabled())
        return;
    // The field holds 255 characters: a longer path, cut, would name another
    // file, which Reset Log could then empty. The refusal comes before the
    // choice takes effect, so the current directory and the dialog's next
    // start stay where they were.
    const auto fitsTheField = [](const QString& chosen) {
        if (chosen.size() <= kShortTextLimit)
            return true;
        Show_Error_Box(
            tr("The path of the chosen file is longer than %n character(s). Please choose a file with a shorter path.",
                nullptr, static_cast<int>(kShortTextLimit)));
        return false;
    };
    if (!OpenDialog1->Execute(fitsTheField, nameFilters, startFile))
        return;
    edit->setText(OpenDialog1->fileName());
    // The pick made the file's folder the current directory.
    showFilePaths();
}

void TSettings_Form::Quiz_Results_Log_File_Name_EditDblClick()
{
    Select_Log_File_ButtonClick();
}

void TSettings_Form::View_Log_File_ButtonClick()
{
    if (!m_admin.allows(AdminConfig::Action::Results))
        return;
    View_Text_File(resultsLogPath());
}

void TSettings_Form::Reset_Log_File_ButtonClick()
{
    const QString log = resultsLogPath();
    if (log.isEmpty() || !m_admin.allows(AdminConfig::Action::ResetLog))
        return;
    // A log with results in it is emptied only on a deliberate Yes: one
    // misclick would otherwise lose a room's results. An empty or missing
    // one has nothing to lose and is made empty at once.
    const QFileInfo info(log);
    const QString shown = info.absoluteFilePath();
    const bool holdsResults = info.isFile() && info.size() > 0;
    if (holdsResults) {
        const auto results = static_cast<qsizetype>(readResultsLog(log, QLocale::system()).rows.size());
        const QString question
            = tr("Empty the results log %1? Its %n result(s) will be lost.", nullptr, static_cast<int>(results))
                  .arg(shown);
        if (!Ask_Question_Box(question))
            return;
    }
    Create_Empty_File(log);
    Show_Information_Box(holdsResults ? tr("The results log %1 was emptied.").arg(shown)
                                      : tr("The results log %1 is empty.").arg(shown));
}

void TSettings_Form::Select_Quiz_Q_and_A_File_ButtonClick()
{
    // The bank's picker lists the bank formats and starts at the bank.
    pickFileInto(Quiz_Q_and_A_File_Edit,
        { tr("Question banks (%1)").arg(QStringLiteral("*.txt *.gift *.aiken")),
            tr("All files (%1)").arg(QStringLiteral("*")) },
        FileLocations::current().dataFile(Quiz_Q_and_A_File_Edit->text()));
}

void TSettings_Form::Quiz_Q_and_A_File_EditDblClick()
{
    Select_Quiz_Q_and_A_File_ButtonClick();
}

void TSettings_Form::View_Quiz_Q_and_A_File_ButtonClick()
{
    if (!m_admin.allows(AdminConfig::Action::EditBank))
        return;
    View_Text_File(FileLocations::current().dataFile(Quiz_Q_and_A_File_Edit->text()));
}

void TSettings_Form::OKBtnClick()
{
    accept();
}

QString TSettings_Form::resultsLogFile() const
{
    return Quiz_Results_Log_File_Name_Edit->text();
}
QString TSettings_Form::resultsLogPath() const
{
    return ::resultsLogPath(m_settings);
}
QString TSettings_Form::questionBankFile() const
{
    return Quiz_Q_and_A_File_Edit->text();
}
int TSettings_Form::defaultTimeAllowed() const
{
    return Default_Time_Allowed_SpinEdit->value();
}
int TSettings_Form::defaultWeighting() const
{
    return Default_Question_Weighting_SpinEdit->value();
}
int TSettings_Form::numberToAsk() const
{
    return Number_Questions_To_Ask_SpinEdit->value();
}
bool TSettings_Form::playSounds() const
{
    return Play_Sounds_CheckBox->isChecked();
}
int TSettings_Form::letterDelayMs() const
{
    return Question_Letter_Delay_Millisec_SpinEdit->value();
}
