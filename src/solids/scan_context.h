// ScanContext: everything one pass of the solid engine reads, handed to it explicitly, so two
// passes can run at once on different threads and nothing is installed for a pass's length.
#pragma once

#include <string>
#include <vector>

#include "geometry/matrix4f.h"
#include "model/material_file.h"
#include "solids/background_sampler.h"
#include "solids/clip_rect.h"
#include "solids/lighting.h"
#include "solids/scan_pass.h"

namespace orvane {

class CGemLibrary;
class CModelObject;
class CRenderMaterialStore;
class CSharedMeshes;
class CWorkerPool;

struct ScanContext {
    // The chain to draw, followed through m_next; only shown and picked objects take part.
    // The objects and the gem library are read, never changed, and must outlive the pass.
    const CModelObject* objects = nullptr;
    const CGemLibrary* gems = nullptr;              // nullptr: jewels draw nothing
    std::string materialFolder = MaterialFolder();  // Shading: colours; Rendering: pictures too
    // Where the scenes of the pass keep their materials, when the threads of a pass share one
    // (it must outlive them); nullptr: each scene keeps its own, read from materialFolder.
    CRenderMaterialStore* materials = nullptr;
    // Where the scenes of the pass share their objects' meshes (the band pass sets it; it must
    // outlive them); nullptr: each scene tessellates what it scans.
    CSharedMeshes* sharedMeshes = nullptr;
    std::vector<PreparedLight> lights;  // none: Rendering's default lights
    Matrix4f view;                      // world to view space
    Matrix4f projection;                // view space to pixels and depth
    ClipRect rect;                      // the pixels the pass covers
    PassKind pass = PassKind::Geometry;
    // The projection's Y runs up the picture (a file written bottom row first, scanned in
    // that order): orientation on the screen then reads the other way round.
    bool rowsUp = false;
    // Threads a pass of lines may use: 0 asks ORVANE_THREADS, else every core; 1 scans every
    // line on the calling thread.
    int threads = 0;
    // Threads kept for passes from frame to frame (one pass at a time uses a pool; it must
    // outlive the pass); nullptr: a pass on several threads starts its own.
    CWorkerPool* pool = nullptr;
    // Shading and Rendering show this picture behind the objects, fitted to rect; no picture:
    // (200, 200, 200). The picture must outlive the pass.
    BackgroundPicture background;
};

}  // namespace orvane
