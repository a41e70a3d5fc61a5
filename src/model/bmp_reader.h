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
// The largest width or height a bitmap may give.
inline constexpr int kMaxBitmapDimension = 1 << 16;

// Why a bitmap was not read, with the header values a message quotes.
struct BitmapFault {
    enum Kind {
        None,
        CannotOpen,       // no such file, or not a readable regular file
        NotBitmap,        // no "BM" signature or an information header of no known size
        Unsupported,      // first: bits per pixel, second: compression
        PixelsInHeader,   // the pixel data offset lies inside the headers (0 included)
        BadPlanes,        // first: the plane count, which must be 1
        PaletteOverlaps,  // the colours the header counts run past the pixel data offset
        TooLarge,         // first, second: width and height
        CutShort,         // the headers or the pixel rows run past the end of the file
        BadRunLength,     // RLE8 / RLE4 data that ends early or runs out of its bytes
        BadSize,          // first, second: a zero or negative width, or a zero height
    };
    Kind kind = None;
    long first = 0;
    long second = 0;
};

// Decodes the bytes of a bitmap file with the 40-byte (or longer: v4, v5) information header
// or the 12-byte OS/2 header: 1, 4 and 8 bits per pixel through their palette, 24 bits as they
// are, RLE8 and RLE4 run lengths (pixels they skip take palette entry 0); a top-down file
// (negative height) is turned bottom row first. Palette entries the file leaves out, where it
// does not count its colours, are black. Nothing, with the reason in fault when given, for
// any other kind of file, for a header that contradicts the file or pixel rows the bytes do
// not hold; never reads outside bytes.
std::optional<Picture> DecodeBitmap(std::span<const std::uint8_t> bytes,
                                    BitmapFault* fault = nullptr);
// DecodeBitmap of the file at path (an empty path or an unreadable file gives nothing); the
// picture's path is path. When the file cannot be read, reason (if given) gets the system's
// reason ("Is a directory"), as ReadWholeFile gives it.
std::optional<Picture> ReadBitmapFile(const std::string& path, BitmapFault* fault = nullptr,
                                      std::string* reason = nullptr);

}  // namespace orvane
