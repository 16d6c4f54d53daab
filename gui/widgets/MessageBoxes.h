#pragma once

#include <QString>
#include <functional>

// The kinds of message the program shows itself (an information box, an
// error box, and the one question, asked before something is lost for good)
// and the central report of an error that abandoned an action. All are modal
// and centred on the screen; all but the question have one "&OK" button that
// Enter and Escape press.

struct ShownMessageBox {
    enum Kind { Information, Error, Report, Question };
    Kind kind;
    QString title;
    QString text;
    // A question's answer: an interceptor sets it to answer Yes; left alone,
    // the answer is No, the question's default.
    bool answeredYes = false;
};

// Title "Information", information icon.
void Show_Information_Box(const QString& text);
// Title "Error", stop icon.
void Show_Error_Box(const QString& text);
// Title "Question", question icon, the buttons "&Yes" and "&No"; No is the
// default button and Escape's, so only a deliberate Yes goes ahead. True when
// the answer is Yes.
bool Ask_Question_Box(const QString& text);
// The report of an error that escaped an action: stop icon, the application
// title (cut to 63 characters) as title, the message followed by a full stop.
void Report_Error(const QString& message);

// The application title ("Trivolo v1.0" once the main window is shown); it
// titles error reports.
QString applicationTitle();
void setApplicationTitle(const QString& title);

// Test seam: while set, every box is handed to the interceptor instead of
// being shown, so a test never waits on a modal box; it answers a question
// by setting answeredYes. Pass {} to clear.
using MessageBoxInterceptor = std::function<void(ShownMessageBox&)>;
void setMessageBoxInterceptor(MessageBoxInterceptor interceptor);
