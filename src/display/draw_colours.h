// Colours of the wireframe views, and the 32-bit pixel a view buffer holds.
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

inline constexpr Rgb kBackgroundColour{223, 223, 223};
inline constexpr Rgb kGridColour{191, 191, 191};
inline constexpr Rgb kAxisColour{168, 168, 168};
inline constexpr Rgb kLabelColour{136, 136, 136};  // also the raster-mode pen
inline constexpr Rgb kVisibleColour{159, 159, 191};
inline constexpr Rgb kPickedColour{255, 255, 255};
inline constexpr Rgb kReferenceColour{255, 136, 136};  // transient states, pick candidates
inline constexpr Rgb kInactiveFrameColour{0, 0, 255};
inline constexpr Rgb kActiveFrameColour{255, 0, 0};
inline constexpr Rgb kBlack{0, 0, 0};

}  // namespace orvane
