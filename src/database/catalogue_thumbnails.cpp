// The cells' pixels.
#include "database/catalogue_thumbnails.h"

#include <filesystem>
#include <system_error>

#include "database/catalogue_grid.h"
#include "model/bmp_reader.h"

namespace orvane {
namespace {

// Paints one grid cell of a pixel buffer from a bitmap file and flips a highlight on it. DrawCell
// asks for the picture, turns a missing, oversized or unreadable one into a plain grey cell, and
// otherwise samples it to the cell size. The highlight is an exclusive-or on the pixels already
// there, so the caller must track whether it is currently on.
std::optional<Picture> ReadThumbnail(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMaxThumbnailFileBytes)
        return std::nullopt;
    return ReadBitmapFile(path);
}

void FillCell(CPixelBuffer& picture, int left, int top, Rgb colour) {
    for (int y = top; y < top + kCellSize; ++y)
        for (int x = left; x < left + kCellSize; ++x)
            if (picture.Contains(x, y))
                picture.At(x, y) = PackPixel(colour);
}

void XorRectangle(CPixelBuffer& picture, int x0, int y0, int x1, int y1, Rgb colour) {
    const std::uint32_t bits = PackPixel(colour) & 0x00FFFFFFu;
    const auto flip = [&](int x, int y) {
        if (picture.Contains(x, y))
            picture.At(x, y) ^= bits;
    };
    for (int x = x0; x <= x1; ++x) {
        flip(x, y0);
        flip(x, y1);
    }
    // The sides leave out rows y0 and y1, whose corners the loop above has already flipped; a
    // second flip would restore them and leave gaps.
    for (int y = y0 + 1; y < y1; ++y) {
        flip(x0, y);
        flip(x1, y);
    }
}

}  // namespace

void DrawCell(CPixelBuffer& picture, int left, int top, const std::optional<std::string>& path) {
    const std::optional<Picture> thumbnail = path ? ReadThumbnail(*path) : std::nullopt;
    if (!thumbnail || thumbnail->width <= 0 || thumbnail->height <= 0) {
        FillCell(picture, left, top, kEmptyCellColour);
        return;
    }
    // Nearest pixels: exactly a copy at 100 x 100, a stretch (or shrink) at any other size.
    for (int y = 0; y < kCellSize; ++y) {
        // Picture rows count from the bottom, so the cell's top takes the last one: at height 50,
        // y = 0 gives row 49 and y = 99 gives 49 - 49 = 0.
        const int sourceRow = thumbnail->height - 1 - y * thumbnail->height / kCellSize;
        for (int x = 0; x < kCellSize; ++x) {
            if (!picture.Contains(left + x, top + y))
                continue;
            const std::uint8_t* bgr = thumbnail->Pixel(x * thumbnail->width / kCellSize, sourceRow);
            picture.At(left + x, top + y) = PackPixel({bgr[2], bgr[1], bgr[0]});
        }
    }
}

void ToggleCellHighlight(CPixelBuffer& picture, int left, int top) {
    XorRectangle(picture, left + 1, top + 1, left + kCellSize - 2, top + kCellSize - 2,
                 {136, 136, 136});
    XorRectangle(picture, left + 2, top + 2, left + kCellSize - 3, top + kCellSize - 3,
                 {51, 51, 51});
}

}  // namespace orvane
