#pragma once

#include <functional>

// Marks a quiz action (a button click or a countdown tick) as running for as
// long as the object lives. Such an action may wait in an event loop of its
// own (the letter-by-letter reveal, a message box), and quitting the
// application would make every running loop return at once and cut it short;
// so a close of the main window quits only once no action is running.
class RunningAction {
public:
    RunningAction();
    ~RunningAction();
    RunningAction(const RunningAction&) = delete;
    RunningAction& operator=(const RunningAction&) = delete;

    static bool anyRunning();
};

// The main window has closed: quit now if no action runs, else as soon as the
// last one has finished. Does nothing until a quit action is set.
void quitWhenIdle();

// What quitting does (the program passes the application's quit; tests a
// recorder). Pass {} to clear.
void setQuitAction(std::function<void()> quit);
