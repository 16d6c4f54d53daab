#pragma once

#include <QApplication>
#include <QObject>

// The application object. Besides the message loop it is the program's last
// guard: an error that escapes an event handler is shown by Report_Error and
// the loop goes on with whatever state the handler had reached.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// Reports the exception being handled (call inside a catch block).
void reportCurrentException() noexcept;

// Runs an action and reports any error that escapes it. Every handler runs
// through this, so no exception ever unwinds through the toolkit's frames.
template <typename Action> void runGuarded(Action&& action) noexcept
{
    try {
        action();
    } catch (...) {
        reportCurrentException();
    }
}

// Connects a signal to a handler of the program, guarded as above.
template <typename Sender, typename Signal, typename Receiver>
QMetaObject::Connection connectHandler(Sender* sender, Signal signal, Receiver* receiver, void (Receiver::*handler)())
{
    return QObject::connect(
        sender, signal, receiver, [receiver, handler] { runGuarded([&] { (receiver->*handler)(); }); });
}
