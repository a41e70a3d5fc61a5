// The pictures of toolbar 128's buttons, drawn in code.
#pragma once

#include <QIcon>

namespace orvane {

// The button picture of command id (one of toolbar 128's buttons); an empty icon otherwise.
QIcon ToolbarIcon(int id);

}  // namespace orvane
