// PostCommand and the nesting busy cursor, through the toolkit seam.
#include "shell/shell_services.h"

#include "shell/toolkit.h"

namespace orvane {
namespace {

int g_busyDepth = 0;

}  // namespace

void PostCommand(int id) {
    Toolkit().PostCommand(id);
}

void BeginBusy() {
    if (g_busyDepth++ == 0)
        Toolkit().SetBusyCursor(true);
}

void EndBusy() {
    if (g_busyDepth == 0)
        return;
    if (--g_busyDepth == 0)
        Toolkit().SetBusyCursor(false);
}

}  // namespace orvane
