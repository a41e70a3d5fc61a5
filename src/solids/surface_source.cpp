// The polygon source of a B-spline surface: the whole surface evaluated into one grid when the
// scan first reaches it (neighbouring patches share their border points, and a closed
// direction's last line is its first, so the grid has no cracks), two triangles per cell, and
// a flat cap through each open border.
#include <cmath>

#include "geometry/patch_eval.h"
#include "geometry/step_basis.h"
#include "model/surface.h"
#include "solids/solid_sources.h"

namespace orvane {
namespace {

// Turns a B-spline surface into triangles and flat caps in view space. The constructor takes
// copies of what it needs and sets the line range from the net alone, so a source off the scanned
// lines can be discarded before anything is evaluated. Tessellate then chooses steps that fit the
// grid limit, and EvaluateGrid fills the point and tangent arrays that AddGridVertices and AddCap
// read. The grid vertices must go in first, because the triangles index them from 0, and the
// arrays are released once the caps are made.
class CSurfaceSource final : public CPolygonSource {
public:
    CSurfaceSource(PointGrid net, const CSurface& surface, const Matrix4f& toView,
                   const ScanBuild& build, const RenderMaterial* material, SurfaceCaps caps)
        : CPolygonSource(build, material),
          m_net(std::move(net)),
          m_toView(toView),
          m_uSteps(surface.m_uSteps),
          m_vSteps(surface.m_vSteps),
          m_uClosed(surface.m_uClosed != 0),
          m_vClosed(surface.m_vClosed != 0),
          m_orientation(surface.m_orientation),
          m_caps(caps) {
        // A B-spline surface lies within the convex hull of its net points, so their view
        // positions bound it without evaluating it.
        std::vector<Vec3f> view(m_net.points.size());
        for (std::size_t k = 0; k < view.size(); ++k)
            view[k] = TransformPoint(m_toView, m_net.points[k]);
        SetLineRangeFrom(view.data(), view.size());
    }

private:
    void Tessellate() override;
    void DropTessellationInput() override { m_net = PointGrid{}; }
    void EvaluateGrid(int su, int sv);
    void AddGridVertices();
    void AddCap(bool alongRow, int line, bool reversed);

    PointGrid m_net;  // the extended net
    Matrix4f m_toView;
    int m_uSteps;
    int m_vSteps;
    bool m_uClosed;
    bool m_vClosed;
    int m_orientation;
    SurfaceCaps m_caps;
    int m_rows = 0;
    int m_cols = 0;
    std::vector<Vec3f> m_points;
    std::vector<Vec3f> m_uTangents;
    std::vector<Vec3f> m_vTangents;
};

void CSurfaceSource::Tessellate() {
    // A cubic patch takes a window of four by four net points and the next patch moves on by one,
    // so 7 net rows give 4 strips.
    const int strips = m_net.rows - 3;
    const int patches = m_net.cols - 3;
    int su = std::max(m_uSteps, 0);
    int sv = std::max(m_vSteps, 0);
    // Counts grid points in std::size_t, so large counts do not overflow an int. Neighbouring
    // patches share a line: 4 strips at 5 steps give 21 rows, not 24. Zero steps count as one.
    const auto gridSize = [&](int a, int b) {
        return (static_cast<std::size_t>(std::max(a, 1)) * strips + 1) *
               (static_cast<std::size_t>(std::max(b, 1)) * patches + 1);
    };
    // Both directions are halved together until the grid fits, a direction already at 1 staying
    // there: steps of 20 and 3 become 10 and 1, then 5 and 1.
    while (gridSize(su, sv) > kMaxSurfaceGridPoints && (su > 1 || sv > 1)) {
        su = su > 1 ? su / 2 : su;
        sv = sv > 1 ? sv / 2 : sv;
    }
    // Even one step per patch is too many for a net this large, so the source gets no polygons.
    if (gridSize(su, sv) > kMaxSurfaceGridPoints)
        return;
    EvaluateGrid(su, sv);
    AddGridVertices();
    // Two triangles per cell, the cells taken along a row first.
    const std::size_t cellsInRow = static_cast<std::size_t>(std::max(m_cols - 1, 0));
    const std::size_t cells = static_cast<std::size_t>(std::max(m_rows - 1, 0)) * cellsInRow;
    AddTriangles(2 * cells, [&](std::size_t k) -> std::array<int, 3> {
        const std::size_t cell = k / 2;
        // The cell number becomes the index of the cell's first corner. With 5 columns there are 4
        // cells in a row, so cell 6 is row 1, column 2 and a is 7; its triangles are 7, 8, 13 and
        // 7, 13, 12, which share the diagonal 7 to 13.
        const int a = static_cast<int>((cell / cellsInRow) * m_cols + cell % cellsInRow);
        return k % 2 == 0 ? std::array{a, a + 1, a + m_cols + 1}
                          : std::array{a, a + m_cols + 1, a + m_cols};
    });
    if (m_caps == SurfaceCaps::OpenEnds) {
        // The grid's cells run along a row first, so the border rows are walked against the
        // cells' sense by reversing the first and the border columns by reversing the last.
        if (!m_uClosed) {
            AddCap(true, 0, true);
            AddCap(true, m_rows - 1, false);
        }
        if (!m_vClosed) {
            AddCap(false, 0, false);
            AddCap(false, m_cols - 1, true);
        }
    }
    // The caps above still read m_points, so the release waits until here. Swapping with an empty
    // vector gives the memory back, where clear would keep the capacity.
    std::vector<Vec3f>().swap(m_points);
    std::vector<Vec3f>().swap(m_uTangents);
    std::vector<Vec3f>().swap(m_vTangents);
    m_net = PointGrid{};
}

// Evaluates every patch into one grid of points and tangents in the surface's own coordinates; the
// move to view space comes later, vertex by vertex.
void CSurfaceSource::EvaluateGrid(int su, int sv) {
    const int askedU = su;
    const int askedV = sv;
    SetSurfaceSteps(askedU, askedV);
    // The counts are read back from the step tables, since the arrays must match what the
    // evaluator writes and not what was asked for.
    su = EffectiveSteps(SurfaceSteps());
    sv = EffectiveSteps(CurveSteps());
    m_rows = (m_net.rows - 3) * su + 1;
    m_cols = (m_net.cols - 3) * sv + 1;
    const std::size_t count = static_cast<std::size_t>(m_rows) * m_cols;
    m_points.resize(count);
    m_uTangents.resize(count);
    m_vTangents.resize(count);
    const std::size_t patchSize = static_cast<std::size_t>(su + 1) * (sv + 1);
    const int strips = m_net.rows - 3;
    const int patchesInStrip = m_net.cols - 3;
    const std::size_t patches = static_cast<std::size_t>(strips) * patchesInStrip;
    // Neighbouring patches share their border points: each point is written by the last patch
    // (strips in order, patches along a strip in order) that holds it, so the grid is the
    // same in whatever order the patches are evaluated.
    InChunks(patches, std::max<std::size_t>(kMinVertexChunk / patchSize, 1),
             [&](std::size_t, std::size_t begin, std::size_t end) {
                 SetSurfaceSteps(askedU,
                                 askedV);  // the step tables are the evaluating thread's own
                 std::vector<Vec3f> p(patchSize), tu(patchSize), tv(patchSize);
                 for (std::size_t patch = begin; patch < end; ++patch) {
                     const int strip = static_cast<int>(patch / patchesInStrip);
                     const int q = static_cast<int>(patch % patchesInStrip);
                     // The patch's window starts at net row strip and column q, and its rows lie a
                     // whole net row apart, hence the stride of m_net.cols.
                     EvaluatePatchWithTangents(
                         &m_net.points[static_cast<std::size_t>(strip) * m_net.cols + q],
                         m_net.cols, p.data(), tu.data(), tv.data());
                     // A patch leaves its last row and column to the next one, except at the
                     // grid's end. With two strips of 4 steps the first writes rows 0 to 3 and the
                     // second rows 4 to 8, so no point is written by two threads.
                     const int lastI = strip + 1 < strips ? su - 1 : su;
                     const int lastJ = q + 1 < patchesInStrip ? sv - 1 : sv;
                     for (int i = 0; i <= lastI; ++i) {
                         for (int j = 0; j <= lastJ; ++j) {
                             const std::size_t from = static_cast<std::size_t>(i) * (sv + 1) + j;
                             const std::size_t to =
                                 static_cast<std::size_t>(strip * su + i) * m_cols + (q * sv + j);
                             m_points[to] = p[from];
                             m_uTangents[to] = tu[from];
                             m_vTangents[to] = tv[from];
                         }
                     }
                 }
             });
    // The closing row and column take the exact positions of the first ones, so rounding in the
    // evaluation cannot open a crack at the seam. This must follow the patch loop, which writes
    // those points too.
    if (m_uClosed) {
        for (int j = 0; j < m_cols; ++j)
            m_points[static_cast<std::size_t>(m_rows - 1) * m_cols + j] = m_points[j];
    }
    if (m_vClosed) {
        for (int i = 0; i < m_rows; ++i)
            m_points[static_cast<std::size_t>(i) * m_cols + m_cols - 1] =
                m_points[static_cast<std::size_t>(i) * m_cols];
    }
}

void CSurfaceSource::AddGridVertices() {
    std::vector<Vec3f> normals(m_points.size());
    // The geometry pass skips the work of computing normals. In other passes the rows are shared
    // out in chunks of at least one row, and a negative orientation flips the normals' sign.
    if (Pass() != PassKind::Geometry) {
        InChunks(static_cast<std::size_t>(m_rows),
                 std::max<std::size_t>(kMinVertexChunk / static_cast<std::size_t>(m_cols), 1),
                 [&](std::size_t, std::size_t begin, std::size_t end) {
                     PatchNormalRows(m_uTangents.data(), m_vTangents.data(), m_rows, m_cols,
                                     m_orientation >= 0 ? 1 : -1, static_cast<int>(begin),
                                     static_cast<int>(end), normals.data());
                 });
    }
    const bool mapped = Pass() == PassKind::Rendering && HasMapAttributes();  // pictures need more
    AddVertices(m_points.size(), [&](std::size_t k) {
        SourceVertex vertex;
        vertex.position = TransformPoint(m_toView, m_points[k]);
        // The placement may scale, so the normal is brought back to unit length after the
        // transform.
        vertex.normal = Normalize(TransformDirection(m_toView, normals[k]));
        if (mapped) {
            const auto i = static_cast<int>(k / static_cast<std::size_t>(m_cols));
            const auto j = static_cast<int>(k % static_cast<std::size_t>(m_cols));
            // The divisor is the number of grid lines, not of steps: with 21 rows u runs from 0 to
            // 20/21.
            vertex.u = static_cast<float>(i) / static_cast<float>(m_rows);
            vertex.v = static_cast<float>(j) / static_cast<float>(m_cols);
            vertex.tangentU = TransformDirection(m_toView, m_uTangents[k]);
            vertex.tangentV = TransformDirection(m_toView, m_vTangents[k]);
        }
        return vertex;
    });
}

// Closes one border with a single flat polygon. alongRow picks a grid row, otherwise a column, and
// line says which one; the cap gets vertices of its own because its normal differs from the
// surface's.
void CSurfaceSource::AddCap(bool alongRow, int line, bool reversed) {
    const int count = alongRow ? m_cols : m_rows;
    const bool closed = alongRow ? m_vClosed : m_uClosed;
    const int used = closed ? count - 1 : count;  // a closed border repeats its first point
    if (used < 3)
        return;
    std::vector<Vec3f> points(static_cast<std::size_t>(used));
    for (int k = 0; k < used; ++k) {
        const int i = alongRow ? line : k;
        const int j = alongRow ? k : line;
        // Reversing fills the array from its end, so with 4 points the border's point 0 lands at
        // index 3.
        points[static_cast<std::size_t>(reversed ? used - 1 - k : k)] =
            TransformPoint(m_toView, m_points[static_cast<std::size_t>(i) * m_cols + j]);
    }
    const Vec3f first = points.front();
    const Vec3f middle = points[points.size() / 2];
    const Vec3f last = points.back();
    // The order of the points decides the side the normal faces. For the square (0,0), (1,0),
    // (1,1), (0,1) the cross product points along +z, and for the same points reversed along -z. A
    // border that is not planar still gets this one normal.
    const Vec3f normal = Normalize(Cross(middle - first, last - first));
    AddPolygon({AddFlatVertices(points, normal)});
}

}  // namespace

std::unique_ptr<CPolygonSource> MakeSurfaceSource(const CSurface& surface, const Matrix4f& toView,
                                                  const ScanBuild& build,
                                                  const RenderMaterial* material,
                                                  SurfaceCaps caps) {
    PointGrid net = surface.EvalNet();  // empty when the net does not match its counts
    // Fewer than four net lines in either direction cannot make a single patch. Tessellate relies
    // on this check for its strip and patch counts to be at least 1.
    if (net.rows < 4 || net.cols < 4)
        return nullptr;
    auto source =
        std::make_unique<CSurfaceSource>(std::move(net), surface, toView, build, material, caps);
    if (source->Empty())
        return nullptr;
    return source;
}

}  // namespace orvane
