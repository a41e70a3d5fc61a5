// Glyph outlines from Qt's font engine in the form the core's text builder reads.
#pragma once

#include <QFont>
#include <cstdint>

#include "shell/toolkit.h"

namespace orvane {

// The outline of the glyph of code in font, y upwards, coordinates as 16.16 fixed point.
// Qt hands quadratic pieces over as exact cubics; each cubic becomes the quadratic it came from
// (a true cubic is halved into pieces close to quadratics first), and runs of quadratics whose
// joins are the midpoints of their control points are merged into one spline record, as the font
// stores them.
GlyphOutline QtGlyphOutline(const QFont& font, std::uint32_t code);

}  // namespace orvane
