// Reading Windows bitmap files into pictures of blue, green, red bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvane {

// A loaded bitmap: height rows of rowBytes bytes, three bytes per pixel (blue, green, red),
// bottom row first, each row padded to a multiple of 4 bytes.
struct Picture {
    int width = 0;
    int height = 0;
    int rowBytes = 0;  // ((width * 3 + 3) / 4) * 4
    std::vector<std::uint8_t> pixels;
    std::string path;  // where it was loaded from

    // The blue, green, red bytes of pixel (x, y), y counted from the bottom row.
    const std::uint8_t* Pixel(int x, int y) const {
        return pixels.data() + static_cast<std::size_t>(y) * rowBytes + x * 3;
    }
};

// The largest picture a bitmap may make, in bytes of pixels; larger ones are refused.
inline constexpr std::size_t kMaxPictureBytes = std::size_t{256} << 20;

// Decodes the bytes of a bitmap file: 1, 4 and 8 bits per pixel through their palette, 24 bits
// as they are; a top-down file (negative height) is turned bottom row first. Nothing for any
// other bit count, a compressed file, a header that does not fit together or pixel rows the
// bytes do not hold; never reads outside bytes.
std::optional<Picture> DecodeBitmap(std::span<const std::uint8_t> bytes);
// DecodeBitmap of the file at path (an empty path or an unreadable file gives nothing); the
// picture's path is path.
std::optional<Picture> ReadBitmapFile(const std::string& path);

}  // namespace orvane
