// The ASCII STL solid of a model, streamed to its file: surfaces on their display grid,
// polygon-mesh fans, Boolean operands and jewels placed through a matrix stack. Lines end in
// CR LF.
#pragma once

#include <string>
#include <vector>

#include "exchange/export_result.h"
#include "exchange/solid_walk.h"
#include "geometry/matrix4f.h"
#include "geometry/vec3f.h"

namespace orvane {

class CFileSink;
class CModelObject;
class CGemLibrary;
class CPolyMesh;
class CProgress;
class CSurface;
struct PointGrid;

// The surface's display grid with exact seams where it is closed; every exchange writer
// triangulates it the same way. Empty for a damaged net.
PointGrid ExportSurfaceGrid(const CSurface& s);

// printf's "%g" text of float(t * 0.0001) for a whole number t (the form of every number in an
// STL file), put at out; written straight from the digits of t when it has at most six, which
// is exact, and through to_chars otherwise. Returns the end of the text; needs 32 chars.
char* FormatTenThousandths(char* out, double t);

// Streams the solid into a sink: the header at construction, then the facets, then Finish.
class CStlWriter : public CSolidWalk {
public:
    // sink must outlive the writer.
    CStlWriter(const CGemLibrary& gems, CFileSink& sink);

    // One facet through the top of the stack, rounded to four decimals. A facet whose corners
    // coincide or lie on one line after the rounding is left out; one holding a NaN or an
    // infinite number is left out and counted.
    void StlFacet(Vec3f p1, Vec3f p2, Vec3f p3);
    // The closing line; once, after the last facet.
    void Finish();

    long FacetsWritten() const { return m_facets; }
    long SkippedNonFinite() const { return m_skippedNonFinite; }

protected:
    void ExportSurface(const CSurface& s) override;
    void ExportMesh(const CPolyMesh& m) override;

private:
    CFileSink& m_sink;
    long m_facets = 0;
    long m_skippedNonFinite = 0;
};

// The whole solid of first's chain as text in memory: for tests and small models.
std::string StlText(const CModelObject* first, const CGemLibrary& gems);
// Streams the solid of first's chain into a safe replacement of path, with gems for the
// jewels. Memory stays bounded whatever the file's size. Reports to progress before each
// object; when it asks to stop, nothing is written (the old file stays) and the result says
// cancelled. Without a token, nothing stops it.
ExportResult ExportStl(const CModelObject* first, const std::string& path, const CGemLibrary& gems,
                       CProgress& progress);
ExportResult ExportStl(const CModelObject* first, const std::string& path, const CGemLibrary& gems);

}  // namespace orvane
