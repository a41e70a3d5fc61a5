/*
 * Pins the matrix conventions by sending known points through matrices and comparing where they
 * land. Points act as row vectors: translation sits in elements 12 to 14, the perspective term in
 * column 3, and the left factor of a product applies first. Composed and inverted matrices are
 * judged mostly by their effect on points, with exact comparison where a result must be the
 * identity or a stored matrix. The last tests cover a pair of matrices whose current one is
 * derived from a base that stays put until a commit.
 */
#include "geometry/matrix4f.h"

#include <gtest/gtest.h>

#include <numbers>

#include "geometry/matrix_pair.h"

namespace orvane {
namespace {

// The tolerance is absolute. Floats between 8 and 16 are about 1e-6 apart, so larger coordinates
// would have to match almost bit for bit.
void ExpectNear(Vec3f actual, Vec3f expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6);
    EXPECT_NEAR(actual.y, expected.y, 1e-6);
    EXPECT_NEAR(actual.z, expected.z, 1e-6);
}

Matrix4f Translation(float x, float y, float z) {
    // Relies on a default-constructed matrix being the identity, since only the translation
    // elements are written.
    Matrix4f m;
    m[12] = x;
    m[13] = y;
    m[14] = z;
    return m;
}

// The cases follow the cycle x to y, y to z, z to x; a left-handed turn would land on the negated
// axis.
struct RotationCase {
    int axis;
    Vec3f from;
    Vec3f to;
};

class RotationAboutAxisTest : public ::testing::TestWithParam<RotationCase> {};

TEST_P(RotationAboutAxisTest, QuarterTurnIsRightHanded) {
    const RotationCase c = GetParam();
    ExpectNear(TransformPoint(RotationAboutAxis(c.axis, std::numbers::pi / 2), c.from), c.to);
}

INSTANTIATE_TEST_SUITE_P(Axes, RotationAboutAxisTest,
                         ::testing::Values(RotationCase{2, {1, 0, 0}, {0, 1, 0}},
                                           RotationCase{0, {0, 1, 0}, {0, 0, 1}},
                                           RotationCase{1, {0, 0, 1}, {1, 0, 0}}));

TEST(Matrix4f, MultiplyAppliesLeftFactorFirst) {
    const Matrix4f rotate = RotationAboutAxis(2, std::numbers::pi / 2);
    const Matrix4f move = Translation(10, 0, 0);
    // Rotate (1,0,0) to (0,1,0), then move: (10,1,0). The other order gives (0,11,0).
    ExpectNear(TransformPoint(Multiply(rotate, move), {1, 0, 0}), {10, 1, 0});
    ExpectNear(TransformPoint(Multiply(move, rotate), {1, 0, 0}), {0, 11, 0});
}

TEST(Matrix4f, APlacedViewLandsPointsWherePlacementThenViewLandThem) {
    Matrix4f view = RotationAboutAxis(0, 0.4);
    view(2, 3) = 0.15f;  // a perspective view
    view[14] = -1.0f;
    Matrix4f stretched = Translation(1, -2, 0.5f);
    stretched(2, 2) = 3.0f;
    // Stretching and then tilting makes the placed z depend on both x and z of the point, so the
    // perspective term has to be carried through more than one matrix element.
    const Matrix4f tilted = Multiply(stretched, RotationAboutAxis(1, 0.7));
    for (const Matrix4f& placement : {Translation(1, 2, 3), stretched, tilted}) {
        for (Vec3f p : {Vec3f{0, 0, 0}, Vec3f{1, -1, 2}, Vec3f{-0.5f, 0.25f, -1}}) {
            const Vec3f want = TransformPoint(view, TransformPoint(placement, p));
            const Vec3f got = TransformPoint(PlacedView(placement, view), p);
            EXPECT_NEAR(got.x, want.x, 1e-5);
            EXPECT_NEAR(got.y, want.y, 1e-5);
            EXPECT_NEAR(got.z, want.z, 1e-5);
        }
    }
}

TEST(Matrix4f, InverseUndoesTheMatrix) {
    Matrix4f m = Multiply(RotationAboutAxis(0, 0.3), RotationAboutAxis(1, -1.1));
    // Doubling one element stops the block being a pure rotation, so a mere transpose would not
    // pass as the inverse.
    m(0, 0) *= 2.0f;
    m[12] = 5;
    m[13] = -6;
    m[14] = 7;
    const Vec3f p{1.5f, -2.0f, 0.25f};
    ExpectNear(TransformPoint(Inverse(m, 4), TransformPoint(m, p)), p);
    ExpectNear(TransformPoint(Multiply(m, Inverse(m, 4)), p), p);
}

TEST(Matrix4f, InverseOfSingularBlockIsIdentity) {
    Matrix4f zeroRow;
    // Clearing the whole row makes both the 3 x 3 block and the full matrix singular, so both
    // sizes take the identity fallback.
    zeroRow(1, 0) = zeroRow(1, 1) = zeroRow(1, 2) = zeroRow(1, 3) = 0;
    EXPECT_EQ(Inverse(zeroRow, 4), Identity());
    EXPECT_EQ(Inverse(zeroRow, 3), Identity());
}

TEST(Matrix4f, InverseOfSizeThreeDropsTranslation) {
    Matrix4f m = Translation(5, 6, 7);
    m(0, 0) = 2;
    // A full inverse would hold -2.5, -6 and -7 in the translation row.
    const Matrix4f inverse = Inverse(m, 3);
    EXPECT_EQ(inverse[12], 0.0f);
    EXPECT_EQ(inverse[13], 0.0f);
    EXPECT_EQ(inverse[14], 0.0f);
    EXPECT_FLOAT_EQ(inverse(0, 0), 0.5f);
}

TEST(Matrix4f, PerspectiveTermDividesAllThreeCoordinates) {
    Matrix4f m = Translation(1, 2, 3);
    EXPECT_EQ(TransformPoint(m, {1, 1, 1}), Vec3f(2, 3, 4));  // k = 0: plain affine
    Matrix4f view;
    view[11] = 0.5f;
    EXPECT_EQ(TransformPoint(view, {2, 4, 0.5f}), Vec3f(2, 4, 0.5f));  // divisor 0.5*0+1
    // The divisor grows as z falls: it is 1 at z = 0.5 and 2 at z = -1.5.
    ExpectNear(TransformPoint(view, {2, 4, -1.5f}), Vec3f(2, 4, -1.5f) * (1.0f / 2.0f));
    Matrix4f moved = view;
    moved[12] = moved[13] = moved[14] = 9;  // ignored by directions
    ExpectNear(TransformDirection(moved, {2, 4, -1.5f}), Vec3f(1, 2, -0.75f));
}

TEST(MatrixPair, ComposeSwapCommitRestoresOldBase) {
    MatrixPair pair;
    Set(pair, Translation(1, 2, 3));
    const Matrix4f oldBase = pair.base;
    Compose(pair, RotationAboutAxis(2, 1.0));
    EXPECT_NE(pair.current, oldBase);
    // Swap brings the old base back into current, and Commit then copies current over base;
    // without the swap, the commit would keep the rotated matrix.
    Swap(pair);
    Commit(pair);
    EXPECT_EQ(pair.current, oldBase);
    EXPECT_EQ(pair.base, oldBase);
}

TEST(MatrixPair, TranslateAndScaleWorkFromBase) {
    MatrixPair pair;
    Set(pair, Translation(1, 2, 3));
    Translate(pair, {1, 1, 1});
    Translate(pair, {1, 1, 1});  // from base again, not accumulated
    EXPECT_EQ(pair.current[12], 2.0f);
    ScaleAxes(pair, {2, 3, 4});
    EXPECT_EQ(pair.current(0, 0), 2.0f);
    EXPECT_EQ(pair.current(2, 2), 4.0f);
    EXPECT_EQ(pair.current[12], 2.0f);  // translation row scaled from base (1 * 2)
    EXPECT_EQ(pair.current[14], 12.0f);
    EXPECT_EQ(pair.current(3, 3), 1.0f);  // column 3 untouched
    // Again from base: 1 * 0.5 gives 0.5, where scaling the current 3 would give 1.5.
    ScaleUniform(pair, 0.5);
    EXPECT_EQ(pair.current(1, 1), 0.5f);
    EXPECT_EQ(pair.current[13], 1.0f);
}

}  // namespace
}  // namespace orvane
