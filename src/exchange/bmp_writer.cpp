// The bitmap file's header and rows, field by field, little-endian.
#include "exchange/bmp_writer.h"

#include <array>
#include <cassert>
#include <limits>
#include <vector>

namespace orvane {
namespace {

// Streams a 24-bit bitmap into a file sink. The constructor writes a 54-byte header for the
// announced size, WriteRow appends one padded row per call, and Finish corrects the header when
// fewer rows came. The file size comes from BmpFileBytes both times, so a size it refuses must
// never reach the constructor. Finish belongs after the last row.
constexpr std::uint32_t kHeaderBytes = 54;
constexpr std::uint32_t kPixelsPerMetre = 1000;
constexpr std::uint64_t kFileSizeOffset = 2;
// The height follows 14 bytes of file header, 4 of header size and 4 of width: 14 + 4 + 4 = 22. It
// must move with the order of the puts in Header.
constexpr std::uint64_t kHeightOffset = 22;

template <std::size_t N>
void PutLittle(std::array<std::uint8_t, N>& out, std::size_t& at, std::uint32_t value, int bytes) {
    // Low byte first: 19778 is 0x4D42 and goes out as 0x42, 0x4D, the letters B and M.
    for (int k = 0; k < bytes; ++k)
        out[at++] = static_cast<std::uint8_t>(value >> (8 * k));
}

std::array<std::uint8_t, 4> Little32(std::uint32_t value) {
    std::array<std::uint8_t, 4> out{};
    std::size_t at = 0;
    PutLittle(out, at, value, 4);
    return out;
}

std::array<std::uint8_t, kHeaderBytes> Header(std::uint32_t width, std::uint32_t height) {
    std::array<std::uint8_t, kHeaderBytes> h{};
    std::size_t at = 0;
    const auto put = [&](std::uint32_t value, int bytes) { PutLittle(h, at, value, bytes); };
    put(19778, 2);                         // "BM"
    put(*BmpFileBytes(width, height), 4);  // file size
    put(0, 2);                             // reserved
    put(0, 2);                             // reserved
    put(kHeaderBytes, 4);                  // offset of the pixels
    put(40, 4);                            // header size
    put(width, 4);
    put(height, 4);  // positive: bottom row first
    put(1, 2);       // planes
    put(24, 2);      // bits per pixel
    put(0, 4);       // no compression
    put(0, 4);       // image size
    put(kPixelsPerMetre, 4);
    put(kPixelsPerMetre, 4);
    put(0, 4);  // colours used
    put(0, 4);  // important colours
    return h;
}

}  // namespace

std::uint64_t BmpRowBytes(std::uint32_t width) {
    // Width 5 takes 15 bytes: (15 + 3) / 4 * 4 = 16. The widening comes first so that width * 3
    // cannot wrap.
    return (static_cast<std::uint64_t>(width) * 3 + 3) / 4 * 4;
}

std::optional<std::uint32_t> BmpFileBytes(std::uint32_t width, std::uint32_t height) {
    constexpr std::uint32_t kLargestSide = std::numeric_limits<std::int32_t>::max();
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide)
        return std::nullopt;
    // With both sides below 2^31 the product stays under 2^64, so the comparison below sees the
    // true size.
    const std::uint64_t size = kHeaderBytes + BmpRowBytes(width) * height;
    if (size > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return static_cast<std::uint32_t>(size);
}

CBmpWriter::CBmpWriter(CFileSink& sink, std::uint32_t width, std::uint32_t height)
    : m_sink(sink), m_width(width), m_height(height) {
    assert(BmpFileBytes(width, height));
    const auto header = Header(width, height);
    m_sink.Write(header);
}

void CBmpWriter::WriteRow(std::span<const Rgb> pixels) {
    assert(pixels.size() == m_width);
    // The zero fill supplies the padding bytes after the last pixel.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(BmpRowBytes(m_width)), 0);
    std::size_t at = 0;
    for (const Rgb& p : pixels) {
        row[at++] = p.b;
        row[at++] = p.g;
        row[at++] = p.r;
    }
    m_sink.Write(row);
    ++m_rows;
}

bool CBmpWriter::Finish() {
    if (m_rows == m_height || !m_sink.Good())
        return m_sink.Good();
    if (m_rows == 0)
        return false;  // a picture of no rows is no bitmap
    // Width 5 stopped after 2 rows gives 54 + 16 * 2 = 86 bytes and height 2.
    return m_sink.Overwrite(kFileSizeOffset, Little32(*BmpFileBytes(m_width, m_rows))) &&
           m_sink.Overwrite(kHeightOffset, Little32(m_rows));
}

}  // namespace orvane
