#pragma once

#include <QObject>
#include <memory>

class Announcer;
class TGauge;
struct MainWindowControls;

// What a screen reader finds in the main window: the edit boxes named by
// their labels, the question area read as a whole, the choices with their
// keys, the countdown bar as "Time left" in seconds; the hidden storage (the
// layout snapshot, the bank's lists, the sound player) out of reach; and the
// countdown announced at its milestones only (the quiz session says which
// second is one). Built once by the main window, after its controls.
class MainWindowAccessibility : public QObject {
    Q_OBJECT
public:
    MainWindowAccessibility(QObject* parent, const MainWindowControls& controls);
    ~MainWindowAccessibility() override;

    // Replaces how announcements reach assistive technology (tests record them).
    void setAnnouncer(std::unique_ptr<Announcer> announcer);

    // A second of the countdown has gone; announcement is the session's for
    // that second (empty for most).
    void countdownTicked(const QString& announcement);

private:
    TGauge* m_gauge;
    std::unique_ptr<Announcer> m_announcer;
};
