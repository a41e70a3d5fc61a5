// Matrix4f: the row-major 4x4 float32 matrix that places objects and projects views.
#pragma once

#include <array>

#include "geometry/vec3f.h"

namespace orvane {

// Element r*4 + c is row r, column c. Points are row vectors on the left: p' = (x, y, z, 1) x M.
// Elements 12..14 hold the translation; element 11 is a view's perspective term (0 to place).
struct Matrix4f {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    constexpr float& operator()(int row, int col) { return m[row * 4 + col]; }
    constexpr float operator()(int row, int col) const { return m[row * 4 + col]; }
    constexpr float& operator[](int index) { return m[index]; }
    constexpr float operator[](int index) const { return m[index]; }
    friend constexpr bool operator==(const Matrix4f&, const Matrix4f&) = default;
};

constexpr Matrix4f Identity() {
    return Matrix4f{};
}

// C = A x B: applying C applies A first, then B.
Matrix4f Multiply(const Matrix4f& a, const Matrix4f& b);

// Adjugate over determinant of the leading size x size block (size 3 or 4); elements outside
// the block keep identity values. A block whose |determinant| <= 1e-10 yields the identity.
Matrix4f Inverse(const Matrix4f& matrix, int size);

// Right-handed rotation about world axis 0 (x), 1 (y) or 2 (z); angle in radians.
Matrix4f RotationAboutAxis(int axis, double angle);

// The matrix that takes an owner's own points into view, placement first: placement x view
// with the view's own perspective term. TransformPoint divides by k (k - z') + 1 with z' the
// depth it has made, while the plain product's element 11 is the placement's row 2 times the
// view's column (0, 0, k, 1), k times the placement's Z-to-Z element (its Z scale, and the
// cosine of any tilt). With the view's term a point lands where the placement and the view,
// applied one after the other, land it.
Matrix4f PlacedView(const Matrix4f& placement, const Matrix4f& view);

// (x, y, z, 1) x M over columns 0..2, then divided by k*(k - z') + 1 when k = element 11 != 0.
Vec3f TransformPoint(const Matrix4f& matrix, Vec3f p);

// As TransformPoint without the translation row.
Vec3f TransformDirection(const Matrix4f& matrix, Vec3f v);

}  // namespace orvane
