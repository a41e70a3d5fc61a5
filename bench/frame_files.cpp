// Binary PPM of a viewport, then PNG through ImageMagick.
#include "frame_files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace orvane {
namespace {

// Saves the part of a viewport that lies inside the buffer as a binary PPM and has convert make a
// PNG of it. SaveViewportFrame derives both paths from one base name and starts convert only after
// WritePpm has succeeded, since the PPM is its input. Failures are printed and not returned.
bool WritePpm(const CPixelBuffer& buffer, const CViewport& viewport, const std::string& path) {
    // The rectangle is clipped to the buffer, with x1 and y1 exclusive: left -10 and width 100
    // give columns 0 to 89.
    const int x0 = std::max(viewport.m_left, 0);
    const int y0 = std::max(viewport.m_top, 0);
    const int x1 = std::min(viewport.m_left + viewport.m_width, buffer.Width());
    const int y1 = std::min(viewport.m_top + viewport.m_height, buffer.Height());
    if (x1 <= x0 || y1 <= y0)
        return false;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    std::fprintf(file, "P6\n%d %d\n255\n", x1 - x0, y1 - y0);
    std::vector<unsigned char> row(static_cast<std::size_t>(x1 - x0) * 3);
    bool written = true;
    for (int y = y0; y < y1 && written; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Rgb c = buffer.ColourAt(x, y);
            const std::size_t at = static_cast<std::size_t>(x - x0) * 3;
            row[at] = c.r;
            row[at + 1] = c.g;
            row[at + 2] = c.b;
        }
        written = std::fwrite(row.data(), 1, row.size(), file) == row.size();
    }
    // fclose stands first so that the file is closed even after a short write; it can also report
    // buffered bytes that failed to reach the disk.
    return std::fclose(file) == 0 && written;
}

}  // namespace

void SaveViewportFrame(const CPixelBuffer& buffer, const CViewport& viewport,
                       const std::string& folder, const std::string& name) {
    const std::string base = folder + "/" + name;
    if (!WritePpm(buffer, viewport, base + ".ppm")) {
        std::fprintf(stderr, "cannot write %s.ppm\n", base.c_str());
        return;
    }
    const std::string command = "convert '" + base + ".ppm' '" + base + ".png' > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "%s.png not made (ImageMagick's convert missing?)\n", base.c_str());
}

}  // namespace orvane
