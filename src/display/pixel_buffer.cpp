// The view window's picture.
#include "display/pixel_buffer.h"

#include <algorithm>

namespace orvane {

// Refills the whole picture with background, so earlier drawing is lost even at an unchanged size.
void CPixelBuffer::Resize(int width, int height) {
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_pixels.assign(static_cast<size_t>(m_width) * m_height, PackPixel(kBackgroundColour));
}

}  // namespace orvane
