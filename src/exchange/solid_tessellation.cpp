// Tessellation of single objects into closed meshes for printing.
#include "exchange/solid_tessellation.h"

#include <algorithm>
#include <cmath>

#include "geometry/bspline_surface.h"
#include "geometry/step_basis.h"
#include "model/block.h"
#include "model/poly_mesh.h"
#include "model/surface.h"

namespace orvane {
namespace {

// The largest second difference of the net along its rows (alongRows) or its columns.
double LargestSecondDifference(const PointGrid& net, bool alongRows) {
    double largest = 0;
    const int lines = alongRows ? net.cols : net.rows;
    const int length = alongRows ? net.rows : net.cols;
    for (int line = 0; line < lines; ++line) {
        for (int k = 1; k + 1 < length; ++k) {
            const auto at = [&](int i) { return alongRows ? net.at(i, line) : net.at(line, i); };
            const Vec3f d = at(k - 1) - at(k) * 2.0f + at(k + 1);
            largest = std::max(
                largest, std::sqrt(double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z));
        }
    }
    return largest;
}

GridSteps StepsOf(const CSurface& s, const PointGrid& net, double tolerance) {
    if (tolerance <= 0)
        return {std::max(s.m_uSteps, 1), std::max(s.m_vSteps, 1)};
    return {StepsForTolerance(LargestSecondDifference(net, true), tolerance),
            StepsForTolerance(LargestSecondDifference(net, false), tolerance)};
}

// The border of the grid along row (alongRow) or column line, without the repeated point of a
// closed direction, in the sense that closes the grid's cells.
std::vector<int> BorderLoop(const std::vector<int>& index, int rows, int cols, bool alongRow,
                            int line, bool closedAlong, bool reversed) {
    const int count = alongRow ? cols : rows;
    const int used = closedAlong ? count - 1 : count;
    std::vector<int> loop;
    for (int k = 0; k < used; ++k) {
        const int i = alongRow ? line : k;
        const int j = alongRow ? k : line;
        loop.push_back(index[static_cast<std::size_t>(i) * cols + j]);
    }
    if (reversed)
        std::reverse(loop.begin(), loop.end());
    return loop;
}

}  // namespace

int StepsForTolerance(double largestSecondDifference, double tolerance) {
    if (!(tolerance > 0) || !(largestSecondDifference > 0))
        return 1;
    const double steps = std::ceil(std::sqrt(largestSecondDifference / (8.0 * tolerance)));
    return static_cast<int>(std::clamp(steps, 1.0, 4096.0));
}

namespace {

// The surface's grid at the given steps with exact seams; empty for a damaged net.
PointGrid SeamedGrid(const CSurface& s, const PointGrid& net, GridSteps steps) {
    steps = FitGridSteps(net.rows, net.cols, steps.u, steps.v);
    PointGrid g =
        EvaluateSurfaceGrid(BsplineBasis, net.points.data(), net.rows, net.cols, steps.u, steps.v);
    if (g.rows < 2 || g.cols < 2)
        return {};
    // A closed direction's last line is its first, exactly, so the seam welds shut.
    if (s.m_uClosed != 0)
        for (int c = 0; c < g.cols; ++c)
            g.at(g.rows - 1, c) = g.at(0, c);
    if (s.m_vClosed != 0)
        for (int r = 0; r < g.rows; ++r)
            g.at(r, g.cols - 1) = g.at(r, 0);
    return g;
}

// Two triangles per cell and a fan cap through each open border, facing outwards.
SolidMesh ClosedGridMesh(const PointGrid& g, bool uClosed, bool vClosed, const Matrix4f& toFile) {
    CMeshWelder welder;
    std::vector<int> index(g.points.size());
    for (std::size_t k = 0; k < g.points.size(); ++k)
        index[k] = welder.Point(TransformPoint(toFile, g.points[k]));
    for (int r = 0; r + 1 < g.rows; ++r) {
        for (int c = 0; c + 1 < g.cols; ++c) {
            const int a = index[static_cast<std::size_t>(r) * g.cols + c];
            const int b = index[static_cast<std::size_t>(r + 1) * g.cols + c];
            const int d = index[static_cast<std::size_t>(r + 1) * g.cols + c + 1];
            const int e = index[static_cast<std::size_t>(r) * g.cols + c + 1];
            welder.Triangle(a, b, d);
            welder.Triangle(a, d, e);
        }
    }
    if (!uClosed) {
        welder.FanLoop(BorderLoop(index, g.rows, g.cols, true, 0, vClosed, false));
        welder.FanLoop(BorderLoop(index, g.rows, g.cols, true, g.rows - 1, vClosed, true));
    }
    if (!vClosed) {
        welder.FanLoop(BorderLoop(index, g.rows, g.cols, false, 0, uClosed, true));
        welder.FanLoop(BorderLoop(index, g.rows, g.cols, false, g.cols - 1, uClosed, false));
    }
    SolidMesh mesh = welder.Take();
    if (SignedVolume(mesh) < 0)
        FlipTriangles(mesh);  // the file faces outwards whatever the surface's own sense
    return mesh;
}

// The grids of one outline's walls stacked rear to front into one grid, each grid's first row
// taking the exact points of the previous one's last; empty when they do not line up.
PointGrid StackedGrid(std::vector<PointGrid> grids, int axis) {
    if (grids.empty())
        return {};
    std::sort(grids.begin(), grids.end(), [axis](const PointGrid& a, const PointGrid& b) {
        return a.at(0, 0)[axis] < b.at(0, 0)[axis];
    });
    const PointGrid& first = grids.front();
    if (first.at(first.rows - 1, 0)[axis] < first.at(0, 0)[axis])
        std::reverse(grids.begin(), grids.end());  // the block extrudes towards minus
    PointGrid out = grids.front();
    for (std::size_t k = 1; k < grids.size(); ++k) {
        const PointGrid& g = grids[k];
        if (g.cols != out.cols)
            return {};
        out.points.insert(out.points.end(), g.points.begin() + g.cols, g.points.end());
        out.rows += g.rows - 1;
    }
    return out;
}

}  // namespace

std::optional<SolidMesh> SurfaceSolidMesh(const CSurface& s, const Matrix4f& toFile,
                                          double tolerance) {
    const PointGrid net = s.EvalNet();
    if (net.rows < 4 || net.cols < 4)
        return std::nullopt;
    const PointGrid g = SeamedGrid(s, net, StepsOf(s, net, tolerance));
    if (g.points.empty())
        return std::nullopt;
    return ClosedGridMesh(g, s.m_uClosed != 0, s.m_vClosed != 0, toFile);
}

SolidMesh PolyMeshSolidMesh(const CPolyMesh& m, const Matrix4f& toFile) {
    CMeshWelder welder;
    m.ForEachFace([&](int, std::span<const std::int32_t> face) {
        if (!m.FaceIsValid(face))
            return;
        std::vector<int> corners;
        for (const std::int32_t k : face)
            corners.push_back(
                welder.Point(TransformPoint(toFile, m.m_points[static_cast<std::size_t>(k)])));
        for (std::size_t k = 2; k < corners.size(); ++k)
            welder.Triangle(corners[0], corners[k - 1], corners[k]);
    });
    SolidMesh mesh = welder.Take();
    // Outwards, as a surface's mesh: an inside-out operand would stand for all space outside it.
    if (SignedVolume(mesh) < 0)
        FlipTriangles(mesh);
    return mesh;
}

std::vector<SolidMesh> BlockOutlineMeshes(const CBlock& block, const Matrix4f& toFile,
                                          double tolerance) {
    const std::size_t outlines = block.m_generatedCurves.size() / 2;
    std::vector<SolidMesh> out;
    if (outlines == 0 || block.m_generatedSurfaces.size() % outlines != 0)
        return out;
    const std::size_t perOutline = block.m_generatedSurfaces.size() / outlines;
    const Matrix4f placed = Multiply(block.m_placement.current, toFile);
    const int axis = std::clamp(block.m_extrusionAxis, 0, 2);
    for (std::size_t first = 0; first < block.m_generatedSurfaces.size(); first += perOutline) {
        // One step count round the outline for all its walls, so that their rows line up.
        std::vector<PointGrid> nets;
        GridSteps steps{1, 1};
        for (std::size_t k = first; k < first + perOutline; ++k) {
            const CSurface& s = *block.m_generatedSurfaces[k];
            nets.push_back(s.EvalNet());
            if (nets.back().rows < 4 || nets.back().cols < 4)
                return {};
            const GridSteps own = StepsOf(s, nets.back(), tolerance);
            steps.v = std::max(steps.v, own.v);
        }
        std::vector<PointGrid> grids;
        for (std::size_t k = first; k < first + perOutline; ++k) {
            const CSurface& s = *block.m_generatedSurfaces[k];
            const GridSteps own = StepsOf(s, nets[k - first], tolerance);
            grids.push_back(SeamedGrid(s, nets[k - first], {own.u, steps.v}));
            if (grids.back().points.empty())
                return {};
        }
        PointGrid stacked = StackedGrid(std::move(grids), axis);
        if (stacked.points.empty())
            return {};
        out.push_back(ClosedGridMesh(stacked, false, true, placed));
    }
    return out;
}

}  // namespace orvane
