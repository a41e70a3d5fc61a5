// Text as curves: a line of characters turned, glyph by glyph, into closed curves lying in a
// view's plane, from the outlines the toolkit gives for a font.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/curve.h"
#include "shell/toolkit.h"

namespace orvane {

// Model units per glyph unit.
inline constexpr double kGlyphScale = 0.05;

// The world axes a glyph's horizontal, vertical and depth directions are laid along.
struct TextAxes {
    int h = 0;
    int v = 2;
    int d = 1;
};

// The character codes of UTF-8 text: each well-formed sequence is one Unicode code point; a
// byte that starts no well-formed sequence stands for itself.
std::vector<std::uint32_t> TextCodes(const std::string& text);

// The points of one contour in model coordinates, with the pen at x0 glyph units: lines as
// their points, quadratic splines as uniform cubic B-splines at 4 steps per span through their
// ends, near-duplicates and the closing point dropped, the order reversed.
std::vector<Vec3f> ContourPoints(const GlyphContour& contour, double x0, const TextAxes& axes);

// The closed curves of text in font, left to right from the pen at 0; every contour with more
// than one point gives a curve drawn as its control polygon. Glyphs the toolkit cannot give
// are skipped without moving the pen.
std::vector<std::unique_ptr<CCurve>> MakeTextCurves(const std::string& text,
                                                    const std::string& font, const TextAxes& axes);

}  // namespace orvane
