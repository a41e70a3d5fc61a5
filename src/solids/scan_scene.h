// CScanScene: the whole scan-line engine behind one small interface. A scene is built from a
// pass's context (a chain of model objects, its gem library, a view, a projection to pixels,
// the rectangle to scan, a pass kind, materials and lights); it is then asked for its lines
// one at a time, in increasing order: either the per-pixel interval lists (every pass, the
// geometry-only pass for slicing, NC and volume) or finished colours and depths (Shading and
// Rendering).
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "model/render_material.h"
#include "solids/lighting.h"
#include "solids/rgb.h"
#include "solids/scan_context.h"
#include "solids/scan_nodes.h"
#include "solids/scan_pass.h"

namespace orvane {

class CScanScene {
public:
    // Takes every object of the context's chain whose state is 0 or 1; objects that yield no
    // node are not drawn. Materials are read from the context's folder (Shading: colours
    // only; Rendering: with their pictures) into the context's store, or the scene's own. The scene
    // copies what it needs of context; the objects and the gem library must outlive it and stay
    // unchanged.
    explicit CScanScene(const ScanContext& context);
    ~CScanScene();
    CScanScene(const CScanScene&) = delete;
    CScanScene& operator=(const CScanScene&) = delete;

    bool Empty() const { return m_root == nullptr; }
    const ClipRect& Rect() const { return m_build.rect; }
    PassKind Pass() const { return m_build.pass; }

    // Brings the scene to line y (y increasing from call to call, inside the rectangle; lines
    // may be skipped); false when nothing of the scene lies on it.
    bool BeginLine(int y);
    // The columns of the current line that may have intervals (empty when first > last).
    int FirstColumn() const;
    int LastColumn() const;
    // The interval list of column x on the current line (x increasing within a line), nearest
    // first; valid until the next call.
    std::span<const ScanInterval> IntervalsAt(int x);

    // Shading or Rendering of line y: pixels (the rectangle's width) receive the colours and
    // depths the depth of each pixel's visible crossing (-1 where nothing is visible).
    void ShadeLine(int y, std::span<Rgb> pixels, std::span<float> depths);

private:
    CRenderMaterialStore m_materials;
    Matrix4f m_view;
    ScanBuild m_build;  // the objects' nodes refer to it and to m_view
    std::vector<PreparedLight> m_lights;
    CBackgroundSampler m_background;
    std::unique_ptr<CScanNode> m_root;
    bool m_onLine = false;
    bool m_passed = false;  // the scan is past the last line of every object
    // Plain pixels are lit eight at a time (on a processor that can).
    bool m_batchLighting = false;
};

}  // namespace orvane
