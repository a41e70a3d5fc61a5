// The slice file's byte layout.
#include "manufacturing/slc_writer.h"

#include <bit>
#include <cstring>

#include "shell/file_sink.h"

namespace orvane {

// Lays out a slice file through the sink; the caller must write the header first, then the layers
// from the bottom up, then the termination. One layer counter links them: WriteSlcLayer advances
// it, and both the layer levels and the closing level are computed from it. The writer holds the
// sink and the grid by reference, so both must outlive it.
std::string SlcHeaderText(const SliceGrid& g) {
    const double values[6] = {g.ex * g.offX, g.ex * (g.offX + g.nx),
                              g.ey * g.offY, g.ey * (g.offY + g.ny),
                              g.ez * g.offZ, g.ez * (g.offZ + g.nz)};
    std::string text = "-SLCVER 2.0 -UNIT ";
    text += g.inch ? "INCH" : "MM";
    text += " -TYPE PART -PACKAGE Orvane 3.01 -EXTENTS ";
    for (int i = 0; i < 6; ++i) {
        if (i > 0)
            text += ',';
        text += GeneralText(values[i]);
    }
    text += " \r\n\x1a";
    return text;
}

CSlcWriter::CSlcWriter(CFileSink& sink, const SliceGrid& grid) : m_sink(sink), m_grid(grid) {}

void CSlcWriter::WriteFloat(float v) {
    WriteUint(std::bit_cast<std::uint32_t>(v));
}

void CSlcWriter::WriteUint(std::uint32_t v) {
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                                   static_cast<std::uint8_t>(v >> 16),
                                   static_cast<std::uint8_t>(v >> 24)};
    m_sink.Write(std::span<const std::uint8_t>(bytes));
}

void CSlcWriter::WriteHeader() {
    m_sink.Write(SlcHeaderText(m_grid));
    m_sink.Write(std::string(256, ' '));
    m_sink.WriteByte(1);
    WriteFloat(0.0f);
    WriteFloat(static_cast<float>(m_grid.ez));
    WriteFloat(0.0f);
    WriteFloat(0.0f);
}

void CSlcWriter::WriteSlcLayer(std::span<const SliceOutline> outlines) {
    std::uint32_t count = 0;
    for (const SliceOutline& outline : outlines)
        count += outline.points.size() > 2 ? 1 : 0;
    // An empty layer inside the part still takes up height, so it counts without being written.
    // With autoZ, layers empty, full, empty, full give counters 0, 1, 2, 3, and the full ones land
    // at 0 and 2 steps.
    if (count > 0 || !m_grid.autoZ || m_counter > 0)
        ++m_counter;
    if (count == 0)
        return;
    WriteFloat(
        static_cast<float>((static_cast<double>(m_counter) - 1.0 + m_grid.offZ) * m_grid.ez));
    WriteUint(count);
    for (const SliceOutline& outline : outlines) {
        if (outline.points.size() <= 2)
            continue;
        // The extra vertex is the first one repeated to close the boundary: 3 points give 4
        // vertices, and i = 3 wraps to point 0.
        WriteUint(static_cast<std::uint32_t>(outline.points.size() + 1));
        WriteUint(0);
        for (std::size_t i = 0; i <= outline.points.size(); ++i) {
            const OutlinePoint& p = outline.points[i % outline.points.size()];
            WriteFloat(static_cast<float>((p.x + m_grid.offX) * m_grid.ex));
            WriteFloat(static_cast<float>((p.y + m_grid.offY) * m_grid.ey));
        }
    }
}

// One step above the last counted layer's level: with a counter of 3, no offset and a step of 0.1,
// that layer is at 0.2 and the end at 0.3.
float CSlcWriter::EndZ() const {
    return static_cast<float>((static_cast<double>(m_counter) + m_grid.offZ) * m_grid.ez);
}

void CSlcWriter::WriteTermination() {
    WriteFloat(EndZ());
    WriteUint(0xFFFFFFFFu);
}

}  // namespace orvane
