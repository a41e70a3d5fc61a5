// CDepthBuffer: clearing and the wrapped element lookup.
#include "display/depth_buffer.h"

#include <algorithm>

namespace orvane {
namespace {

// Keeps depths in rows of m_width, addressed from the clip corner and wrapped when they fall
// outside. The pixel at clip.x0, clip.y0 is element 0, so a partial Clear matches later At calls
// only when both get the same clip corner.
constexpr float kClearedDepth = -1.0f;

// The remainder keeps the sign of value, so size is added before the second one: -1 with size 10
// gives -1, then 9.
int Wrap(int value, int size) {
    return ((value % size) + size) % size;
}

}  // namespace

CDepthBuffer::CDepthBuffer(int width, int height)
    : m_width(std::max(width, 1)),
      m_height(std::max(height, 1)),
      m_depths(static_cast<size_t>(m_width) * m_height, kClearedDepth) {}

void CDepthBuffer::Clear(const ClipRect& clip) {
    const int w = clip.x1 - clip.x0 + 1;
    const int h = clip.y1 - clip.y0 + 1;
    if (w <= 0 || h <= 0 || w > m_width || h > m_height) {
        std::fill(m_depths.begin(), m_depths.end(), kClearedDepth);
        return;
    }
    for (int y = 0; y < h; ++y) {
        std::fill_n(m_depths.begin() + static_cast<std::ptrdiff_t>(y) * m_width, w, kClearedDepth);
    }
}

float& CDepthBuffer::At(int x, int y, const ClipRect& clip) {
    const size_t index = static_cast<size_t>(Wrap(y - clip.y0, m_height)) * m_width +
                         static_cast<size_t>(Wrap(x - clip.x0, m_width));
    return m_depths[index];
}

}  // namespace orvane
