// Keeping the pictures a benchmark measured, to look at them beside the yardstick's.
#pragma once

#include <string>

#include "display/pixel_buffer.h"
#include "display/viewport.h"

namespace orvane {

// Writes the viewport's rectangle of the buffer (without the window's frame) as
// folder/name.ppm and, when ImageMagick's convert is there, as folder/name.png. Says on
// standard error what it could not write; the benchmark goes on either way.
void SaveViewportFrame(const CPixelBuffer& buffer, const CViewport& viewport,
                       const std::string& folder, const std::string& name);

}  // namespace orvane
