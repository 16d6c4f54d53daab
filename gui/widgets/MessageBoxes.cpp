#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString g_applicationTitle = QStringLiteral("trivolo");
MessageBoxInterceptor g_interceptor;

// Returns true when the box was closed with Yes (only a question has one).
bool showBox(ShownMessageBox::Kind kind, const QString& title, const QString& text)
{
    if (g_interceptor) {
        // Copied first: an interceptor may replace itself.
        const MessageBoxInterceptor interceptor = g_interceptor;
        ShownMessageBox shown { kind, title, text };
        interceptor(shown);
        return kind == ShownMessageBox::Question && shown.answeredYes;
    }
    // No parent: Qt then centres the box on the screen, and its own width
    // rule wraps long texts.
    const QMessageBox::Icon icon = kind == ShownMessageBox::Information ? QMessageBox::Information
        : kind == ShownMessageBox::Question                             ? QMessageBox::Question
                                                                        : QMessageBox::Critical;
    QMessageBox box(icon, title, text, QMessageBox::NoButton);
    box.setTextFormat(Qt::PlainText);
    if (kind == ShownMessageBox::Question) {
        //: Button of a question box
        QPushButton* yes = box.addButton(QCoreApplication::translate("MessageBoxes", "&Yes"), QMessageBox::YesRole);
        //: Button of a question box
        QPushButton* no = box.addButton(QCoreApplication::translate("MessageBoxes", "&No"), QMessageBox::NoRole);
        box.setDefaultButton(no);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes;
    }
    //: Button of an information or error box
    QPushButton* ok = box.addButton(QCoreApplication::translate("MessageBoxes", "&OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return false;
}

} // namespace

void Show_Information_Box(const QString& text)
{
    //: Title of a message box that informs
    showBox(ShownMessageBox::Information, QCoreApplication::translate("MessageBoxes", "Information"), text);
}

void Show_Error_Box(const QString& text)
{
    //: Title of a message box that reports an error
    showBox(ShownMessageBox::Error, QCoreApplication::translate("MessageBoxes", "Error"), text);
}

bool Ask_Question_Box(const QString& text)
{
    //: Title of a message box that asks Yes or No
    return showBox(ShownMessageBox::Question, QCoreApplication::translate("MessageBoxes", "Question"), text);
}

void Report_Error(const QString& message)
{
    //: An unexpected error's report: %1 is its message, without a full stop
    showBox(ShownMessageBox::Report, g_applicationTitle.left(63),
        QCoreApplication::translate("MessageBoxes", "%1.").arg(message));
}

QString applicationTitle()
{
    return g_applicationTitle;
}

void setApplicationTitle(const QString& title)
{
    g_applicationTitle = title;
}

void setMessageBoxInterceptor(MessageBoxInterceptor interceptor)
{
    g_interceptor = std::move(interceptor);
}
