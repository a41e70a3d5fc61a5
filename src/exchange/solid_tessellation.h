// The closed triangle meshes of single objects for a print-ready export: a surface on its grid
// with flat caps through its open borders (as the screen closes it), a polygon mesh's faces as
// fans, and a block's outlines, each of its generated surfaces closed the same way.
#pragma once

#include <optional>
#include <vector>

#include "exchange/solid_mesh.h"
#include "geometry/matrix4f.h"

namespace orvane {

class CBlock;
class CPolyMesh;
class CSurface;

// The steps per span that keep a span's chords within tolerance of it, from the second
// differences of its control points (a uniform cubic span's second derivative never exceeds
// the largest of them, and chords of 1/n of it stray at most that over 8 n^2); at least 1.
int StepsForTolerance(double largestSecondDifference, double tolerance);

// The surface's closed mesh under toFile, with steps for tolerance (tolerance <= 0: the
// surface's own display steps); nullopt when its net does not match its counts or is too small.
std::optional<SolidMesh> SurfaceSolidMesh(const CSurface& s, const Matrix4f& toFile,
                                          double tolerance);

// The mesh's valid faces as fans under toFile, facing outwards whatever the mesh's own sense
// (or a mirror in toFile); faces naming missing points are left out.
SolidMesh PolyMeshSolidMesh(const CPolyMesh& m, const Matrix4f& toFile);

// A block's outlines as closed meshes under toFile (its placement applied), one per outline:
// its generated walls stacked rear to front with the end faces as caps. Outlines nested inside
// each other are told apart by the caller. Empty when the walls do not line up.
std::vector<SolidMesh> BlockOutlineMeshes(const CBlock& block, const Matrix4f& toFile,
                                          double tolerance);

}  // namespace orvane
