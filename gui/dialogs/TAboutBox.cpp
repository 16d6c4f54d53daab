#include "dialogs/TAboutBox.h"

#include "server/Outbox.h"
#include "services/BuildInfo.h"
#include "services/TApplication.h"
#include "settings/AdminConfig.h"
#include "settings/SettingsTable.h"
#include "util/FileLocations.h"
#include "util/Platform.h"
#include "widgets/BlackText.h"
#include "widgets/PathLabel.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

// Set by ProgramWindows (app/), for as long as it lives, and only by it.
TAboutBox* AboutBox = nullptr;

namespace {

// The box's sans-serif: 11 pixels is 8 points, 13 pixels 10 points.
QFont sansSerif(int pixelHeight, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

template <typename Widget> Widget* place(Widget* widget, const char* name, int left, int top, int width, int height)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

QLabel* label(QWidget* parent, const char* name, int left, int top, int width, int height, const QFont& font,
    bool wordWrap = false, const QString& text = {})
{
    auto* result = place(new QLabel(text, parent), name, left, top, width, height);
    result->setFont(font);
    result->setWordWrap(wordWrap);
    return result;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    // A title bar with a close box and no minimize or maximize button: a
    // box of texts closes however a dialog is closed.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(339, 283);
    // The box's own font, which the two address buttons use.
    setFont(sansSerif(13, true));
    setBlackText(this);

    const QFont small = sansSerif(11, false);
    const QFont smallBold = sansSerif(11, true);
    const QFont large = sansSerif(13, false);
    const QFont largeBold = sansSerif(13, true);

    Panel1 = place(new QFrame(this), "Panel1", 8, 6, 321, 233);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setMidLineWidth(1);

    ProgramIcon = place(new QLabel(Panel1), "ProgramIcon", 8, 8, 65, 57);
    // Drawn at the first show, like the OK button's tick: the picture takes
    // a large font of its own, which the program's start need not wait for.
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setToolTip(tr("Hey, don't poke me there !!"));

    ProductName = label(Panel1, "ProductName", 88, 16, 217, 13, smallBold, false, BuildInfo::productName);
    Author_and_Date = label(Panel1, "Author_and_Date", 88, 40, 225, 13, smallBold);
    Developed_using = label(Panel1, "Developed_using", 8, 88, 305, 13, small, true);
    Copyright = label(Panel1, "Copyright", 8, 112, 305, 13, small);
    Comments = label(Panel1, "Comments", 8, 160, 153, 13, small, true);
    //: A fixed-size label (151 pixels) of the About box
    Label3 = label(Panel1, "Label3", 8, 212, 151, 16, large, false, tr("Free System Resources :"));
    //: A fixed-size label (50 pixels) of the About box, replaced by the percentage once shown
    Label4 = label(Panel1, "Label4", 200, 212, 50, 16, largeBold, false, tr("Free %"));
    WEB_Page_Label = label(Panel1, "WEB_Page_Label", 8, 186, 153, 13, small, true);

    Email_Button = place(new QPushButton(Panel1), "Email_Button", 144, 152, 169, 25);
    Email_Button->setToolTip(tr("Click to copy EMail Address to Windows' Clipboard."));
    WEB_Button = place(new QPushButton(Panel1), "WEB_Button", 144, 178, 169, 27);
    WEB_Button->setToolTip(tr("Click to copy WEB Page Address to Windows' Clipboard."));

    // Its tick comes from the icon theme, looked up at the first show: the
    // look-up would cost the program's start several milliseconds.
    //: Caption of a fixed-size button (77 pixels, with an icon) of the About box; keep it short
    OKButton = place(new QPushButton(tr("OK"), this), "OKButton", 131, 248, 77, 27);
    OKButton->setFont(smallBold);
    OKButton->setDefault(true);

    Hidden_EditBox = place(new QLineEdit(QStringLiteral("Hidden_EditBox"), this), "Hidden_EditBox", 216, 246, 121, 24);
    Hidden_EditBox->hide();

    // Two lines between the copyright and the e-mail button: at 10 pixels
    // both fit the 24 pixels there.
    Files_Label = place(new PathLabel(Panel1), "Files_Label", 8, 128, 305, 24);
    Files_Label->setFont(sansSerif(10, false));

    Server_Waiting_Label = label(this, "Server_Waiting_Label", 8, 282, 321, 16, small, false);
    Server_Waiting_Label->hide();

    connectHandler(Email_Button, &QPushButton::clicked, this, &TAboutBox::Email_ButtonClick);
    connectHandler(WEB_Button, &QPushButton::clicked, this, &TAboutBox::WEB_ButtonClick);
    connectHandler(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::Set_Texts()
{
    setWindowTitle(tr("About Trivolo v1.0 ..."));
    ProductName->setText(BuildInfo::productName);
    Author_and_Date->setText(tr(BuildInfo::authorAndDate));
    Developed_using->setText(tr(BuildInfo::developedUsing));
    Copyright->setText(tr(BuildInfo::copyright));
    //: A fixed-size label (153 pixels, wraps) of the About box
    Comments->setText(tr("Send comments / email to:"));
    WEB_Page_Label->setText(tr(BuildInfo::webPageTitle));
    Email_Button->setText(BuildInfo::emailAddress);
    WEB_Button->setText(BuildInfo::webPageAddress);
}

QString TAboutBox::productName() const
{
    return ProductName->text();
}

void TAboutBox::FormActivate()
{
    //: The free memory as a percentage
    Label4->setText(tr("%1%").arg(platformFreeMemoryPercent()));
}

void TAboutBox::Email_ButtonClick()
{
    copyToClipboard(Email_Button->text());
}

void TAboutBox::WEB_ButtonClick()
{
    copyToClipboard(WEB_Button->text());
}

void TAboutBox::OKButtonClick()
{
    accept();
}

void TAboutBox::copyToClipboard(const QString& text)
{
    Hidden_EditBox->setText(text);
    Hidden_EditBox->selectAll();
    Hidden_EditBox->copy();
}

QStringList TAboutBox::filePathLines() const
{
    const FileLocations locations = FileLocations::current();
    const QString settingsFile = FileLocations::displayPath(locations.settingsFile());
    // Where the administrator turned actions off or fixed settings, the box
    // says the settings are managed; each control turned off names the file.
    // What of the administrator's files could not be read is said here, each
    // line with its number: the place an administrator looks when every
    // control is off.
    static const AdminConfig none;
    const AdminConfig& admin = m_admin ? *m_admin : none;
    const QStringList problems = admin.problems();
    const QString settingsLine = !problems.isEmpty()
        ? tr("Settings (managed by the administrator; %1): %2").arg(problems.join(u' '), settingsFile)
        : admin.managesSettings(SettingsTable::kSection)
        ? tr("Settings (managed by the administrator): %1").arg(settingsFile)
        : tr("Settings: %1").arg(settingsFile);
    return { settingsLine, tr("Bank and log folder: %1").arg(FileLocations::displayPath(locations.dataFolder())) };
}

void TAboutBox::showEvent(QShowEvent* event)
{
    if (OKButton->icon().isNull())
        OKButton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    if (ProgramIcon->pixmap().isNull())
        ProgramIcon->setPixmap(BuildInfo::programPicture());
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        Files_Label->setLines(filePathLines());
        runGuarded([this] {
            const Outbox outbox(Outbox::defaultFolder());
            QString waiting = waitingForServerLine(outbox.waitingCount());
            // Nothing waits, yet the last try failed (a password refused at
            // the start): the teacher learns it here too.
            if (waiting.isEmpty() && !outbox.problem().isEmpty())
                waiting = tr("The last try to reach the results server failed");
            Server_Waiting_Label->setText(waiting);
            Server_Waiting_Label->setToolTip(outbox.problem());
            Server_Waiting_Label->setVisible(!waiting.isEmpty());
            setFixedSize(339, waiting.isEmpty() ? 283 : 303);
        });
        runGuarded([this] { FormActivate(); });
        OKButton->setFocus(Qt::OtherFocusReason);
    }
}
