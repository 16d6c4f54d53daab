#pragma once

#include <QString>

#include <functional>

// The two kinds of message the program shows itself (an information box and
// an error box) and the central report of an error that abandoned an action.
// All are modal with one "&OK" button that Enter and Escape press, centred on
// the screen.

struct ShownMessageBox {
    enum Kind { Information, Error, Report };
    Kind kind;
    QString title;
    QString text;
};

// Title "Information", information icon.
void Show_Information_Box(const QString& text);
// Title "Error", stop icon.
void Show_Error_Box(const QString& text);
// The report of an error that escaped an action: stop icon, the application
// title (cut to 63 characters) as title, the message followed by a full stop.
void Report_Error(const QString& message);

// The application title ("Trivolo v1.0" once the main window is shown); it
// titles error reports.
QString applicationTitle();
void setApplicationTitle(const QString& title);

// Test seam: while set, every box is handed to the interceptor instead of
// being shown, so a test never waits on a modal box. Pass {} to clear.
using MessageBoxInterceptor = std::function<void(const ShownMessageBox&)>;
void setMessageBoxInterceptor(MessageBoxInterceptor interceptor);
