// The text of an NC program read off an offset height map: the frame lines, the roughing
// layers and the fine pass, one statement a line, each line ended by CR LF.
#pragma once

#include "manufacturing/nc_grid.h"
#include "manufacturing/nc_height_map.h"

namespace orvane {

class CFileSink;

// The height of rapid moves over the stock, in output units.
inline constexpr double kNcSafeHeight = 2.0;

// Writes coordinate lines: each axis whose value moved by 1e-6 or more since it was last written.
class CNcWriter {
public:
    CNcWriter(CFileSink& sink, double x, double y, double z) : m_sink(sink), m_last{x, y, z} {}
    void Line(const char* statement);
    void NcMove(double x, double y, double z);
    double LastX() const { return m_last[0]; }
    double LastZ() const { return m_last[2]; }

private:
    CFileSink& m_sink;
    double m_last[3];
};

// v rounded to the rounding step g (a step of 0 leaves v as it is).
double RoundToStep(double v, double g);

// One pass: every step-th row, runs of cells whose height plus raise is below 0, with the
// points where the path bends.
void NcPass(const HeightMap& map, const NcGrid& grid, const NcSettings& settings, int step,
            double raise, CNcWriter& writer);

// The whole program for map (already offset for the tool).
void WriteNcProgram(const HeightMap& map, const NcGrid& grid, const NcSettings& settings,
                    CFileSink& sink);

}  // namespace orvane
