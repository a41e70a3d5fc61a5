// Construction of new surfaces from curves and surfaces: Extend, Revolve, Loft, the pipe sweep
// of a section along a rail, and the Cylinder, Cone and Sphere primitives. Rows of the new net
// are V-curves; the direction of repetition is U.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "geometry/matrix4f.h"
#include "geometry/vec3f.h"
#include "model/curve.h"
#include "model/surface.h"

namespace orvane {

class CObjectList;

// The V flags (closed, start-free, end-free, steps) of a new surface copied from the curve its
// rows repeat; the U flags from the rail that gives the U direction.
void CopyVFrom(CSurface& surface, const CCurve& curve);
void CopyUFrom(CSurface& surface, const CCurve& rail);

// A new surface of nU rows of the curve's nV points, V flags and V steps copied from the curve;
// row 0 is the curve, row k is row k-1 under step. nullptr when count < 2 or the curve is empty.
std::unique_ptr<CSurface> ExtendCurve(const CCurve& curve, int count, const Matrix4f& step);

// As ExtendCurve for a rotation step about world axis f. The profile is first pushed away from
// the axis by 3 / (cos + 2), so the U knot points lie on the circles of revolution; U is closed
// for a full revolution; the orientation follows the sign of the rotation's sine term.
std::unique_ptr<CSurface> RevolveCurve(const CCurve& curve, int number, const Matrix4f& step, int f,
                                       bool fullRevolution);

// Whether item may follow first in a loft: the same row length and V flags (a curve's count and
// flags, a surface's nV and V flags). Objects that are neither never match.
bool LoftItemsMatch(const CModelObject& first, const CModelObject& item);
// The loft of items in order (curves give one row, surfaces all their rows); V from the first.
// nullptr with fewer than 2 items or when they do not all match.
std::unique_ptr<CSurface> LoftSurface(const std::vector<const CModelObject*>& items);

// The unit primitives, axis along z: knot circles of radius 1, knot points on the unit sphere.
std::unique_ptr<CSurface> MakeCylinder();
std::unique_ptr<CSurface> MakeCone();
std::unique_ptr<CSurface> MakeSphere();

// The closed 6-point section of Pipe Circular, its knot points on the unit circle in XY.
std::unique_ptr<CCurve> CircularPipeSection();

// Newell's normal of a polygon (sum of P_i x P_(i+1), cyclically).
Vec3f NewellNormal(const std::vector<Vec3f>& points);

// A picked section in its plane's own coordinates (P[a], P[b], P[f]), f the dominant axis of its
// Newell normal; vertical exchanges a and b.
std::vector<Vec3f> SectionLocalPoints(const std::vector<Vec3f>& points, bool vertical);

// The net of the local section swept along the rail: one row per rail point, each row the
// section in the frame that travels along the rail. viewMatrix gives the fallback normal of a
// straight rail. Empty when the rail has fewer than 2 distinct points.
std::vector<Vec3f> SweepSection(const std::vector<Vec3f>& rail, bool railClosed,
                                const std::vector<Vec3f>& localSection, const Matrix4f& viewMatrix);

// A pipe surface: U count, flags and steps from the rail, V from the section. nullptr when the
// rail gives no sweep.
std::unique_ptr<CSurface> PipeAlongRail(const CCurve& rail, const CCurve& section,
                                        const std::vector<Vec3f>& localSection,
                                        const Matrix4f& viewMatrix);

// One new surface for every picked curve other than except, built by make (which may refuse
// with nullptr): the surfaces are appended picked, their curves deleted at level -1 after one
// PushDeleteLevels (taken back when nothing was built). Returns the surfaces appended.
std::vector<CSurface*> ConstructFromPickedCurves(
    CObjectList& list, const std::function<std::unique_ptr<CSurface>(const CCurve&)>& make,
    const CModelObject* except = nullptr);

}  // namespace orvane
