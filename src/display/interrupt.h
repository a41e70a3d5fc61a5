// The interrupt test of long drawing and computing passes: Escape, or a click in the top rows.
#pragma once

#include <chrono>

namespace orvane {

// The interrupt flag and the button-held flag of one running program, with the time of the
// last look at pending input. The program-wide object holds one and installs it.
class CInterruptState {
public:
    // True once the user asked to stop. While a mouse button is held in a viewport, or once
    // the flag is set, the flag is returned without looking at input.
    bool Requested();
    // Clears the flag; the next Requested looks at input at once.
    void Clear();
    void SetButtonHeld(bool held) { m_buttonHeld = held; }
    bool ButtonHeld() const { return m_buttonHeld; }

private:
    using Clock = std::chrono::steady_clock;

    bool m_interrupted = false;
    bool m_buttonHeld = false;
    bool m_polledThisPass = false;
    Clock::time_point m_lastPoll;
};

// Installs state (not owned) as the running program's; nullptr leaves none, and then nothing
// is ever interrupted and the functions below do nothing.
void SetCurrentInterruptState(CInterruptState* state);

// The running program's CInterruptState::Requested; false when none is installed.
bool InterruptRequested();
// Clears the flag (the start of every redraw and long pass).
void ClearInterrupt();
// The button-held flag of the mouse routing: no interrupt is taken while a button is held.
void SetButtonHeld(bool held);
bool ButtonHeld();

}  // namespace orvane
