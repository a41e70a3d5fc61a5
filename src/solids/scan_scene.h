// CScanScene: the whole scan-line engine behind one small interface. A scene is built from a
// chain of model objects (those shown or picked), a view matrix, a projection to pixels, the
// rectangle to scan and a pass kind; it is then asked for its lines one at a time, in
// increasing order: either the per-pixel interval lists (every pass, the geometry-only pass
// for slicing, NC and volume) or finished colours and depths (Shading and Rendering).
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "model/render_material.h"
#include "solids/lighting.h"
#include "solids/rgb.h"
#include "solids/scan_nodes.h"
#include "solids/scan_pass.h"

namespace orvane {

class CModelObject;

class CScanScene {
public:
    // Asks every object from first on (following m_next) whose state is 0 or 1 for its node
    // under view; objects that yield none are not drawn. Materials are read from
    // materialFolder (Shading: colours only; Rendering: with their pictures).
    CScanScene(const CModelObject* first, const Matrix4f& view, const Matrix4f& projection,
               const ClipRect& rect, PassKind pass, std::string materialFolder = MaterialFolder());
    ~CScanScene();
    CScanScene(const CScanScene&) = delete;
    CScanScene& operator=(const CScanScene&) = delete;

    bool Empty() const { return m_root == nullptr; }
    const ClipRect& Rect() const { return m_build.rect; }
    PassKind Pass() const { return m_build.pass; }
    // The lights Rendering uses (PrepareLights); none selects the default lights.
    void SetLights(std::vector<PreparedLight> lights) { m_lights = std::move(lights); }

    // Brings the scene to line y (y increasing from call to call, inside the rectangle); false
    // when nothing of the scene lies on it.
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
    ScanBuild m_build;
    CRenderMaterialStore m_materials;
    std::vector<PreparedLight> m_lights;
    std::unique_ptr<CScanNode> m_root;
    bool m_onLine = false;
};

}  // namespace orvane
