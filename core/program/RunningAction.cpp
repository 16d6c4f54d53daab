/*
 * Counts the live RunningAction objects and holds back a requested quit until the count returns to
 * zero, so nested actions delay it too.
 */
#include "program/RunningAction.h"

namespace {
int g_running = 0;
bool g_quitPending = false;
std::function<void()> g_quit;

void quitNow()
{
    // Cleared before the call, so an action that ends during g_quit does not quit again.
    g_quitPending = false;
    if (g_quit)
        g_quit();
}
} // namespace

RunningAction::RunningAction()
{
    ++g_running;
}

RunningAction::~RunningAction()
{
    if (--g_running == 0 && g_quitPending)
        quitNow();
}

bool RunningAction::anyRunning()
{
    return g_running > 0;
}

void quitWhenIdle()
{
    if (!g_quit)
        return;
    if (g_running == 0)
        quitNow();
    else
        g_quitPending = true;
}

void setQuitAction(std::function<void()> quit)
{
    g_quit = std::move(quit);
    g_quitPending = false;
}
