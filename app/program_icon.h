// The program icon, drawn in code: for the windows and, as PNG files, for the desktop's icon
// theme.
#pragma once

#include <QIcon>
#include <QImage>

namespace orvane {

// A gold ring set with a blue stone, at 16, 24, 32, 48, 64 and 128 pixels.
QIcon ProgramIcon();

// The same picture size x size pixels on a transparent ground; needs no application object.
QImage ProgramIconImage(int size);

}  // namespace orvane
