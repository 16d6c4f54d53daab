/*
 * Routes the program's messages through showBox, which either hands them to the interceptor or
 * runs a modal box. The title and the interceptor are file-wide state, so a change applies from
 * the next message on.
 */
#include "app/ui/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString g_applicationTitle = QStringLiteral("trivolo");
MessageBoxInterceptor g_interceptor;

void showBox(ShownMessageBox::Kind kind, const QString& title, const QString& text)
{
    if (g_interceptor) {
        // Copied first: an interceptor may replace itself.
        const MessageBoxInterceptor interceptor = g_interceptor;
        // Runs in place of the box and returns to the caller just as a closed box would.
        interceptor(ShownMessageBox{kind, title, text});
        return;
    }
    // No parent: Qt then centres the box on the screen, and its own width
    // rule wraps long texts.
    QMessageBox box(kind == ShownMessageBox::Information ? QMessageBox::Information : QMessageBox::Critical,
                    title, text, QMessageBox::NoButton);
    QPushButton* ok = box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    // Without this Qt guesses the format, and a message that looks like HTML would lose its tags.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void Show_Information_Box(const QString& text)
{
    showBox(ShownMessageBox::Information, QStringLiteral("Information"), text);
}

void Show_Error_Box(const QString& text)
{
    showBox(ShownMessageBox::Error, QStringLiteral("Error"), text);
}

void Report_Error(const QString& message)
{
    // The full stop is added unconditionally, so callers pass the message without one.
    showBox(ShownMessageBox::Report, g_applicationTitle.left(63), message + u'.');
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
    // An empty function tests false in showBox, which brings the real boxes back.
    g_interceptor = std::move(interceptor);
}
