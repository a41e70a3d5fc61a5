// The settings of the dialogs that make curves: Line, Circle and Polygon, and the Extend and
// Revolve dialogs whose step transform the drawing modes (and later the surface and copy
// commands) repeat.
#pragma once

#include "geometry/matrix4f.h"
#include "shell/toolkit.h"

namespace orvane {

// "Extend": the count and the horizontal, vertical and in/out offsets.
struct CExtendRequest : CDialogRequest {
    static constexpr int kDialogId = 193;
    // "Setup..." closes the dialog with this code to take the offsets from a drag.
    static constexpr int kSetupCode = 175;
    // A larger count is refused by the dialog: the copies multiply the control points.
    static constexpr int kMaxCount = 1000;
    CExtendRequest() : CDialogRequest(kDialogId) {}
    int m_count = 2;
    float m_offsets[3] = {1.0f, 0.0f, 0.0f};  // horizontal, vertical, in / out
};

// "Revolve": the angle (typed or one of the choices), Full Revolution, the number of copies,
// the axis as a screen direction and the direction of turn.
struct CRevolveRequest : CDialogRequest {
    static constexpr int kDialogId = 194;
    CRevolveRequest() : CDialogRequest(kDialogId) {}
    double m_degrees = 90.0;
    bool m_fullRevolution = true;  // checked again every time the dialog opens
    int m_number = 4;              // 2 .. 8
    int m_axis = 2;                // screen direction: 1 " Vertical", 0 " Horizonal", 2 " In / Out"
    int m_direction = 1;           // +1 " Anticlockwise", -1 " Clockwise"
};

// "Making a straight line...": the angle at the horizon in degrees.
struct CLineRequest : CDialogRequest {
    static constexpr int kDialogId = 195;
    CLineRequest() : CDialogRequest(kDialogId) {}
    double m_degrees = 0.0;
};

// "Making a circle...": CVs, across a vertex or a flat, the size and whether it is a diameter.
struct CCircleRequest : CDialogRequest {
    static constexpr int kDialogId = 196;
    CCircleRequest() : CDialogRequest(kDialogId) {}
    int m_count = 6;
    bool m_acrossVertex = false;
    double m_size = 2.0;
    bool m_diameter = true;
};

// "Making a polygon...": sides, and across a vertex or a flat.
struct CPolygonRequest : CDialogRequest {
    static constexpr int kDialogId = 197;
    CPolygonRequest() : CDialogRequest(kDialogId) {}
    int m_sides = 4;
    bool m_acrossVertex = false;
};

// The choices of the CV and side combos.
inline constexpr int kShapeCounts[] = {3, 4, 5, 6, 7, 8, 9, 10, 12, 16, 24, 32, 48};

// The Curve menu's own remembered Extend and Revolve values: kept apart by their types, shown
// as the shared dialogs.
struct CCurveExtendSettings : CExtendRequest {};
struct CCurveRevolveSettings : CRevolveRequest {};

// The step S of a confirmed dialog for a caller whose view matrix is m (the identity for
// curves, so S is in view axes).
Matrix4f ExtendStepOf(const CExtendRequest& request, const Matrix4f& m = Identity());
// The angle becomes 360 / number with Full Revolution.
Matrix4f RevolveStepOf(const CRevolveRequest& request, const Matrix4f& m = Identity());

}  // namespace orvane
