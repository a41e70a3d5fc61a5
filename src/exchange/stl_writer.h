// The ASCII STL solid of a model: surfaces on their display grid, polygon-mesh fans, Boolean
// operands and jewels placed through a matrix stack. Lines end in CR LF.
#pragma once

#include <string>
#include <vector>

#include "exchange/solid_walk.h"
#include "geometry/matrix4f.h"
#include "geometry/vec3f.h"

namespace orvane {

class CModelObject;
class CGemLibrary;
class CPolyMesh;
class CSurface;
struct PointGrid;

// The surface's display grid with exact seams where it is closed; every exchange writer
// triangulates it the same way. Empty for a damaged net.
PointGrid ExportSurfaceGrid(const CSurface& s);

class CStlWriter : public CSolidWalk {
public:
    explicit CStlWriter(const CGemLibrary& gems);

    // One facet through the top of the stack, rounded to four decimals; degenerate ones are
    // left out.
    void StlFacet(Vec3f p1, Vec3f p2, Vec3f p3);
    // The header, the facets so far and the closing line.
    std::string Document() const;

protected:
    void ExportSurface(const CSurface& s) override;
    void ExportMesh(const CPolyMesh& m) override;

private:
    std::string m_text;
};

// The whole solid: the header, the facets of first's chain and the closing line.
std::string StlText(const CModelObject* first, const CGemLibrary& gems);
// Writes text to path through a safe replacement; false when it cannot be written.
bool WriteStlFile(const std::string& path, const std::string& text);
// StlText of first's chain with the program's gem library, then WriteStlFile.
bool ExportStl(const CModelObject* first, const std::string& path);

}  // namespace orvane
