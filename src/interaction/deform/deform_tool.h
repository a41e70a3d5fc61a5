// CDeformTool: the mode of Bend, Taper, Skew, Twist, Sk-twist and Whirl. Left drags set the
// amount; every shown object is deformed whole when picked, else only at its picked control
// points. Undo and Redo inside the tool take the deformation away and bring it back.
#pragma once

#include "geometry/matrix4f.h"
#include "interaction/interaction_mode.h"
#include "modelling/deformations.h"
#include "modelling/xform_math.h"

namespace orvane {

class CModelObject;

class CDeformTool : public CInteractionMode {
public:
    explicit CDeformTool(DeformKind kind) : m_kind(kind) {}

    int OnLeftDown(int flags, int x, int y) override;
    int OnLeftUp(int flags, int x, int y) override;
    int OnRightDown(int flags, int x, int y) override;
    int OnRightUp(int flags, int x, int y) override;
    int OnDrag(int flags, int x, int y) override;
    void OnInstall() override;
    void OnRemove() override;
    // Both toggle: the deformation in force is taken away, or the one taken away comes back.
    void Undo() override;
    void Redo() override;
    void DrawOverlay() override;

    // The status line: the deformation's name and the amount.
    virtual void ShowStatus() const;
    virtual Vec3f MapPoint(Vec3f src) const;
    virtual Matrix4f MapFrame(const Matrix4f& src) const;
    virtual double AmountFromDrag(double d, double zoom, double originA, double originB) const;

    double Amount() const { return m_amount; }
    // The axes of the deformation in force; axisA is negative while none is.
    const DeformAxes& Axes() const { return m_axes; }

private:
    // The pixel on the plane perpendicular to pressAxis through `through`.
    Vec3f WorldAt(int x, int y, Vec3f through) const;
    // Current from base for every object the deformation touches.
    void DeformModel() const;
    void DeformObject(CModelObject& object) const;
    // The band and marker drawn over every shown viewport in the feedback raster mode.
    void DrawBandXor(bool erase);

    DeformKind m_kind;
    AxisLockDrag m_drag;
    int m_state = 0;  // 0 idle, 1 left held, 2 right held
    DeformAxes m_axes{-1, 0, 2, 1};
    int m_pressAxis = 2;
    Vec3f m_origin;
    Vec3f m_displacement;
    double m_amount = 0.0;
    double m_baseAmount = 0.0;
    double m_undoneAmount = 0.0;
    DeformAxes m_undoneAxes;  // the axes and origin Redo brings back with the amount
    Vec3f m_undoneOrigin;
    bool m_bandShown = false;
};

}  // namespace orvane
