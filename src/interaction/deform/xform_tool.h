// CXformTool: the XForm drags. Move, Size, Flip and Roll act on every picked object whole and
// on the picked control points of shown ones, about the world origin or each object's frame.
// Every finished drag is one undo step of the document.
#pragma once

#include "interaction/interaction_mode.h"
#include "interaction/pick_mode.h"
#include "modelling/xform_math.h"

namespace orvane {

enum class XformOp { Move, Size, Flip, Roll };

// originMode: 0 World Origin, 1 Object Axis, 2 Object Origin.
class CXformTool : public CInteractionMode {
public:
    CXformTool(XformOp op, int originMode) : m_op(op), m_originMode(originMode) {}

    int OnLeftDown(int flags, int x, int y) override;
    int OnLeftUp(int flags, int x, int y) override;
    int OnRightDown(int flags, int x, int y) override;
    int OnRightUp(int flags, int x, int y) override;
    int OnDrag(int flags, int x, int y) override;
    void OnInstall() override;
    void OnRemove() override;
    void Undo() override;
    void Redo() override;
    void DrawOverlay() override;

    // This drag's vector (Move), factors (Size) or degrees (Flip, Roll: per axis).
    Vec3f Current() const { return m_current; }
    // The earlier drags since installation: the sum, or for Size the product.
    Vec3f Total() const { return m_total; }

private:
    int Press(int state, int x, int y);
    int Release();
    Vec3f WorldAt(int x, int y) const;
    // current from base for every object in state 0 or 1.
    void Apply() const;
    void ShowStatus() const;

    XformOp m_op;
    int m_originMode;
    // 0 idle, 1 left, 2 right, 3 both (Size); 101 and 102: a Shift-press of the left or right
    // button handed to the picker until its release.
    int m_state = 0;
    CPickMode m_picker;  // picks objects without leaving the tool
    int m_planeAxis = 2;
    AxisLockDrag m_drag;
    Vec3f m_start;
    Vec3f m_current;
    Vec3f m_total;
    Vec3f m_vector;  // the band: this drag's displacement
    int m_lastAxis = -1;
    bool m_dragged = false;
};

}  // namespace orvane
