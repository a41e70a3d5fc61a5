// Rgb: a colour as three bytes, and the 32-bit pixel a picture buffer holds.
#pragma once

#include <cstdint>

namespace orvane {

// A colour as red, green and blue bytes.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// A buffer pixel: 0xFFRRGGBB, so in memory (little-endian) blue, green, red, then 0xFF.
constexpr std::uint32_t PackPixel(Rgb c) {
    return 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}
constexpr Rgb UnpackPixel(std::uint32_t p) {
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
            static_cast<std::uint8_t>(p)};
}

}  // namespace orvane
