// The interrupt flag and the button-held flag of the drawing passes.
#include "display/interrupt.h"

#include "shell/toolkit.h"

namespace orvane {
namespace {

bool g_interrupted = false;
bool g_buttonHeld = false;

}  // namespace

bool InterruptRequested() {
    if (g_buttonHeld || g_interrupted)
        return g_interrupted;
    if (Toolkit().InterruptRequested())
        g_interrupted = true;
    return g_interrupted;
}

void ClearInterrupt() {
    g_interrupted = false;
}

void SetButtonHeld(bool held) {
    g_buttonHeld = held;
}

bool ButtonHeld() {
    return g_buttonHeld;
}

}  // namespace orvane
