// The interrupt flag and the button-held flag of the drawing passes.
#include "display/interrupt.h"

#include "shell/toolkit.h"

namespace orvane {
namespace {

// Looking at pending input runs the toolkit's event loop; a pass asks once per patch or face,
// so after the first look of a pass the input is looked at every few milliseconds only.
constexpr auto kPollInterval = std::chrono::milliseconds(10);

CInterruptState* g_current = nullptr;

}  // namespace

bool CInterruptState::Requested() {
    if (m_buttonHeld || m_interrupted)
        return m_interrupted;
    const Clock::time_point now = Clock::now();
    if (m_polledThisPass && now - m_lastPoll < kPollInterval)
        return false;
    m_polledThisPass = true;
    m_lastPoll = now;
    if (Toolkit().InterruptRequested())
        m_interrupted = true;
    return m_interrupted;
}

void CInterruptState::Clear() {
    m_interrupted = false;
    m_polledThisPass = false;
}

void SetCurrentInterruptState(CInterruptState* state) {
    g_current = state;
}

bool InterruptRequested() {
    return g_current != nullptr && g_current->Requested();
}

void ClearInterrupt() {
    if (g_current != nullptr)
        g_current->Clear();
}

void SetButtonHeld(bool held) {
    if (g_current != nullptr)
        g_current->SetButtonHeld(held);
}

bool ButtonHeld() {
    return g_current != nullptr && g_current->ButtonHeld();
}

}  // namespace orvane
