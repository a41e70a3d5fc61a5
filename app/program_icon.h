// The program icon, drawn in code.
#pragma once

#include <QIcon>

namespace orvane {

// A gold ring set with a blue stone, at 16, 24, 32, 48, 64 and 128 pixels.
QIcon ProgramIcon();

}  // namespace orvane
