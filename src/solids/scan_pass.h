// The pass a scene is built for and what every BuildShadingMesh is handed while the scene is
// being built: the pass kind, the projection to pixels, the scanned rectangle, the materials
// and the gem library of the pass.
#pragma once

#include <string>

#include "geometry/matrix4f.h"
#include "solids/clip_rect.h"

namespace orvane {

class CGemLibrary;
class CMeshSlotCursor;
class CModelObject;
class CRenderMaterialStore;
class CWorkerPool;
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

// The build state of one scene, handed down by value where an owner changes it. Objects build
// their nodes under a matrix that carries their own coordinates into view space; the
// projection carries view space to pixels and depth.
struct ScanBuild {
    PassKind pass = PassKind::Geometry;
    Matrix4f projection;   // view space to pixels (X, Y) and depth Z
    Matrix4f inverseView;  // view space back to world space (model positions in Rendering)
    ClipRect rect;         // the pixels that are scanned
    // The scene's materials, filled as nodes are built; nullptr: every material has zero
    // colours. Only the thread that builds the scene touches it.
    CRenderMaterialStore* materials = nullptr;
    const CGemLibrary* gems = nullptr;  // where jewels find their gems; nullptr: none
    // Set by the outermost owner that carries a material name (a Boolean body, a jewel): every
    // node built inside takes that material instead of its own.
    const MaterialChoice* materialOverride = nullptr;
    // While an object's node is built for a pass whose threads share meshes: the slots its
    // sources take in turn; nullptr: every source keeps a mesh of its own.
    CMeshSlotCursor* meshSlots = nullptr;
    // Where a large mesh build spreads its loops (the threads of a band pass would wait for
    // the mesh meanwhile); nullptr: on the building thread alone.
    CWorkerPool* buildPool = nullptr;
    int jewelDepth = 0;   // jewels being built inside each other's gems
    bool rowsUp = false;  // the projection's Y runs up: every face's orientation sign turns
};

// The material object gets in build: the override when one is set, else its own name and
// mapping. nullptr in the geometry-only pass.
const RenderMaterial* MaterialOfObject(const CModelObject& object, const ScanBuild& build);

// build, with choice's material for every node built inside it unless an outer owner has
// already set one (the outermost name wins) or choice has no name. choice must outlive the
// result.
ScanBuild WithMaterialOverride(const ScanBuild& build, const MaterialChoice& choice);

// The name and mapping of object (its mapping frame's current matrix inverted).
MaterialChoice MaterialChoiceOf(const CModelObject& object);

}  // namespace orvane
