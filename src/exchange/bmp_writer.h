// CBmpWriter: a 24-bit bitmap file streamed row by row (bottom row first, each row padded to a
// multiple of 4 bytes, 1000 pixels a metre) through a file sink, so a picture of any height
// needs only one row in memory. A picture stopped part-way is finished as a valid, shorter one.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "exchange/picture_row_writer.h"

namespace orvane {

// The bytes of one row of a picture width pixels wide: 3 a pixel, rounded up to 4.
std::uint64_t BmpRowBytes(std::uint32_t width);
// The whole file's size for width x height, or nothing when it does not fit the header's 32-bit
// size field (or a side is 0 or passes 2^31 - 1).
std::optional<std::uint32_t> BmpFileBytes(std::uint32_t width, std::uint32_t height);

class CBmpWriter final : public CPictureRowWriter {
public:
    // Writes the header for width x height to sink (BmpFileBytes must accept the size).
    CBmpWriter(CFileSink& sink, std::uint32_t width, std::uint32_t height);

    bool TopRowFirst() const override { return false; }
    // The next row up from the bottom: width pixels.
    void WriteRow(std::span<const Rgb> pixels) override;
    std::uint32_t RowsWritten() const override { return m_rows; }
    // After fewer rows than announced, sets the header to the rows written (a picture of
    // those rows); nothing to do when all came. False when the sink failed or no row came.
    bool Finish() override;

private:
    CFileSink& m_sink;
    std::uint32_t m_width;
    std::uint32_t m_height;
    std::uint32_t m_rows = 0;
};

}  // namespace orvane
