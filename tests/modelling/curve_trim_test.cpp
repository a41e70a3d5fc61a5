// Trims from curves: a closed curve seen through a view lands on the surface's grid cell for
// cell, runs the way that keeps the chosen side, takes the layer nearest the viewer, and is
// refused when it is open, misses or leaves the surface, jumps a seam or bounds nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "display/viewport.h"
#include "geometry/matrix4f.h"
#include "geometry/trim_cells.h"
#include "modelling/curve_trim.h"
#include "modelling/surface_construction.h"
#include "support/flat_nets.h"
#include "support/oval_curve.h"

namespace orvane {
namespace {

// 12 x 12 points (i, j, 0) with free ends and one step: a grid of 10 x 10 points whose point
// (i, j) lies at (i + 1, j + 1, 0).
std::unique_ptr<CSurface> Sheet() {
    auto s = testing::FlatNet(12, 12);
    s->m_uStartFree = s->m_uEndFree = s->m_vStartFree = s->m_vEndFree = 1;
    s->m_uSteps = s->m_vSteps = 1;
    return s;
}

using testing::Oval;

TEST(CurveTrim, LandsOnTheSheetCellForCellRunningTheWayThatKeepsTheChosenSide) {
    const auto sheet = Sheet();
    const auto oval = Oval({5.5f, 5.3f, 3}, 2.7, 1.6);
    const std::vector<Vec3f> line = testing::OvalPolyline(*oval);
    for (const TrimKeep keep : {TrimKeep::kInside, TrimKeep::kOutside}) {
        const CurveTrim trim = ProjectCurveTrim(*oval, *sheet, Identity(), keep);
        ASSERT_EQ(trim.problem, CurveTrimProblem::kNone);
        EXPECT_EQ(trim.loop.closed, 1);
        ASSERT_EQ(trim.loop.PointCount(), static_cast<int>(line.size()));
        TrimPolygon uv;
        for (int k = 0; k < trim.loop.PointCount(); ++k)
            uv.push_back({trim.loop.uv[2 * k], trim.loop.uv[2 * k + 1]});
        const bool inside = keep == TrimKeep::kInside;
        EXPECT_EQ(SignedArea(uv) > 0, inside) << "the kept side lies left of the loop";
        // Point for point, in one direction or the other, one cell per model unit.
        for (size_t k = 0; k < line.size(); ++k) {
            const TrimPoint p = uv[inside ? k : uv.size() - 1 - k];
            EXPECT_NEAR(p.x, line[k].x - 1, 1e-5);
            EXPECT_NEAR(p.y, line[k].y - 1, 1e-5);
        }
    }
}

// A cylinder about Z seen from the front lies over itself: the loop is on the near side (-Y).
TEST(CurveTrim, TakesTheLayerNearestTheViewer) {
    const auto cylinder = MakeCylinder();
    const auto circle = Oval({0, -5, 0}, 0.2, 0.2, 0, 2);
    const CurveTrim trim =
        ProjectCurveTrim(*circle, *cylinder, ResetViewMatrix(kFrontView), TrimKeep::kOutside);
    ASSERT_EQ(trim.problem, CurveTrimProblem::kNone);
    // Rows go round from +X through +Y: the near side is the second half of the 48 grid rows.
    for (int k = 0; k < trim.loop.PointCount(); ++k) {
        EXPECT_GT(trim.loop.uv[2 * k], 30);
        EXPECT_LT(trim.loop.uv[2 * k], 42);
    }
}

TEST(CurveTrim, RefusesCurvesThatGiveNoLoop) {
    const auto sheet = Sheet();
    const auto cylinder = MakeCylinder();
    auto open = Oval({5.5f, 5.5f, 0}, 2, 2);
    open->m_closed = 0;
    struct Case {
        const char* name;
        std::unique_ptr<CCurve> curve;
        const CSurface* surface;
        Matrix4f view;
        CurveTrimProblem problem;
    };
    Case cases[] = {
        {"open", std::move(open), sheet.get(), Identity(), CurveTrimProblem::kCurveNotClosed},
        {"far off", Oval({50, 50, 0}, 2, 2), sheet.get(), Identity(),
         CurveTrimProblem::kMissesSurface},
        {"over the border", Oval({9.5f, 5, 0}, 2.7, 1.6), sheet.get(), Identity(),
         CurveTrimProblem::kLeavesSurface},
        {"edge-on", Oval({5, 5, 0}, 2, 2, 0, 2), sheet.get(), Identity(),
         CurveTrimProblem::kBoundsNothing},
        {"across the seam", Oval({2, 0, 0}, 0.2, 0.2, 1, 2), cylinder.get(),
         ResetViewMatrix(kRightView), CurveTrimProblem::kCrossesSeam},
    };
    for (Case& c : cases) {
        const CurveTrim trim = ProjectCurveTrim(*c.curve, *c.surface, c.view, TrimKeep::kInside);
        EXPECT_EQ(trim.problem, c.problem) << c.name;
        EXPECT_TRUE(trim.loop.uv.empty()) << c.name;
    }
}

}  // namespace
}  // namespace orvane
