/*
 * Checks the table that turns a step count into forward differences of the four cubic basis
 * functions, one function per column, and the cache that holds such a table with its count. The
 * table is compared with the reference polynomials, with exact constants and in the zero-step
 * case. The cache is compared with freshly made tables.
 */
#include "geometry/step_basis.h"

#include <gtest/gtest.h>

#include "spline_reference.h"

namespace orvane {
namespace {

class StepBasisTest : public ::testing::TestWithParam<int> {};

// Running the differences of column j reproduces basis function j at every step k/s.
TEST_P(StepBasisTest, ForwardDifferencesReproduceTheBasisFunctions) {
    const int s = GetParam();
    const StepBasis b = MakeStepBasis(s);
    for (int j = 0; j < 4; ++j) {
        float value = b.row[0][j], first = b.row[1][j], second = b.row[2][j];
        for (int k = 0; k <= s; ++k) {
            double expected[4];
            test::CubicBasis(static_cast<double>(k) / s, expected);
            EXPECT_NEAR(value, expected[j], 2e-6) << "column " << j << " step " << k;
            // Each sum uses the next difference before that one is advanced, so the order of these
            // three lines matters.
            value += first;
            first += second;
            second += b.row[3][j];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(StepCounts, StepBasisTest, ::testing::Values(1, 2, 3, 8, 16, 100));

TEST(StepBasis, ValueRowUsesTheSinglePrecisionConstants) {
    const StepBasis b = MakeStepBasis(8);
    EXPECT_EQ(b.row[0][0], 0.16666667f);
    EXPECT_EQ(b.row[0][1], 0.6666667f);
    EXPECT_EQ(b.row[0][2], 0.16666667f);
    EXPECT_EQ(b.row[0][3], 0.0f);
    // With h = 1/8 the third difference of t cubed is 6 * h3, so the factors -1/6 and -3/6 give
    // -h3 and -3 * h3.
    const float h3 = 0.125f * 0.125f * 0.125f;
    EXPECT_EQ(b.row[3][0], -h3);
    EXPECT_EQ(b.row[3][2], -3 * h3);
}

TEST(StepBasis, ZeroOrNegativeStepsGiveTheControlPolygonTable) {
    // The value starts on control point 1, and one step adds (0, -1, 1, 0), which lands on control
    // point 2.
    const StepBasis polygon{{{0, 1, 0, 0}, {0, -1, 1, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}};
    EXPECT_EQ(MakeStepBasis(0), polygon);
    EXPECT_EQ(MakeStepBasis(-3), polygon);
}

TEST(StepCache, RebuildsOnlyWhenTheCountChanges) {
    StepCache cache;
    UpdateSteps(cache, 8);
    EXPECT_EQ(cache.steps, 8);
    EXPECT_EQ(cache.basis, MakeStepBasis(8));
    cache.basis.row[3][3] = 42.0f;  // a marker a rebuild would wipe
    UpdateSteps(cache, 8);
    EXPECT_EQ(cache.basis.row[3][3], 42.0f);
    UpdateSteps(cache, 4);
    EXPECT_EQ(cache.basis, MakeStepBasis(4));
}

TEST(StepCache, NegativeCountsAreRaisedToZeroAndEvaluateAsOneStep) {
    StepCache cache;
    UpdateSteps(cache, 5);
    UpdateSteps(cache, -2);
    EXPECT_EQ(cache.steps, 0);
    EXPECT_EQ(cache.basis, MakeStepBasis(0));
    EXPECT_EQ(EffectiveSteps(cache), 1);
    UpdateSteps(cache, 3);
    EXPECT_EQ(EffectiveSteps(cache), 3);
}

}  // namespace
}  // namespace orvane
