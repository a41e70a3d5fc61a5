// The polygon sources of the object classes: a B-spline surface (its evaluated grid, with or
// without the caps that close its open ends), a polygon mesh (one flat polygon per face) and a
// set of flat loops (the end faces of a block).
#pragma once

#include <memory>
#include <vector>

#include "geometry/bspline_surface.h"
#include "solids/polygon_source.h"

namespace orvane {

class CSurface;
class CPolyMesh;

// Whether a surface gets the caps that close its open directions.
enum class SurfaceCaps { None, OpenEnds };

// A surface under toView (its coordinates to view space), or nullptr when its net does not
// match its counts, is too small to evaluate or lies off the scanned lines.
std::unique_ptr<CPolygonSource> MakeSurfaceSource(const CSurface& surface, const Matrix4f& toView,
                                                  const ScanBuild& build,
                                                  const RenderMaterial* material, SurfaceCaps caps);

// A polygon mesh under toView; faces whose indices run outside the points, or past the index
// list, are left out. nullptr when nothing is left or it lies off the scanned lines.
std::unique_ptr<CPolygonSource> MakeMeshSource(const CPolyMesh& mesh, const Matrix4f& toView,
                                               const ScanBuild& build,
                                               const RenderMaterial* material);

// One flat polygon with a loop per entry of loops (points in their own coordinates, taken to
// view space by toView), whose order gives its orientation; a loop inside another is a hole.
std::unique_ptr<CPolygonSource> MakeLoopsSource(std::vector<std::vector<Vec3f>> loops,
                                                const Matrix4f& toView, const ScanBuild& build,
                                                const RenderMaterial* material);

// The largest grid a surface is evaluated into; finer steps are halved until it fits, so a
// damaged step count cannot exhaust memory.
inline constexpr std::size_t kMaxSurfaceGridPoints = std::size_t{1} << 20;

}  // namespace orvane
