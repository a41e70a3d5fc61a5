// Small services every command uses: re-posting a command and the busy cursor.
#pragma once

namespace orvane {

// Runs command id after the current event has finished (through the toolkit's queue).
void PostCommand(int id);
// Shows the busy cursor around long work; pairs nest, the cursor goes with the last EndBusy.
void BeginBusy();
void EndBusy();

// BeginBusy for the lifetime of the object, so every return path restores the cursor.
class CBusyScope {
public:
    CBusyScope() { BeginBusy(); }
    ~CBusyScope() { EndBusy(); }
    CBusyScope(const CBusyScope&) = delete;
    CBusyScope& operator=(const CBusyScope&) = delete;
};

}  // namespace orvane
