// Facets of a surface's export grid, with trimmed cells placed on their corner triangles.
#include "exchange/surface_facets.h"

#include "geometry/bspline_surface.h"
#include "geometry/trim_cells.h"
#include "geometry/trim_regions.h"
#include "model/surface.h"

namespace orvane {
namespace {

// The part of a triangle on one side of the diagonal x = y (keepBelow: x >= y), convex.
std::vector<TrimPoint> DiagonalPart(const TrimTriangle& t, bool keepBelow) {
    // The value is zero on the diagonal itself, and the test below keeps zero for either value of
    // keepBelow, so the two parts of a triangle meet along the diagonal without a gap.
    auto side = [&](TrimPoint p) { return keepBelow ? p.x - p.y : p.y - p.x; };
    std::vector<TrimPoint> part;
    for (size_t k = 0; k < 3; ++k) {
        const TrimPoint p = t[k], q = t[(k + 1) % 3];
        const double sp = side(p), sq = side(q);
        if (sp >= 0)
            part.push_back(p);
        // Both signs must be strict: a corner lying on the diagonal has been pushed already and
        // must not come twice, and sp - sq cannot be zero. For p = (0.8, 0.2), q = (0.2, 0.6) and
        // keepBelow, sp = 0.6 and sq = -0.4 give f = 0.6 and the crossing (0.44, 0.44).
        if ((sp > 0 && sq < 0) || (sp < 0 && sq > 0)) {
            const double f = sp / (sp - sq);
            part.push_back({p.x + f * (q.x - p.x), p.y + f * (q.y - p.y)});
        }
    }
    // A triangle that only touches the diagonal leaves one or two points here, which Cut's fan
    // turns into no facet.
    return part;
}

// Writes triangles straight into out but holds new points back in m_made, so the caller has to
// append Made() directly behind exactly gridPoints grid points for the indices to be right.
class CFacetBuilder {
public:
    // Points made inside cut cells are numbered after the gridPoints points of the grid.
    CFacetBuilder(SurfaceFacets& out, int orientation, int gridPoints)
        : m_out(out), m_reversed(orientation < 0), m_gridPoints(gridPoints) {}

    // The points made inside cut cells, in the order their indices give.
    std::vector<Vec3f>& Made() { return m_made; }

    // The corners run round the cell and both triangles share the edge a-d; swapping the last two
    // indices turns a facet over without changing that edge.
    void Whole(int a, int b, int d, int e) {
        if (!m_reversed) {
            m_out.triangles.push_back({a, b, d});
            m_out.triangles.push_back({a, d, e});
        } else {
            m_out.triangles.push_back({a, d, b});
            m_out.triangles.push_back({a, e, d});
        }
    }

    // Each triangle is split at the diagonal first because the cell is two flat triangles folded
    // there; a facet spanning the fold would leave them.
    void Cut(const CellCorners& cell, const std::vector<TrimPolygon>& polygons) {
        for (const TrimRegion& region : TrimRegions(polygons)) {
            for (const TrimTriangle& t : RegionTriangles(region)) {
                for (const bool below : {true, false}) {
                    const std::vector<TrimPoint> part = DiagonalPart(t, below);
                    // The part is convex, so a fan from part[0] covers it: four points give two
                    // facets.
                    for (size_t k = 1; k + 1 < part.size(); ++k)
                        Add(PlaceOnCell(cell, part[0]), PlaceOnCell(cell, part[k]),
                            PlaceOnCell(cell, part[k + 1]));
                }
            }
        }
    }

private:
    void Add(Vec3f p, Vec3f q, Vec3f r) {
        // Taken before the pushes, so it names p. With 12 grid points and one facet made earlier
        // it is 12 + 3 = 15.
        const int at = m_gridPoints + static_cast<int>(m_made.size());
        m_made.push_back(p);
        m_made.push_back(q);
        m_made.push_back(r);
        if (!m_reversed)
            m_out.triangles.push_back({at, at + 1, at + 2});
        else
            m_out.triangles.push_back({at, at + 2, at + 1});
    }

    SurfaceFacets& m_out;
    bool m_reversed;
    int m_gridPoints;
    std::vector<Vec3f> m_made;
};

}  // namespace

SurfaceFacets SurfaceFacetsOf(const CSurface& s, PointGrid grid) {
    SurfaceFacets facets;
    if (grid.rows < 2 || grid.cols < 2)
        return facets;
    // The point count has to be read while grid still owns its points; they are moved out further
    // down.
    CFacetBuilder builder(facets, s.m_orientation, static_cast<int>(grid.points.size()));
    auto index = [&](int r, int c) { return r * grid.cols + c; };
    if (s.m_trimLoops.empty()) {
        for (int r = 0; r + 1 < grid.rows; ++r) {
            for (int c = 0; c + 1 < grid.cols; ++c)
                builder.Whole(index(r, c), index(r + 1, c), index(r + 1, c + 1), index(r, c + 1));
        }
        facets.points = std::move(grid.points);
        return facets;
    }
    std::vector<TrimPath> loops;
    loops.reserve(s.m_trimLoops.size());
    for (const TrimLoop& loop : s.m_trimLoops)
        loops.push_back(TrimPathFromPairs(loop.closed != 0, loop.uv));
    const TrimCellMap cells = TrimCells(loops, grid.rows, grid.cols);
    facets.leftOutLoops = cells.leftOutLoops;
    for (int r = 0; r + 1 < grid.rows; ++r) {
        for (int c = 0; c + 1 < grid.cols; ++c) {
            const TrimCellKind kind = cells.Kind(r, c);
            if (kind == TrimCellKind::kWhole) {
                builder.Whole(index(r, c), index(r + 1, c), index(r + 1, c + 1), index(r, c + 1));
            } else if (kind == TrimCellKind::kCut && IsWholeSquare(cells.Polygons(r, c))) {
                // A cut cell that keeps its full square is written from the shared grid points
                // instead of getting points of its own.
                builder.Whole(index(r, c), index(r + 1, c), index(r + 1, c + 1), index(r, c + 1));
            } else if (kind == TrimCellKind::kCut) {
                const CellCorners corners{grid.at(r, c), grid.at(r + 1, c), grid.at(r + 1, c + 1),
                                          grid.at(r, c + 1)};
                builder.Cut(corners, cells.Polygons(r, c));
            }
        }
    }
    facets.points = std::move(grid.points);
    // Add numbered these from the grid's point count on, so they must follow the grid points in
    // the order made.
    facets.points.insert(facets.points.end(), builder.Made().begin(), builder.Made().end());
    return facets;
}

}  // namespace orvane
