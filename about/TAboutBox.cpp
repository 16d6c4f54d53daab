/*
 * Builds the About box with only its object name; the window title waits for a call to Set_Texts.
 */
#include "about/TAboutBox.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
}

void TAboutBox::Set_Texts()
{
    setWindowTitle(QStringLiteral("About Trivolo v1.0 ..."));
}

QString TAboutBox::productName() const
{
    return QStringLiteral("Trivolo v1.0");
}
