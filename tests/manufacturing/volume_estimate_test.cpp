// Volume / Mass's estimate: the grid over the solids' extents, the crossing sums against exact
// volumes (cube, torus, a band cut by a cylinder), solids that touch or overlap counted once,
// bands of lines that add up to the whole, and the resolutions and designs it refuses.
#include "manufacturing/volume_estimate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "manufacturing/volume_message.h"
#include "manufacturing/volume_scan.h"
#include "model/boolean_body.h"
#include "model/curve.h"
#include "model/gem_library.h"
#include "shell/progress.h"
#include "solids/scan_fixtures.h"
#include "support/round_solids.h"

namespace orvane {
namespace {

using testing::Box;
using testing::CLinkedObjects;

// Estimates the volumes of solids with known exact values through EstimateVolume and checks the
// grid, the status and the messages built from the result. Estimate is the short way for runs
// without interruption, while CStopAfter counts reports and can break a run off. The band test
// goes below EstimateVolume: it plans the grid, builds the view and sums crossings itself, in that
// order, to show that the lines can be divided among separate calls.
constexpr double kPi = 3.141592653589793;

// A token that asks to stop at its report number stopAt (0 = the first).
class CStopAfter final : public CProgress {
public:
    // A negative stopAt never stops: the counter only moves further away from 0.
    explicit CStopAfter(int stopAt) : m_left(stopAt) {}
    int reports = 0;

private:
    // The report is counted before the test, so the one that cancels is included. With stopAt 4
    // the counter reads 4, 3, 2, 1, 0 on successive reports and the fifth one cancels.
    void OnReport(double /*fraction*/) override {
        ++reports;
        if (m_left-- == 0)
            Cancel();
    }
    int m_left;
};

VolumeEstimate Estimate(const CLinkedObjects& chain, float r) {
    CSilentProgress progress;
    return EstimateVolume(chain.First(), CGemLibrary(), r, progress);
}

TEST(VolumeEstimate, ClosedCubeOfSideTenIsAThousand) {
    CLinkedObjects chain;
    chain.Add(Box({-3, 2, 5}, {7, 12, 15}));
    const VolumeEstimate estimate = Estimate(chain, 0.05f);
    ASSERT_EQ(estimate.status, VolumeStatus::Done);
    // Side 10 at a resolution of 0.05 is 200 samples each way.
    EXPECT_EQ(estimate.grid.columns, 200);
    EXPECT_EQ(estimate.grid.lines, 200);
    EXPECT_NEAR(estimate.volume, 1000.0, 1.0);
    EXPECT_FALSE(estimate.Rough());
    const std::string text = VolumeMessageText(estimate, 19.3, Language::English);
    char expected[128];
    // The expected text is built from the estimate itself, so it checks the layout and the mass as
    // volume times density without depending on the last digits of the sum.
    std::snprintf(expected, sizeof expected, "Estimated Volume\t= %g\n\nEstimated Mass\t= %g",
                  estimate.volume, estimate.volume * 19.3);
    EXPECT_EQ(text, expected);
    EXPECT_NEAR(estimate.volume * 19.3, 19300.0, 19.3);
}

TEST(VolumeEstimate, ACubeOffTheOriginGetsNoExtraLineFromRounding) {
    // Its float extents come out a hair above 10, which must not make 201 lines of 0.05.
    CLinkedObjects chain;
    chain.Add(Box({0.013f, 0.027f, 0.031f}, {10.013f, 10.027f, 10.031f}));
    const VolumeEstimate estimate = Estimate(chain, 0.05f);
    ASSERT_EQ(estimate.status, VolumeStatus::Done);
    EXPECT_EQ(estimate.grid.lines, 200);
    EXPECT_NEAR(estimate.volume, 1000.0, 1.0);
}

TEST(VolumeEstimate, RoundSolidsApproachTheirExactVolumes) {
    struct Case {
        const char* name;
        // The torus is 2 (9 + 1) = 20 across, so 0.2 takes 100 samples over it and 0.025 takes
        // 800; the tolerance tightens as the grid gets finer.
        float r;
        double tolerance;  // relative
    };
    const double exact = 2.0 * kPi * kPi * 9.0 * 1.0;  // 177.653
    for (const Case& c :
         {Case{"coarse", 0.2f, 0.03}, Case{"menu", 0.05f, 0.005}, Case{"fine", 0.025f, 0.003}}) {
        SCOPED_TRACE(c.name);
        CLinkedObjects chain;
        chain.Add(testing::Torus(9.0, 1.0));
        const VolumeEstimate estimate = Estimate(chain, c.r);
        ASSERT_EQ(estimate.status, VolumeStatus::Done);
        EXPECT_NEAR(estimate.volume / exact, 1.0, c.tolerance);
    }
}

TEST(VolumeEstimate, ABandMinusACylinderLeavesItsExactVolume) {
    // A disc of radius 10 and height 2 with a hole of radius 8 cut through it by a taller
    // cylinder: pi (10^2 - 8^2) 2.
    auto body = std::make_unique<CBoolean>();
    body->m_operation = kSubtraction;
    body->m_operands.push_back(testing::RoundCylinder(10.0, 0.0f, 2.0f));
    // The cutter runs from -1 to 3 and the disc only from 0 to 2, so the hole passes through both
    // faces and none of the end faces coincide.
    body->m_operands.push_back(testing::RoundCylinder(8.0, -1.0f, 3.0f));
    CLinkedObjects chain;
    chain.Add(std::move(body));
    const VolumeEstimate estimate = Estimate(chain, 0.05f);
    ASSERT_EQ(estimate.status, VolumeStatus::Done);
    // The exact value is 72 pi, about 226.19, and half a percent of it is about 1.13.
    EXPECT_NEAR(estimate.volume / (kPi * 36.0 * 2.0), 1.0, 0.005);
}

TEST(VolumeEstimate, SolidsThatTouchOrOverlapCountOnce) {
    struct Case {
        const char* name;
        Vec3f lo1, hi1, lo2, hi2;
        // Volume of the union. The overlapping boxes hold 600 each and share 200, which leaves
        // 1000, where adding them up would give 1200.
        double exact;
    };
    const Case cases[] = {
        {"touching faces", {0, 0, 0}, {5, 10, 10}, {5, 0, 0}, {10, 10, 10}, 1000.0},
        {"overlapping", {0, 0, 0}, {6, 10, 10}, {4, 0, 0}, {10, 10, 10}, 1000.0},
        {"one inside the other", {0, 0, 0}, {10, 10, 10}, {2, 2, 2}, {4, 4, 4}, 1000.0},
        {"apart", {0, 0, 0}, {2, 2, 2}, {5, 5, 5}, {7, 7, 7}, 16.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLinkedObjects chain;
        chain.Add(Box(c.lo1, c.hi1));
        chain.Add(Box(c.lo2, c.hi2));
        const VolumeEstimate estimate = Estimate(chain, 0.1f);
        ASSERT_EQ(estimate.status, VolumeStatus::Done);
        // The limit is 2 for the cases of 1000, tight enough to notice the inner box: counting its
        // 8 twice would give 1008.
        EXPECT_NEAR(estimate.volume, c.exact, c.exact * 0.002);
    }
}

TEST(VolumeEstimate, BandsOfLinesAddUpToTheWholeScan) {
    CLinkedObjects chain;
    chain.Add(testing::Torus(9.0, 1.0, 24, 12, 3));
    const SolidBox box = SolidExtents(chain.First());
    const float r = 0.1f;
    const VolumeGrid grid = PlanVolumeGrid(box, r);
    // One view serves all the calls below, so a line number means the same line in the whole scan
    // and in the parts.
    const Matrix4f view = VolumeGridView(box.min, r);
    const double whole =
        SumCrossingBand(chain.First(), CGemLibrary(), view, grid.columns, 0, grid.lines, {}).sum;
    // The splits include a first band of a single line and a second band of a single line, where a
    // mistake of one at the edges would weigh most.
    for (const int split : {1, grid.lines / 3, grid.lines / 2, grid.lines - 1}) {
        SCOPED_TRACE(split);
        // The end of a band is exclusive: split closes the first band and opens the second, so
        // that line is counted once.
        const double parts =
            SumCrossingBand(chain.First(), CGemLibrary(), view, grid.columns, 0, split, {}).sum +
            SumCrossingBand(chain.First(), CGemLibrary(), view, grid.columns, split, grid.lines, {})
                .sum;
        // Adding in two parts may round differently from one pass, hence a relative tolerance
        // instead of equality.
        EXPECT_NEAR(parts, whole, whole * 1e-6);
    }
}

TEST(VolumeEstimate, ABreakOffGivesNoVolumeAndProgressCountsLines) {
    CLinkedObjects chain;
    chain.Add(Box({0, 0, 0}, {10, 10, 10}));
    CStopAfter stop(4);
    const VolumeEstimate stopped = EstimateVolume(chain.First(), CGemLibrary(), 0.5f, stop);
    EXPECT_EQ(stopped.status, VolumeStatus::Cancelled);
    // The sum gathered so far is not handed out, since a partial volume could be taken for a real
    // one.
    EXPECT_EQ(stopped.volume, 0.0);
    // Exactly five: the fifth report cancels and no line is reported after it.
    EXPECT_EQ(stop.reports, 5);
    EXPECT_EQ(VolumeProblemText(stopped, 0.5f, Language::English),
              "Volume / Mass was interrupted: no estimate!");

    CStopAfter never(-1);
    EXPECT_EQ(EstimateVolume(chain.First(), CGemLibrary(), 0.5f, never).status, VolumeStatus::Done);
    // 10 / 0.5 = 20 lines.
    EXPECT_EQ(never.reports, 20);  // one per line
    EXPECT_DOUBLE_EQ(never.Fraction(), 1.0);
}

TEST(VolumeEstimate, RefusesResolutionsItCannotUse) {
    CLinkedObjects chain;
    chain.Add(Box({0, 0, 0}, {10, 10, 10}));
    // NaN needs its own entry because it passes any test of the form r <= 0.
    const float bad[] = {0.0f, -0.05f, std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity()};
    for (const float r : bad) {
        SCOPED_TRACE(r);
        EXPECT_EQ(Estimate(chain, r).status, VolumeStatus::BadResolution);
    }
    const VolumeEstimate fine = Estimate(chain, 0.0001f);
    ASSERT_EQ(fine.status, VolumeStatus::TooFine);
    // 10 / 0.0001 asks for about 100000 columns. The grid is still filled in on refusal, since the
    // message takes its advice from it.
    EXPECT_GT(fine.grid.columns, kMaxVolumeGridSide);
    const std::string text = VolumeProblemText(fine, 0.0001f, Language::English);
    EXPECT_NE(text.find("0.0001 is too fine"), std::string::npos) << text;
    // The finest resolution it names is accepted, as "%g" shows it.
    char shown[32];
    std::snprintf(shown, sizeof shown, "%g", fine.grid.finestAllowed);
    EXPECT_NE(text.find(shown), std::string::npos) << text;
    // Reads the number back as a user would type it. %g keeps six digits, and a value rounded down
    // could fall just under the limit and be refused in turn.
    EXPECT_EQ(PlanVolumeGrid(SolidExtents(chain.First()), std::strtof(shown, nullptr)).status,
              VolumeStatus::Done);
}

TEST(VolumeEstimate, NothingThatEnclosesAVolumeIsSaidSo) {
    CLinkedObjects none;
    EXPECT_EQ(Estimate(none, 0.05f).status, VolumeStatus::NoSolid);

    CLinkedObjects curveOnly;
    auto curve = std::make_unique<CCurve>();
    // The curve has points and an extent but encloses nothing, so having objects in the chain is
    // not enough.
    curve->SetPoints({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {0, 5, 0}});
    curveOnly.Add(std::move(curve));
    EXPECT_EQ(Estimate(curveOnly, 0.05f).status, VolumeStatus::NoSolid);

    CLinkedObjects hidden;
    // A box that would count if it were visible: the state alone excludes it.
    hidden.Add(Box({0, 0, 0}, {1, 1, 1}))->m_state = kStateHidden;
    const VolumeEstimate estimate = Estimate(hidden, 0.05f);
    EXPECT_EQ(estimate.status, VolumeStatus::NoSolid);
    EXPECT_EQ(VolumeProblemText(estimate, 0.05f, Language::English),
              "There is no solid to measure!");
}

TEST(VolumeEstimate, ACoarseGridSaysTheEstimateIsRough) {
    CLinkedObjects chain;
    chain.Add(Box({0, 0, 0}, {10, 10, 1}));  // 1 thick: 0.1 gives 10 samples across
    // Density 1 is used further on, so only the warning matters there; the smallest extent decides
    // it, however many samples the two sides of 10 get.
    const VolumeEstimate coarse = Estimate(chain, 0.1f);
    ASSERT_EQ(coarse.status, VolumeStatus::Done);
    EXPECT_TRUE(coarse.Rough());
    const std::string text = VolumeMessageText(coarse, 1.0, Language::English);
    EXPECT_NE(text.find("\n\nRough estimate: only 10 samples across the smallest extent; use a "
                        "resolution of 0.05 or finer for pricing!"),
              std::string::npos)
        << text;
    // 1 / 0.05 = 20 samples across. This is the resolution the message recommends, so following
    // the advice must make the warning go away.
    EXPECT_FALSE(Estimate(chain, 0.05f).Rough());
}

}  // namespace
}  // namespace orvane
