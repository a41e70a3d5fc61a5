// StrokeFont: the built-in line font for '.' and the digits that labels control points.
#pragma once

namespace orvane {

// One stroke: pixel offsets from the pen, x to the right, y downwards (-10 is ten pixels up).
struct StrokePath {
    bool closed = false;
    int count = 0;
    int points[6][2] = {};
};

struct StrokeGlyph {
    char character = 0;
    int advance = 0;
    int pathCount = 0;
    StrokePath paths[2];
};

// The glyph of c, or nullptr for characters the font does not have.
const StrokeGlyph* FindStrokeGlyph(char c);

}  // namespace orvane
