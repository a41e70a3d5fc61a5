// The pass a scene is built for and what every BuildShadingMesh needs to know while the scene
// is being built: the pass kind, the projection to pixels, the scanned rectangle and the
// materials of the pass.
#pragma once

#include <string>

#include "geometry/matrix4f.h"
#include "solids/clip_rect.h"

namespace orvane {

class CModelObject;
class CRenderMaterialStore;
struct RenderMaterial;

// 0 Shading (interpolated vertex colours), 1 Rendering (materials, lights and pictures per
// pixel), 2 geometry only (depths and orientation signs, no colours, normals or materials).
enum class PassKind : int { Shading = 0, Rendering = 1, Geometry = 2 };

// A material name with the mapping that goes with it (the owner's mapping kind and the inverse
// of its current mapping frame).
struct MaterialChoice {
    std::string name;
    int mappingKind = 0;
    Matrix4f inverseMapping;
};

// The build state of one scene. Objects build their nodes under a matrix that carries their
// own coordinates into view space; the projection carries view space to pixels and depth.
struct ScanBuild {
    PassKind pass = PassKind::Geometry;
    Matrix4f projection;   // view space to pixels (X, Y) and depth Z
    Matrix4f inverseView;  // view space back to world space (model positions in Rendering)
    ClipRect rect;         // the pixels that are scanned
    CRenderMaterialStore* materials = nullptr;  // nullptr: every material has zero colours
    // Set by the outermost owner that carries a material name (a Boolean body, a jewel): every
    // node built inside takes that material instead of its own.
    const MaterialChoice* materialOverride = nullptr;
};

// The build in progress; outside a scene build, a geometry-only build over everything.
ScanBuild& CurrentScanBuild();

// Installs build for its lifetime and restores the one before.
class CScanBuildScope {
public:
    explicit CScanBuildScope(ScanBuild& build);
    ~CScanBuildScope();
    CScanBuildScope(const CScanBuildScope&) = delete;
    CScanBuildScope& operator=(const CScanBuildScope&) = delete;

private:
    ScanBuild* m_previous;
};

// The material object gets in the current build: the override when one is set, else its own
// name and mapping. nullptr in the geometry-only pass.
const RenderMaterial* MaterialOfObject(const CModelObject& object);

// Within its lifetime every node built takes choice's material, unless an outer owner has
// already set one (the outermost name wins). An empty name sets nothing.
class CMaterialOverrideScope {
public:
    explicit CMaterialOverrideScope(const MaterialChoice& choice);
    ~CMaterialOverrideScope();
    CMaterialOverrideScope(const CMaterialOverrideScope&) = delete;
    CMaterialOverrideScope& operator=(const CMaterialOverrideScope&) = delete;

private:
    bool m_installed = false;
};

// The name and mapping of object (its mapping frame's current matrix inverted).
MaterialChoice MaterialChoiceOf(const CModelObject& object);

}  // namespace orvane
