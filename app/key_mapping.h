// The Qt key sequence of an accelerator of the command table.
#pragma once

#include <QKeySequence>

#include "interaction/command_table.h"

namespace orvane {

// The key sequence that presses accelerator's key with its modifiers.
QKeySequence ToKeySequence(const Accelerator& accelerator);

}  // namespace orvane
