// Reading an NC program back as the path of its tool: every coordinate line moves the current
// point, and the G00 / G01 before it says whether the move is rapid or cutting. Any bytes are
// accepted: what cannot be read is skipped, and the path is bounded whatever the file holds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/vec3f.h"

namespace orvane {

// Lines longer than this are read up to it; the rest of the line is skipped.
inline constexpr std::size_t kMaxNcLine = 4096;
// Points beyond this are not kept (a path of that many moves is already a solid block).
inline constexpr std::size_t kMaxNcPathPoints = 4000000;
// Coordinates larger than this (after the scale) are not moves but damage, and are skipped.
inline constexpr double kMaxNcCoordinate = 1.0e7;

struct NcPathPoint {
    Vec3f at;
    bool rapid = false;  // reached by a rapid move (G00), else by a cutting move
};

struct NcPath {
    std::vector<NcPathPoint> points;  // the start point is the first
    bool truncated = false;           // kMaxNcPathPoints was reached
    std::size_t skippedValues = 0;    // numbers that could not be read or were absurd
};

// Splits bytes into lines as they come and reads each one.
class CNcPathParser {
public:
    // Coordinates are divided by scale (below 1e-8 counts as 1).
    explicit CNcPathParser(double scale);
    void Feed(std::string_view bytes);
    // Reads a last line without its end; returns the path.
    NcPath Finish();

private:
    void ReadLine(std::string_view line);

    double m_scale;
    std::string m_line;
    bool m_lineTooLong = false;
    bool m_rapid = true;
    double m_current[3] = {0, 0, 0};
    NcPath m_path;
};

// The whole of bytes at once.
NcPath ParseNcPath(std::string_view bytes, double scale);
// The file at path, read in blocks; an unreadable file gives an empty path.
NcPath ReadNcPathFile(const std::string& path, double scale);

}  // namespace orvane
