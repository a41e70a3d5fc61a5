// The walk every solid exporter makes over a model: a Boolean body passes on to its operands
// and a jewel to its gem under its placement, so surfaces and polygon meshes reach the writer
// with the matrix from their coordinates to the file's on top of a stack.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "exchange/left_out_objects.h"
#include "exchange/surface_facets.h"
#include "geometry/matrix4f.h"

namespace orvane {

class CGemLibrary;
class CModelObject;
class CPolyMesh;
class CProgress;
class CSurface;

// The fan triangles of a face of m that CPolyMesh::FaceIsValid rejects only because a point it
// names is NaN or infinite, for the count of what an export left out; 0 for any other face.
long NonFiniteFanTriangles(const CPolyMesh& m, std::span<const std::int32_t> face);

class CSolidWalk {
public:
    virtual ~CSolidWalk() = default;

    // Every object from first along its chain, whatever its state, reported to progress
    // before each; false when progress asked to stop, which it does between two objects.
    bool ExportChain(const CModelObject* first, CProgress& progress);
    // One object; curves, lights and T-lines give nothing. The nesting of jewels and bodies
    // is bounded, so a gem library whose gem is a jewel of itself cannot loop.
    void ExportObject(const CModelObject& object);
    // The trim loops the writer had to leave out so far, for LeftOutLoopsLine.
    const std::vector<LeftOutLoop>& LeftOutLoops() const { return m_leftOutLoops; }
    // The top-level objects (1-based, each once) holding a surface that had no grid to write,
    // for LeftOutSurfacesLine.
    const std::vector<int>& EmptySurfaceObjects() const { return m_emptySurfaceObjects; }
    // Everything the walk left out as one line: the objects without this format's form (all of
    // them when fileEmpty, the writer having written nothing of the model), the surfaces without
    // a grid and the loops that bound nothing.
    std::string LeftOutLine(const CModelObject* first, const ExportForms& forms,
                            bool fileEmpty) const;
    // "2 closed surfaces face inwards; key V turns them: object 1, object 3" for the closed
    // surfaces whose facets, as written, enclose a negative volume; empty when none did.
    std::string FacingInwardsLine() const;

protected:
    explicit CSolidWalk(const CGemLibrary& gems) : m_gems(gems), m_stack{Identity()} {}

    virtual void ExportSurface(const CSurface& surface) = 0;
    virtual void ExportMesh(const CPolyMesh& mesh) = 0;
    // Called before each top-level object of a chain (DXF numbers its layers by them).
    virtual void BeginTopLevelObject() {}

    // Model coordinates to the file's: the placements of the jewels being walked.
    const Matrix4f& ToFile() const { return m_stack.back(); }

    // Records the trim loops (0-based indices in the surface's list) that the surface being
    // written had to leave out, under the number of its top-level object.
    void NoteLeftOutLoops(const std::vector<int>& loops);
    // Records that the surface being written has no grid (too few points or steps, or a grid
    // too large to evaluate), so it gives the file nothing.
    void NoteEmptySurface();
    // The facets every facet writer writes for s (points in the surface's coordinates), or
    // nullopt when s has no grid; what the report must name is noted on the way: the surface
    // without a grid, the loops left out, a closed surface whose facets face inwards.
    std::optional<SurfaceFacets> FacetsToWrite(const CSurface& s);

private:
    void NoteIfFacingInwards(const SurfaceFacets& facets);

    std::vector<LeftOutLoop> m_leftOutLoops;
    std::vector<int> m_emptySurfaceObjects;
    int m_inwardSurfaces = 0;
    std::vector<int> m_inwardSurfaceObjects;  // their top-level objects, each once
    int m_objectNumber = 0;  // 1-based position of the top-level object being walked
    const CGemLibrary& m_gems;
    std::vector<Matrix4f> m_stack;
    int m_depth = 0;
    int m_jewelDepth = 0;  // jewels being walked inside each other's gems
};

}  // namespace orvane
