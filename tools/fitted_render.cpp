// The fitted viewport and the render through it.
#include "fitted_render.h"

#include "display/viewport.h"
#include "display/viewport_set.h"
#include "model/light.h"
#include "model/model_object.h"
#include "model/object_state.h"

namespace orvane::cli {
namespace {

// The viewport of kind as Reset view sets it, then zoomed and centred as Zoom All does.
CViewport FittedViewport(int kind, const CModelObject* first) {
    CViewport viewport;
    // Set before Reset so that the reset already sees which kind of viewport it works on.
    viewport.m_kind = kind;
    viewport.Reset();
    // The box starts inverted so that the first object's extents replace both corners. If no
    // object is shown or picked it stays inverted, and its midpoint comes out as 0, 0, 0.
    Vec3f min{1e10f, 1e10f, 1e10f};
    Vec3f max{-1e10f, -1e10f, -1e10f};
    for (const CModelObject* object = first; object != nullptr; object = object->m_next) {
        if (object->m_state == kStateShown || object->m_state == kStatePicked)
            ObjectExtents(*object, min, max, Identity());
    }
    viewport.SetZoom(ZoomToShow(min, max, viewport.m_viewSize));
    // The midpoint of the box: corners 0, 0, 0 and 4, 2, 6 give 2, 1, 3.
    CentreViewportOn(viewport, (min + max) * 0.5f);
    return viewport;
}

}  // namespace

RenderFileResult RenderFitted(const CModelObject* first, const CGemLibrary& gems,
                              const std::string& materialFolder, int kind,
                              const RenderFileSettings& settings, CProgress& progress,
                              const BackgroundPicture& background) {
    const CViewport viewport = FittedViewport(kind, first);
    ScanContext scene;
    scene.background = background;
    // The scene only borrows the object chain and the gem library, so both must outlive the
    // render.
    scene.objects = first;
    scene.gems = &gems;
    scene.materialFolder = materialFolder;
    // Uses the same view matrix as the render below; change both together, or lights and picture
    // disagree.
    scene.lights = PrepareLights(LightRing(), viewport.m_viewMatrix);
    return RenderToFile(scene, {viewport.m_viewMatrix, viewport.m_viewSize, viewport.m_zoom},
                        settings, progress);
}

}  // namespace orvane::cli
