// The modes of UV-Map Single and ProjMap: a curve or surface picked as the target, mapped
// onto on release; and the ProjMap direction tool, a line dragged in a view.
#pragma once

#include "interaction/deform/mapped_points.h"
#include "interaction/interaction_mode.h"

namespace orvane {

class CModelObject;

// Left down picks the object under the pointer and keeps it when it is a curve or a surface;
// left up maps onto it with the view of the viewport, records an undo step and goes back to
// picking.
class CMapTargetMode : public CInteractionMode {
public:
    explicit CMapTargetMode(MappingKind kind) : m_kind(kind) {}
    void OnInstall() override;
    int OnLeftDown(int flags, int x, int y) override;
    int OnLeftUp(int flags, int x, int y) override;

private:
    MappingKind m_kind;
    CModelObject* m_target = nullptr;
};

// A line dragged with the left button, drawn inverting; on release the views go back to
// picking, the line's components along the view's horizontal and vertical axes become the
// arbitrary direction and the Project Mapping dialog opens again.
class CProjDirectionTool : public CInteractionMode {
public:
    int OnLeftDown(int flags, int x, int y) override;
    int OnDrag(int flags, int x, int y) override;
    int OnLeftUp(int flags, int x, int y) override;

private:
    void DrawLine(bool erase);

    bool m_held = false;
    bool m_shown = false;
    int m_x0 = 0, m_y0 = 0, m_x1 = 0, m_y1 = 0;
};

}  // namespace orvane
