// CSlcWriter: the binary slice file (version 2.0) one layer at a time, so a layer's outlines
// leave memory as soon as they are written. Numbers are little-endian; floats are written
// exactly as computed.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "geometry/slice_outline.h"
#include "manufacturing/slice_settings.h"

namespace orvane {

class CFileSink;

// The header text of grid, with its closing carriage return, line feed and end-of-file mark.
std::string SlcHeaderText(const SliceGrid& grid);

class CSlcWriter {
public:
    CSlcWriter(CFileSink& sink, const SliceGrid& grid);

    // The header text, the reserved bytes and the sampling table.
    void WriteHeader();
    // One layer of the run's layer loop: writes the outlines of more than two points, if any,
    // and counts the layer as the layer counter's rules say.
    void WriteSlcLayer(std::span<const SliceOutline> outlines);
    // The termination, after the last layer.
    void WriteTermination();

    // The layers counted so far (with the automatic Z offset, leading empty ones are not).
    std::int64_t Counter() const { return m_counter; }
    // The Z level, in output units, the termination would carry now.
    float EndZ() const;

private:
    void WriteFloat(float v);
    void WriteUint(std::uint32_t v);

    CFileSink& m_sink;
    const SliceGrid& m_grid;
    std::int64_t m_counter = 0;
};

}  // namespace orvane
