// Symmetry expansion, step transforms and the dialog shapes of the Curve menu.
#include "modelling/curve_shapes.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace orvane {
namespace {

// Computes control points and step matrices for new curves from numbers and a view matrix, without
// touching any object. WorldAxisOfScreen underlies the view handling: it maps screen directions to
// world axes for the frames and dialog steps. MakeSymmetryFrame gathers those axes and the step
// into a SymmetryFrame, which ExpandSymmetry then uses to turn user points into control points.
// The line, circle and polygon builders stand apart and take their two plane axes directly.
Vec3f InPlane(double a, double b, int h, int v) {
    Vec3f p;
    p[h] = static_cast<float>(a);
    p[v] = static_cast<float>(b);
    return p;
}

Vec3f Negated(Vec3f p, int axis) {
    p[axis] = -p[axis];
    return p;
}

}  // namespace

int WorldAxisOfScreen(const Matrix4f& view, int c) {
    int best = 0;
    // Magnitudes are compared, so the direction's sign is lost; StepToWorld and RevolveStep read
    // it back from the matrix. A column of (0.7, 0.7, 0) gives axis 1.
    for (int r = 1; r < 3; ++r)
        if (std::fabs(view(r, c)) >= std::fabs(view(best, c)))
            best = r;
    return best;
}

Matrix4f StepToWorld(const Matrix4f& viewStep, const Matrix4f& view) {
    const int a = WorldAxisOfScreen(view, 2);
    // q lists the world axes standing for the view's three axes. Depth along +x gives {1, 2, 0},
    // so the step's horizontal offset S(3, 0) lands in T(3, 1); depth along -x gives {2, 1, 0}.
    int q[3] = {(a + 1) % 3, (a + 2) % 3, a};
    if (view(a, 2) < 0.0f)
        std::swap(q[0], q[1]);
    Matrix4f t;
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < 3; ++i)
            t(q[k], q[i]) = viewStep(k, i);
        t(3, q[k]) = viewStep(3, k);
    }
    return t;
}

SymmetryFrame MakeSymmetryFrame(CurveSymmetry kind, const Matrix4f& view, int copies,
                                const Matrix4f& viewStep) {
    SymmetryFrame frame;
    frame.kind = kind;
    frame.mirrorAxis = WorldAxisOfScreen(view, kind == CurveSymmetry::HoriMirror ? 1 : 0);
    frame.horizontalAxis = WorldAxisOfScreen(view, 0);
    frame.verticalAxis = WorldAxisOfScreen(view, 1);
    // Other kinds keep the defaults of one copy and an unused step.
    if (kind == CurveSymmetry::Extend || kind == CurveSymmetry::Revolve) {
        frame.copies = copies;
        frame.step = StepToWorld(viewStep, view);
    }
    return frame;
}

int ControlPointsPerUserPoint(const SymmetryFrame& frame) {
    switch (frame.kind) {
        case CurveSymmetry::Simple:
            return 1;
        case CurveSymmetry::VertMirror:
        case CurveSymmetry::HoriMirror:
            return 2;
        case CurveSymmetry::Cycle:
            return 4;
        case CurveSymmetry::Extend:
        case CurveSymmetry::Revolve:
            return frame.copies;
    }
    return 1;
}

std::vector<Vec3f> ExpandSymmetry(const SymmetryFrame& frame, const std::vector<Vec3f>& user) {
    const std::size_t u = user.size();
    switch (frame.kind) {
        case CurveSymmetry::Simple:
            return user;
        case CurveSymmetry::VertMirror:
        case CurveSymmetry::HoriMirror:
        case CurveSymmetry::Cycle: {
            const int axis =
                frame.kind == CurveSymmetry::Cycle ? frame.verticalAxis : frame.mirrorAxis;
            std::vector<Vec3f> c(2 * u);
            for (std::size_t i = 0; i < u; ++i) {
                c[i] = user[i];
                // Reflections are stored back to front so the curve runs on through them: points
                // A, B become A, B, B', A'.
                c[2 * u - 1 - i] = Negated(user[i], axis);
            }
            if (frame.kind != CurveSymmetry::Cycle)
                return c;
            c.resize(4 * u);
            // The half already built is reflected in reverse order too. A single point (x, y),
            // with x horizontal and y vertical, becomes (x, y), (x, -y), (-x, -y), (-x, y), a loop
            // through the four quadrants.
            for (std::size_t j = 0; j < 2 * u; ++j)
                c[4 * u - 1 - j] = Negated(c[j], frame.horizontalAxis);
            return c;
        }
        case CurveSymmetry::Extend:
        case CurveSymmetry::Revolve: {
            const std::size_t m = frame.copies > 1 ? static_cast<std::size_t>(frame.copies) : 1;
            std::vector<Vec3f> c(m * u);
            for (std::size_t j = 0; j < u; ++j)
                c[j] = user[j];
            // Each block is the step applied to the block before it, so blocks must be filled in
            // order. A shift of 2 with three copies takes 0 to 0, 2 and 4.
            for (std::size_t k = 0; k + 1 < m; ++k)
                for (std::size_t j = 0; j < u; ++j)
                    c[(k + 1) * u + j] = TransformPoint(frame.step, c[k * u + j]);
            return c;
        }
    }
    return user;
}

Matrix4f ExtendStep(float horizontal, float vertical, float inOut, const Matrix4f& m) {
    const int h = WorldAxisOfScreen(m, 0);
    const int v = WorldAxisOfScreen(m, 1);
    const int d = WorldAxisOfScreen(m, 2);
    Matrix4f s;
    s(3, h) = horizontal;
    s(3, v) = vertical;
    // Horizontal x with vertical y keeps the sign of inOut; horizontal x with vertical z negates
    // it.
    s(3, d) = v == (h + 1) % 3 ? inOut : -inOut;
    return s;
}

Matrix4f RevolveStep(double degrees, int screenDirection, int direction, const Matrix4f& m) {
    const int f = WorldAxisOfScreen(m, screenDirection);
    // The view's sign counts as well as the direction: direction 1 on an axis whose entry is -1
    // turns 90 degrees into -90.
    const double sign = static_cast<double>(direction) * m(f, screenDirection) > 0.0 ? 1.0 : -1.0;
    return RotationAboutAxis(f, degrees * sign * kDegreesToRadians);
}

std::vector<Vec3f> LinePoints(double degrees, int h, int v) {
    const double a = degrees * kDegreesToRadians;
    const Vec3f p1 = InPlane(std::cos(a), std::sin(a), h, v);
    return {-p1, p1};
}

std::vector<Vec3f> CirclePoints(int n, double r, bool acrossVertex, int h, int v) {
    std::vector<Vec3f> points;
    if (n < 1)
        return points;
    const double theta = 2.0 * std::numbers::pi / n;
    // A uniform cubic B-spline's knot point is (previous + 4 x own + next) / 6, which lies at big
    // x (cos theta + 2) / 3 from the centre. Solving for radius r with n = 4 and r = 1 gives 1.5.
    const double big = 3.0 * r / (std::cos(theta) + 2.0);
    for (int i = 0; i < n; ++i) {
        if (acrossVertex) {
            points.push_back(InPlane(big * std::cos(i * theta), big * std::sin(i * theta), h, v));
        } else {
            // The half step places the first and last points evenly on either side of the bottom:
            // 45 and 315 degrees for n = 4.
            const double t = (i + 0.5) * theta;
            points.push_back(InPlane(big * std::sin(t), -big * std::cos(t), h, v));
        }
    }
    return points;
}

std::vector<Vec3f> PolygonPoints(int n, bool acrossVertex, int h, int v) {
    std::vector<Vec3f> points;
    if (n < 1)
        return points;
    const double c = 2.0 * std::numbers::pi / n;
    // The distance from centre to vertex when the sides lie at distance 1: for n = 4 it is about
    // 1.414, with the first vertex at (1, -1).
    const double d = 1.0 / std::cos(c / 2.0);
    for (int i = 0; i < n; ++i) {
        const Vec3f vertex =
            acrossVertex ? InPlane(std::cos(i * c), std::sin(i * c), h, v)
                         : InPlane(d * std::sin((i + 0.5) * c), -d * std::cos((i + 0.5) * c), h, v);
        // Doubling keeps the sides straight: the span controlled by A, A, B, B lies on the segment
        // AB, and only the spans around a vertex bend.
        points.push_back(vertex);
        points.push_back(vertex);
    }
    return points;
}

}  // namespace orvane
