// Construction of new curves without the mouse: the symmetries of the drawing modes that turn
// user points into control points, the step transforms of Extend and Revolve, and the Line,
// Circle and Polygon shapes.
#pragma once

#include <vector>

#include "geometry/matrix4f.h"
#include "geometry/vec3f.h"

namespace orvane {

// The world axis r with the largest |view(r, c)| for screen direction c (0 horizontal,
// 1 vertical, 2 depth); the later axis wins a tie.
int WorldAxisOfScreen(const Matrix4f& view, int c);

enum class CurveSymmetry { Simple, VertMirror, HoriMirror, Cycle, Extend, Revolve };

// Most user points a drawing mode holds.
inline constexpr int kMaxUserPoints = 256;

// A symmetry with its frame taken from one view.
struct SymmetryFrame {
    CurveSymmetry kind = CurveSymmetry::Simple;
    int mirrorAxis = 0;      // mirrors: the world axis negated
    int verticalAxis = 2;    // Cycle: the world axes of the vertical and horizontal screen
    int horizontalAxis = 0;  // directions
    int copies = 1;          // Extend, Revolve: m
    Matrix4f step;           // Extend, Revolve: T in world axes
};

// The frame of kind in view (its view matrix). copies and viewStep (S, in view axes) are used
// by Extend and Revolve only.
SymmetryFrame MakeSymmetryFrame(CurveSymmetry kind, const Matrix4f& view, int copies = 1,
                                const Matrix4f& viewStep = Identity());

// T from the step S expressed in view axes: q2 = the depth axis a, q0 = (a + 1) mod 3,
// q1 = (a + 2) mod 3 (exchanged when view(a, 2) < 0); T(q_k, q_i) = S(k, i), T(3, q_i) = S(3, i).
Matrix4f StepToWorld(const Matrix4f& viewStep, const Matrix4f& view);

// How many control points stand for one user point: 1, 2 for the mirrors, 4 for Cycle, m.
int ControlPointsPerUserPoint(const SymmetryFrame& frame);

// The control points the symmetry generates from the user points.
std::vector<Vec3f> ExpandSymmetry(const SymmetryFrame& frame, const std::vector<Vec3f>& user);

// Extend dialog's step: the identity with the horizontal, vertical and in/out offsets on the
// world axes of M's horizontal, vertical and depth directions, the in/out one negated when the
// vertical axis is not the successor (mod 3) of the horizontal one.
Matrix4f ExtendStep(float horizontal, float vertical, float inOut, const Matrix4f& m = Identity());

// Revolve dialog's step: a rotation by degrees about the world axis f of screen direction c
// (0 horizontal, 1 vertical, 2 depth) of M, positive when (direction x M(f, c)) > 0, direction
// +1 anticlockwise, -1 clockwise.
Matrix4f RevolveStep(double degrees, int screenDirection, int direction,
                     const Matrix4f& m = Identity());

// A segment of length 2 centred on the origin at degrees from the horizontal axis h towards
// the vertical axis v: P0 = -P1, P1 = (cos, sin).
std::vector<Vec3f> LinePoints(double degrees, int h, int v);

// n control points of a closed curve whose knot points lie on the circle of radius r in the
// plane of axes h and v: at R = 3r / (cos(2 pi / n) + 2). acrossVertex puts the first on the
// horizontal axis; otherwise the bottom lies between two control points.
std::vector<Vec3f> CirclePoints(int n, double r, bool acrossVertex, int h, int v);

// 2n control points of a closed curve, every vertex of the n-gon twice in a row: circumradius 1
// with a vertex on the horizontal axis (acrossVertex), or inradius 1 with a flat bottom side.
std::vector<Vec3f> PolygonPoints(int n, bool acrossVertex, int h, int v);

}  // namespace orvane
