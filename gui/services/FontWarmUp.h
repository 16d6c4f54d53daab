#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

// Prepares the fonts on a thread of its own while the main thread starts the
// program. First it reads the desktop's font configuration, while the
// application object connects to the display and loads its plugins; then,
// once main says the application object exists, it fills Qt's font
// database, while the main window's first controls are being built. The
// first text the main window measures would otherwise wait for both: they
// are the largest steps of the start that need no window.
//
// main builds one before the application object and finishes it before the
// application object goes. Both steps give the same result whichever thread
// takes them first (the font configuration is the process's own, the font
// database is guarded for use from any thread), so a warm-up that is late,
// or that could not start, costs nothing but its own time.
class FontWarmUp {
public:
    FontWarmUp() noexcept;
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // The application object exists: the font database can be filled.
    void applicationReady() noexcept;

    // Waits for the thread. Called before the application object goes, as
    // the font database goes with it; a database not yet begun is left to
    // the main thread.
    void finish() noexcept;

    // Whether the thread has ended (or never started); for the main thread.
    bool finished() const noexcept { return !m_thread.joinable(); }

private:
    enum class Stage { WaitingForApplication, ApplicationReady, Finishing };

    void run();
    void moveTo(Stage stage) noexcept;

    std::mutex m_mutex;
    std::condition_variable m_stageChanged;
    Stage m_stage = Stage::WaitingForApplication;
    std::thread m_thread;
};
