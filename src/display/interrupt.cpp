// The interrupt flag and the button-held flag of the drawing passes.
#include "display/interrupt.h"

#include <chrono>

#include "shell/toolkit.h"

namespace orvane {
namespace {

using Clock = std::chrono::steady_clock;

// Looking at pending input runs the toolkit's event loop; a pass asks once per patch or face,
// so after the first look of a pass the input is looked at every few milliseconds only.
constexpr auto kPollInterval = std::chrono::milliseconds(10);

bool g_interrupted = false;
bool g_buttonHeld = false;
bool g_polledThisPass = false;
Clock::time_point g_lastPoll;

}  // namespace

bool InterruptRequested() {
    if (g_buttonHeld || g_interrupted)
        return g_interrupted;
    const Clock::time_point now = Clock::now();
    if (g_polledThisPass && now - g_lastPoll < kPollInterval)
        return false;
    g_polledThisPass = true;
    g_lastPoll = now;
    if (Toolkit().InterruptRequested())
        g_interrupted = true;
    return g_interrupted;
}

void ClearInterrupt() {
    g_interrupted = false;
    g_polledThisPass = false;
}

void SetButtonHeld(bool held) {
    g_buttonHeld = held;
}

bool ButtonHeld() {
    return g_buttonHeld;
}

}  // namespace orvane
