// Matrix4f operations: product, cofactor inverse, axis rotations and point transforms.
#include "geometry/matrix4f.h"

#include <cmath>

namespace orvane {
namespace {

// Builds, inverts and applies matrices for points held as row vectors. Inverse copies the leading
// block into doubles and divides cofactors by the determinant, with Determinant and Minor working
// down to 2 x 2 blocks. TransformPoint and TransformDirection do the linear part first and then
// call ApplyPerspective, because its divisor needs the transformed depth. PlacedView keeps the
// element that divisor reads equal to the view's.
constexpr int kMaxSize = 4;

// A square block of at most 4 x 4, in double so the cofactor expansion loses little.
struct Block {
    int size = 0;
    double a[kMaxSize][kMaxSize] = {};
};

Block LeadingBlock(const Matrix4f& matrix, int size) {
    Block block;
    block.size = size;
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c)
            block.a[r][c] = matrix(r, c);
    return block;
}

Block Minor(const Block& block, int skipRow, int skipCol) {
    Block minor;
    minor.size = block.size - 1;
    for (int r = 0, mr = 0; r < block.size; ++r) {
        if (r == skipRow)
            continue;
        for (int c = 0, mc = 0; c < block.size; ++c) {
            if (c == skipCol)
                continue;
            minor.a[mr][mc++] = block.a[r][c];
        }
        ++mr;
    }
    return minor;
}

// Laplace expansion along column 0.
double Determinant(const Block& block) {
    if (block.size == 1)
        return block.a[0][0];
    if (block.size == 2)
        return block.a[0][0] * block.a[1][1] - block.a[0][1] * block.a[1][0];
    double sum = 0.0;
    for (int i = 0; i < block.size; ++i) {
        const double sign = (i % 2 == 0) ? 1.0 : -1.0;
        sum += sign * block.a[i][0] * Determinant(Minor(block, i, 0));
    }
    return sum;
}

}  // namespace

Matrix4f Multiply(const Matrix4f& a, const Matrix4f& b) {
    Matrix4f c;
    for (int r = 0; r < 4; ++r) {
        for (int col = 0; col < 4; ++col) {
            float sum = 0.0f;
            for (int n = 0; n < 4; ++n)
                sum += a(r, n) * b(n, col);
            c(r, col) = sum;
        }
    }
    return c;
}

Matrix4f PlacedView(const Matrix4f& placement, const Matrix4f& view) {
    Matrix4f placed = Multiply(placement, view);
    // With k = 0.5 in the view and a Z scale of 2, the product holds 1.0 here. A point brought to
    // depth 2 would then get the divisor 1 * (1 - 2) + 1 = 0 instead of 0.5 * (0.5 - 2) + 1 =
    // 0.25.
    placed[11] = view[11];
    return placed;
}

Matrix4f Inverse(const Matrix4f& matrix, int size) {
    const Block block = LeadingBlock(matrix, size);
    const double determinant = Determinant(block);
    Matrix4f result = Identity();
    if (std::fabs(determinant) <= 1e-10)
        return result;
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            const double sign = ((i + j) % 2 == 0) ? 1.0 : -1.0;
            // The indices are swapped on writing because the adjugate is the transpose of the
            // cofactor matrix.
            result(j, i) = static_cast<float>(sign * Determinant(Minor(block, i, j)) / determinant);
        }
    }
    return result;
}

Matrix4f RotationAboutAxis(int axis, double angle) {
    Matrix4f m = Identity();
    const int b = (axis + 2) % 3;
    const int c = (axis + 1) % 3;
    const float cosine = static_cast<float>(std::cos(angle));
    const float sine = static_cast<float>(std::sin(angle));
    m(b, b) = cosine;
    m(c, c) = cosine;
    // Row c turns towards column b. For axis 2, c is 0 and b is 1, so the x axis maps to (cosine,
    // sine, 0), from x towards y.
    m(c, b) = sine;
    m(b, c) = -sine;
    return m;
}

namespace {

Vec3f ApplyPerspective(const Matrix4f& matrix, Vec3f p) {
    const float k = matrix[11];
    if (k == 0.0f)
        return p;
    // Depth k is left at its size: with k = 0.5, z = 0.5 gives factor 1 and z = 1.5 gives 1 / 0.5
    // = 2. The factor scales z as well.
    const float factor = 1.0f / (k * (k - p.z) + 1.0f);
    return {p.x * factor, p.y * factor, p.z * factor};
}

}  // namespace

Vec3f TransformPoint(const Matrix4f& m, Vec3f p) {
    const Vec3f affine{p.x * m[0] + p.y * m[4] + p.z * m[8] + m[12],
                       p.x * m[1] + p.y * m[5] + p.z * m[9] + m[13],
                       p.x * m[2] + p.y * m[6] + p.z * m[10] + m[14]};
    return ApplyPerspective(m, affine);
}

Vec3f TransformDirection(const Matrix4f& m, Vec3f v) {
    const Vec3f linear{v.x * m[0] + v.y * m[4] + v.z * m[8], v.x * m[1] + v.y * m[5] + v.z * m[9],
                       v.x * m[2] + v.y * m[6] + v.z * m[10]};
    // The divisor uses the vector's own transformed z as depth, so with a perspective term the
    // result also depends on the length of v.
    return ApplyPerspective(m, linear);
}

}  // namespace orvane
