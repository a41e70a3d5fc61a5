/*
 * Checks the vector helpers against components worked out by hand, the rounding of division, the
 * lower limit of normalising, and the packed layout that lets an array of points be read as plain
 * floats.
 */
#include "geometry/vec3f.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(Vec3f, ArithmeticMatchesComponentFormulas) {
    const Vec3f a{1, 2, 3}, b{4, -5, 6};
    EXPECT_EQ(Add(a, b), Vec3f(5, -3, 9));
    EXPECT_EQ(Subtract(a, b), Vec3f(-3, 7, -3));
    EXPECT_EQ(Scale(a, 2.0f), Vec3f(2, 4, 6));
    EXPECT_EQ(Scale(2.0f, a), Scale(a, 2.0f));
    EXPECT_EQ(Cross(a, b), Vec3f(2 * 6 - 3 * -5, 3 * 4 - 1 * 6, 1 * -5 - 2 * 4));
    EXPECT_FLOAT_EQ(Dot(a, b), 4 - 10 + 18);
    EXPECT_FLOAT_EQ(LengthSquared(a), 14);
}

TEST(Vec3f, DivideUsesOneReciprocal) {
    // 1/3 rounded once, then three products: differs from three true divisions for 1.0f / 3.
    const Vec3f v = Divide(Vec3f(1, 2, 7), 3.0f);
    const float r = 1.0f / 3.0f;
    EXPECT_EQ(v, Vec3f(1 * r, 2 * r, 7 * r));
}

TEST(Vec3f, NormalizeLeavesTinyVectorsUnchanged) {
    EXPECT_EQ(Normalize(Vec3f(0, 0, 0)), Vec3f(0, 0, 0));
    // A length of 1e-6 is under the cutoff, so the vector comes back as given and not as (1, 0,
    // 0).
    EXPECT_EQ(Normalize(Vec3f(1e-6f, 0, 0)), Vec3f(1e-6f, 0, 0));
    const Vec3f unit = Normalize(Vec3f(3, 0, 4));
    EXPECT_FLOAT_EQ(unit.x, 0.6f);
    EXPECT_FLOAT_EQ(unit.z, 0.8f);
}

TEST(Vec3f, ArraysArePacked) {
    Vec3f points[2] = {{1, 2, 3}, {4, 5, 6}};
    const float* raw = &points[0].x;
    // Index 3 is the second point's x only if a Vec3f is exactly three floats without padding.
    EXPECT_EQ(raw[3], 4.0f);
    EXPECT_EQ(raw[5], 6.0f);
}

}  // namespace
}  // namespace orvane
