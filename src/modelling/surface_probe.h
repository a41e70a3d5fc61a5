// Exact points on a B-spline surface: where a line of sight meets it, and the surface point
// nearest a given point, each with the surface normal there. Evaluated in double from the
// power-basis patches, so a stone placed from them sits on the surface, not on its mesh.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "geometry/vec3f.h"

namespace orvane {

class CSurface;
class CObjectList;
class CModelObject;

// A point of a surface: where it is, the unit normal there (by the surface's orientation:
// dS/du x dS/dv when m_orientation is positive, the reverse otherwise) and its global
// parameters counted in patches.
struct SurfacePoint {
    Vec3f point;
    Vec3f normal;
    double u = 0.0;
    double v = 0.0;
};

// The patches of one surface in power form, made once for many questions (a pavé asks
// hundreds). The surface must outlive nothing: the probe keeps its own copy of the patches.
class CSurfaceProbe {
public:
    explicit CSurfaceProbe(const CSurface& surface);
    ~CSurfaceProbe();
    CSurfaceProbe(const CSurfaceProbe&) = delete;
    CSurfaceProbe& operator=(const CSurfaceProbe&) = delete;
    // As SurfaceLineHit and NearestSurfacePoint below.
    std::optional<SurfacePoint> LineHit(Vec3f origin, Vec3f direction) const;
    std::optional<SurfacePoint> Nearest(Vec3f p, const SurfacePoint* start = nullptr) const;

private:
    class Patches;
    std::unique_ptr<Patches> m_patches;
};

// Where the line origin + t direction meets the surface nearest to the viewer, taking the
// viewer on the side -direction points to (smallest t). Nothing when it misses, when the net is
// not usable or direction has no length.
std::optional<SurfacePoint> SurfaceLineHit(const CSurface& surface, Vec3f origin, Vec3f direction);

// The surface point nearest p (a local search from the nearest point of a sampled grid, or
// from the parameters of start when given: a point near the last one found). Nothing when the
// net is not usable.
std::optional<SurfacePoint> NearestSurfacePoint(const CSurface& surface, Vec3f p,
                                                const SurfacePoint* start = nullptr);

// A hit on an object of the model: the shown or picked object of the list (a surface, or a
// Boolean body holding surfaces among its operands) and the surface point.
struct ModelHit {
    CModelObject* object = nullptr;
    const CSurface* surface = nullptr;
    SurfacePoint at;
};

// The hit of the line nearest the viewer among the surfaces of every shown or picked object
// of list (surfaces inside Boolean bodies count for their body). Nothing when it meets none.
std::optional<ModelHit> NearestModelHit(CObjectList& list, Vec3f origin, Vec3f direction);

// Calls fn(surface) for object when it is a surface and for every surface among the operands
// of a Boolean body, nested bodies included (walked without recursion).
void ForEachSurfaceIn(const CModelObject& object, const std::function<void(const CSurface&)>& fn);

}  // namespace orvane
