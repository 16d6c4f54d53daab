#pragma once

#include <QString>
#include <functional>

class QAccessibleEvent;
class QObject;

// Speaks a short message to a screen reader on behalf of a control (the
// countdown's milestones, a question as a whole). The window says what to
// announce; how it reaches assistive technology is this seam's business, so a
// test can record the messages and a newer toolkit can replace the events.
class Announcer {
public:
    virtual ~Announcer() = default;
    virtual void announce(QObject* source, const QString& text) = 0;
};

// The announcer of the program: Qt's announcement event where the toolkit has
// one; before it (Qt 6.4 on Debian 12) the events that exist there: the
// source's description becomes the message (a description change), a value
// change when the source has a value, and an alert.
class AccessibleEventAnnouncer : public Announcer {
public:
    // Events go to Qt's accessibility (to the desktop's bus while a screen
    // reader listens), or to send, which tests pass to see them.
    using EventSink = std::function<void(QAccessibleEvent*)>;
    explicit AccessibleEventAnnouncer(EventSink send = {});

    void announce(QObject* source, const QString& text) override;

private:
    EventSink m_send;
};
