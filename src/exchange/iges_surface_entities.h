// The IGES entities of one surface: its B-spline surface (128) and, when trimmed, for every
// kept region the linear boundary paths in parameter and model space (106), the curves on the
// surface (142) and the trimmed surface (144).
#pragma once

#include <string>
#include <vector>

namespace orvane {

class CSurface;

struct IgesEntity {
    int type = 0;
    int form = 0;
    std::vector<std::string> lines;  // one value group per parameter line
    // Entities named by directory number, as indices into the surface's entity list; the
    // lines of a 142 or 144 are written once the entities are numbered.
    std::vector<size_t> references;
};

struct IgesSurfaceEntities {
    std::vector<IgesEntity> entities;  // in file order; empty when nothing is written
    bool noPatch = false;              // the net has fewer than four points one way
    bool nonFinite = false;            // the net holds a NaN, infinite or too large a coordinate
    std::vector<int> leftOutLoops;     // 0-based indices of loops that bound nothing
    int nonFiniteLoops = 0;
};

// The entities of s. A net of 3 rows or fewer, or 3 points per row or fewer, writes nothing;
// neither does one with a non-finite coordinate or one too large for the fixed columns (1e12 and
// beyond), nor a surface whose loops keep nothing of it.
IgesSurfaceEntities SurfaceEntities(const CSurface& s);

// The number of parameter lines of e, known before the references are numbered.
size_t ParameterLineCount(const IgesEntity& e);

// Fills in the lines of the 142 and 144 entities from the directory numbers of all entities.
void WriteReferences(std::vector<IgesEntity>& entities, const std::vector<int>& directory);

}  // namespace orvane
