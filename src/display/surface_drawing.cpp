// The wireframe of a surface: two middle iso-curves (Quick), the knot-point curves with their
// normals and control points (Normal), or every patch's evaluated grid (Mesh).
#include <algorithm>
#include <vector>

#include "display/draw_device.h"
#include "display/interrupt.h"
#include "display/surface_wire_cache.h"
#include "display/viewport_set.h"
#include "display/wireframe_strokes.h"
#include "geometry/bspline_surface.h"
#include "geometry/patch_eval.h"
#include "geometry/step_basis.h"
#include "geometry/trim_regions.h"
#include "model/surface.h"

namespace orvane {
namespace {

void DrawQuick(CDrawDevice& device, const CSurface& s) {
    const int rows = s.m_uCount;
    const int cols = s.m_vCount;
    const int row = rows <= 2 ? 0 : rows / 2;
    const int col = cols <= 2 ? 0 : cols / 2;
    // The chosen row on its knot line across the rows.
    std::vector<Vec3f> rowPoints(static_cast<size_t>(cols));
    for (int j = 0; j < cols; ++j) {
        rowPoints[static_cast<size_t>(j)] =
            s.m_uSteps >= 1 ? KnotPointsOf(&s.m_points[static_cast<size_t>(j)], rows, cols,
                                           s.UEnds(), true)[static_cast<size_t>(row)]
                            : s.At(row, j);
    }
    std::vector<Vec3f> colPoints(static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        colPoints[static_cast<size_t>(i)] =
            s.m_vSteps >= 1 ? KnotPointsOf(&s.m_points[static_cast<size_t>(i) * cols], cols, 1,
                                           s.VEnds(), true)[static_cast<size_t>(col)]
                            : s.At(i, col);
    }
    DrawSplinePolyline(device, rowPoints.data(), cols, 1, s.VEnds(), (s.m_vSteps + 1) / 2);
    DrawSplinePolyline(device, colPoints.data(), rows, 1, s.UEnds(), (s.m_uSteps + 1) / 2);
}

void DrawNormal(CDrawDevice& device, CSurface& s, int mode) {
    // The iso-curves and knot normals are kept until the surface or its steps change.
    const PolylineSet& lines = SurfaceNormalLines(s);
    size_t at = 0;
    for (const int length : lines.lengths) {
        DrawPolyline(device, lines.points.data() + at, length, false);
        at += static_cast<size_t>(length);
    }
    if (s.m_cvsHidden && mode != kEditedMode)
        return;
    DrawMarkers(device, s.m_points.data(), static_cast<int>(s.m_points.size()));
    if (mode == kNormalMode)
        DrawPickedControlPoints(device, s);
}

// The grid of all patches of an extended net, each patch evaluated as the Mesh draws it.
PointGrid PatchesGrid(const PointGrid& e, int su, int sv) {
    PointGrid g;
    g.rows = (e.rows - 3) * su + 1;
    g.cols = (e.cols - 3) * sv + 1;
    g.points.resize(static_cast<size_t>(g.rows) * static_cast<size_t>(g.cols));
    std::vector<Vec3f> patch(static_cast<size_t>(su + 1) * (sv + 1));
    for (int p = 0; p + 3 < e.rows; ++p) {
        for (int q = 0; q + 3 < e.cols; ++q) {
            EvaluatePatch(&e.points[static_cast<size_t>(p) * e.cols + q], e.cols, patch.data());
            for (int i = 0; i <= su; ++i) {
                for (int j = 0; j <= sv; ++j)
                    g.at(p * su + i, q * sv + j) = patch[static_cast<size_t>(i) * (sv + 1) + j];
            }
        }
    }
    return g;
}

// A surface with trim loops, cell by cell: whole cells as the outline of their four grid
// points, cut cells as the outlines of their kept polygons, outside cells not at all.
// Cells from a damaged file's patch whose points are not numbers are not drawn.
void DrawTrimmedMesh(CDrawDevice& device, const CSurface& s, const PointGrid& e, int su, int sv) {
    const PointGrid g = PatchesGrid(e, su, sv);
    // Loops count cells of the stored steps; the grid may be drawn at fewer.
    const double uDivisor = static_cast<double>(std::max(s.m_uSteps, 1)) / su;
    const double vDivisor = static_cast<double>(std::max(s.m_vSteps, 1)) / sv;
    std::vector<TrimPath> loops;
    loops.reserve(s.m_trimLoops.size());
    for (const TrimLoop& loop : s.m_trimLoops)
        loops.push_back(TrimPathFromPairs(loop.closed != 0, loop.uv, uDivisor, vDivisor));
    const TrimCellMap cells = TrimCells(loops, g.rows, g.cols);
    for (int r = 0; r + 1 < g.rows; ++r) {
        if (InterruptRequested())
            return;
        for (int c = 0; c + 1 < g.cols; ++c) {
            const CellCorners corners{g.at(r, c), g.at(r + 1, c), g.at(r + 1, c + 1),
                                      g.at(r, c + 1)};
            if (!BlockIsFinite(g, r, c, 2, 2))
                continue;
            switch (cells.Kind(r, c)) {
                case TrimCellKind::kWhole:
                    DrawPolyline(device, corners.data(), 4, true);
                    break;
                case TrimCellKind::kCut:
                    for (const TrimPolygon& polygon : cells.Polygons(r, c)) {
                        const std::vector<Vec3f> outline = PlaceOutlineOnCell(corners, polygon);
                        DrawPolyline(device, outline.data(), static_cast<int>(outline.size()),
                                     true);
                    }
                    break;
                case TrimCellKind::kOutside:
                    break;
            }
        }
    }
}

void DrawMesh(CDrawDevice& device, const CSurface& s) {
    const PointGrid e = s.EvalNet();
    if (e.rows < 4 || e.cols < 4)
        return;
    // Steps too many for one grid are drawn at the largest that fit; the stored ones stay.
    const GridSteps steps = FitGridSteps(e.rows, e.cols, s.m_uSteps, s.m_vSteps);
    SetSurfaceSteps(steps.u, steps.v);
    const int su = EffectiveSteps(SurfaceSteps());
    const int sv = EffectiveSteps(CurveSteps());
    if (!s.m_trimLoops.empty()) {
        DrawTrimmedMesh(device, s, e, su, sv);
        return;
    }
    std::vector<Vec3f> grid(static_cast<size_t>(su + 1) * (sv + 1));
    std::vector<Vec3f> column(static_cast<size_t>(su + 1));
    for (int p = 0; p + 3 < e.rows; ++p) {
        for (int q = 0; q + 3 < e.cols; ++q) {
            if (InterruptRequested())
                return;
            if (!BlockIsFinite(e, p, q, 4, 4))
                continue;  // a point from a damaged file that is not a number
            EvaluatePatch(&e.points[static_cast<size_t>(p) * e.cols + q], e.cols, grid.data());
            for (int i = 0; i <= su; ++i) {
                DrawPolyline(device, &grid[static_cast<size_t>(i) * (sv + 1)], sv + 1, false);
            }
            for (int j = 0; j <= sv; ++j) {
                for (int i = 0; i <= su; ++i) {
                    column[static_cast<size_t>(i)] = grid[static_cast<size_t>(i) * (sv + 1) + j];
                }
                DrawPolyline(device, column.data(), su + 1, false);
            }
        }
    }
}

}  // namespace

void CSurface::DrawWireframe(CDrawDevice& device, int mode) {
    mode = WireframeMode(mode);
    if (!NetMatchesCounts())
        return;
    switch (mode) {
        case kQuickMode:
            DrawQuick(device, *this);
            break;
        case kMeshMode:
            DrawMesh(device, *this);
            break;
        default:
            DrawNormal(device, *this, mode);
            break;
    }
}

}  // namespace orvane
