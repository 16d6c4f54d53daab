#include "settings/ui/SettingsStore.h"

#include "app/FileLocations.h"
#include "app/ui/MessageBoxes.h"
#include "app/ui/TMainForm1.h"
#include "quiz/ui/LastQuizReview.h"
#include "settings/IniFile.h"
#include "settings/SettingsRules.h"
#include "settings/WindowPlacement.h"
#include "settings/ui/FrameGeometryKeeper.h"
#include "settings/ui/TSettings_Form.h"
#include "settings/ui/TSpinEdit.h"
#include "util/FileUtils.h"
#include "util/TextUtils.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <optional>

namespace {

const QString kSection = QStringLiteral("quiz");

const QString kTop = QStringLiteral("window_top_posn");
const QString kLeft = QStringLiteral("window_left_posn");
const QString kWidth = QStringLiteral("window_Width");
const QString kHeight = QStringLiteral("window_Height");
const QString kResultsLog = QStringLiteral("Quiz_Results_Log_File_Name_Edit");
const QString kQuestionBank = QStringLiteral("Quiz_Q_and_A_File_Edit");
const QString kDefaultResultsLog = QStringLiteral("trivolo.log");
const QString kDefaultQuestionBank = QStringLiteral("quizqst.txt");
const QString kTimeAllowed = QStringLiteral("Default_Time_Allowed_SpinEdit");
const QString kWeighting = QStringLiteral("Default_Question_Weighting_SpinEdit");
const QString kNumberToAsk = QStringLiteral("Number_Questions_To_Ask_SpinEdit");
const QString kPlaySounds = QStringLiteral("Play_Sounds_CheckBox");
const QString kLetterDelay = QStringLiteral("Question_Letter_Delay_Millisec_SpinEdit");
// Whether File > Review Last Quiz may show the last quiz. Not in the settings
// dialog, so a candidate cannot switch it back on: an exam room writes it
// into the file by hand, set to 0. It is read only: a save leaves its line as
// it is, like every line that is not one of the keys written here, and a file
// without it stays byte for byte the file it was.
const QString kReviewLastQuiz = QStringLiteral("Review_Last_Quiz_Option");

} // namespace

QString Settings_File_Path()
{
    return FileLocations::current().settingsFile();
}

void Load_Settings()
{
    // A user without a settings file of their own starts from the
    // administrator's, when there is one.
    const FileLocations locations = FileLocations::current();
    QString path = locations.settingsFile();
    const QString starting = locations.startingSettingsFile();
    if (!starting.isEmpty() && !QFileInfo::exists(path))
        path = starting;
    // The file is read once for all the values below.
    IniFile ini(path);
    ini.holdContents();

    // Each value takes effect at once and in this order, as the layout
    // follows every change of size.
    if (MainForm1) {
        TMainForm1* window = MainForm1;
        // A stored size is the outer one. Without one (the first run) the
        // window takes the size at which its client area has the design
        // size, whatever the frame around it, so the layout shows unscaled;
        // the outer size this gives is what the close stores. Stored values
        // are brought onto the screen first, so the window always appears.
        const QSize design = window->designWindowSize();
        const StoredWindowPlace stored = readStoredWindowPlace(ini);
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect usable
            = usableWindowGeometry(stored, design, screen ? screen->availableVirtualGeometry() : QRect());
        FrameGeometryKeeper::setOuterTop(window, usable.top());
        FrameGeometryKeeper::setOuterLeft(window, usable.left());
        if (stored.width)
            FrameGeometryKeeper::setOuterWidth(window, usable.width());
        else
            FrameGeometryKeeper::setInnerWidth(window, design.width());
        if (stored.height)
            FrameGeometryKeeper::setOuterHeight(window, usable.height());
        else
            FrameGeometryKeeper::setInnerHeight(window, design.height());
        // Some platforms nudge a window that reaches past the screen's top or
        // left edge when it is resized; the stored place is where it goes.
        window->move(usable.left(), usable.top());
    }

    if (!Settings_Form)
        return;
    TSettings_Form* form = Settings_Form;
    // A path too long to be used is reported, never cut into another path.
    const StoredPath log
        = storedPath(ini.readStoredText(kSection, kResultsLog), kResultsLog, kDefaultResultsLog, ini.fileName());
    const StoredPath bank
        = storedPath(ini.readStoredText(kSection, kQuestionBank), kQuestionBank, kDefaultQuestionBank, ini.fileName());
    form->Quiz_Results_Log_File_Name_Edit->setText(log.path);
    form->Quiz_Q_and_A_File_Edit->setText(bank.path);
    // The fields bring a value into their range themselves.
    form->Default_Time_Allowed_SpinEdit->setValue(ini.readInteger(kSection, kTimeAllowed, 5));
    form->Default_Question_Weighting_SpinEdit->setValue(ini.readInteger(kSection, kWeighting, 1));
    form->Number_Questions_To_Ask_SpinEdit->setValue(ini.readInteger(kSection, kNumberToAsk, 5));
    form->Play_Sounds_CheckBox->setChecked(ini.readBool(kSection, kPlaySounds, true));
    form->Question_Letter_Delay_Millisec_SpinEdit->setValue(ini.readInteger(kSection, kLetterDelay, 25));
    if (MainForm1)
        MainForm1->lastQuizReview()->setAllowed(ini.readBool(kSection, kReviewLastQuiz, true));
    for (const StoredPath* path : { &log, &bank }) {
        if (!path->problem.isEmpty())
            Show_Error_Box(path->problem);
    }
}

void Save_Settings()
{
    const FileLocations locations = FileLocations::current();
    // Installed, the user's configuration folder may not exist yet; when it
    // cannot be made, the first write says so.
    if (locations.installed())
        QDir().mkpath(locations.userConfigFolder());
    IniFile ini(locations.settingsFile());

    if (MainForm1) {
        const QRect frame = FrameGeometryKeeper::outerGeometry(MainForm1);
        ini.writeInteger(kSection, kTop, frame.top());
        ini.writeInteger(kSection, kLeft, frame.left());
        ini.writeInteger(kSection, kWidth, frame.width());
        ini.writeInteger(kSection, kHeight, frame.height());
    }

    if (!Settings_Form)
        return;
    const TSettings_Form* form = Settings_Form;
    if (!keepsStoredPath(ini.readStoredText(kSection, kResultsLog), form->resultsLogFile(), kDefaultResultsLog))
        ini.writeString(kSection, kResultsLog, form->resultsLogFile());
    if (!keepsStoredPath(ini.readStoredText(kSection, kQuestionBank), form->questionBankFile(), kDefaultQuestionBank))
        ini.writeString(kSection, kQuestionBank, form->questionBankFile());
    ini.writeInteger(kSection, kTimeAllowed, form->defaultTimeAllowed());
    ini.writeInteger(kSection, kWeighting, form->defaultWeighting());
    ini.writeInteger(kSection, kNumberToAsk, form->numberToAsk());
    ini.writeBool(kSection, kPlaySounds, form->playSounds());
    ini.writeInteger(kSection, kLetterDelay, form->letterDelayMs());
}
