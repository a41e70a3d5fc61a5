// Trimmed cells: loops are cut at the grid lines into pieces per cell, each cut cell's pieces are
// joined along its border into polygons, and the uncrossed cells take the state carried along
// their line from the crossed ones.
#include "geometry/trim_cells.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "geometry/cell_index.h"

namespace orvane {
namespace {

// Coordinates this close to a cell line lie on it.
constexpr double kOnLine = 0.00001;
// Border positions and cell coordinates are exact after snapping; this only absorbs rounding.
constexpr double kExact = 1e-9;

double Snap(double c) {
    const double r = std::round(c);
    return std::fabs(c - r) <= kOnLine ? r : c;
}

bool IsInteger(double c) {
    return c == std::floor(c);
}

// A part of a loop inside one cell, entering and leaving through the cell's border.
struct Piece {
    std::vector<TrimPoint> points;  // in the cell's unit square
    double entry = 0;               // border positions, 0 <= p < 4, counter-clockwise
    double exit = 0;
};

// A stretch of a loop segment lying in one cell, in grid units.
struct Span {
    int cell = 0;
    TrimPoint a, b;
    bool joined = false;  // starts where the previous span ended
};

struct Grid {
    int cellRows = 0;
    int cellCols = 0;
    int Index(int i, int j) const { return i * cellCols + j; }
};

// The border position of a point of the unit square, or -1 when it lies inside.
double BorderPosition(TrimPoint p) {
    if (p.y <= kExact && p.x < 1 - kExact)
        return std::max(p.x, 0.0);
    if (p.x >= 1 - kExact && p.y < 1 - kExact)
        return 1 + std::max(p.y, 0.0);
    if (p.y >= 1 - kExact && p.x > kExact)
        return 3 - std::min(p.x, 1.0);
    if (p.x <= kExact)
        return p.y <= kExact ? 0.0 : 4 - std::min(p.y, 1.0);
    return -1;
}

TrimPoint Corner(int k) {
    static constexpr TrimPoint kCorners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    return kCorners[k & 3];
}

// The cell a stretch from a to b belongs to, or -1 outside the grid. A stretch along a cell line
// belongs to the cell on its left, the side it keeps.
int CellOf(TrimPoint a, TrimPoint b, const Grid& grid) {
    double i = std::floor((a.x + b.x) / 2);
    double j = std::floor((a.y + b.y) / 2);
    if (a.x == b.x && IsInteger(a.x))
        i = a.x - (b.y > a.y ? 1 : 0);
    if (a.y == b.y && IsInteger(a.y))
        j = a.y - (b.x > a.x ? 0 : 1);
    // A point far off the grid, or NaN, lies in no cell.
    const int row = CellIndex(i, grid.cellRows), column = CellIndex(j, grid.cellCols);
    return row < 0 || column < 0 ? -1 : grid.Index(row, column);
}

// Appends the parameters in (0, 1) where a + t (b - a) meets the lines c = k, 0 <= k <= last.
void AddCrossings(double a, double b, int last, std::vector<double>& ts) {
    if (a == b)
        return;
    const double lo = std::max(std::ceil(std::min(a, b)), 0.0);
    const double hi = std::min(std::floor(std::max(a, b)), static_cast<double>(last));
    for (double k = lo; k <= hi; ++k) {
        const double t = (k - a) / (b - a);
        if (t > 0 && t < 1)
            ts.push_back(t);
    }
}

// Cuts the segment from a to b at the grid lines; stretches outside the grid break the chain.
void CutSegment(TrimPoint a, TrimPoint b, const Grid& grid, std::vector<Span>& out, bool& broken) {
    std::vector<double> ts{0, 1};
    AddCrossings(a.x, b.x, grid.cellRows, ts);
    AddCrossings(a.y, b.y, grid.cellCols, ts);
    std::sort(ts.begin(), ts.end());
    auto at = [&](double t) {
        if (t <= 0)
            return a;
        if (t >= 1)
            return b;
        return TrimPoint{Snap(a.x + t * (b.x - a.x)), Snap(a.y + t * (b.y - a.y))};
    };
    for (size_t k = 0; k + 1 < ts.size(); ++k) {
        const TrimPoint p = at(ts[k]), q = at(ts[k + 1]);
        if (p == q)
            continue;
        const int cell = CellOf(p, q, grid);
        if (cell < 0) {
            broken = true;
            continue;
        }
        out.push_back({cell, p, q, !broken});
        broken = false;
    }
}

TrimPoint Local(TrimPoint p, int cell, const Grid& grid) {
    const int i = cell / grid.cellCols, j = cell % grid.cellCols;
    return {std::clamp(p.x - i, 0.0, 1.0), std::clamp(p.y - j, 0.0, 1.0)};
}

void AddPiece(const std::vector<Span>& spans, size_t from, size_t count, const Grid& grid,
              std::map<int, std::vector<Piece>>& pieces) {
    const int cell = spans[from].cell;
    Piece piece;
    piece.points.push_back(Local(spans[from].a, cell, grid));
    for (size_t k = 0; k < count; ++k)
        piece.points.push_back(Local(spans[(from + k) % spans.size()].b, cell, grid));
    piece.entry = BorderPosition(piece.points.front());
    piece.exit = BorderPosition(piece.points.back());
    // Only a loop that ends inside the grid stops off the border, and those are left out before.
    if (piece.entry >= 0 && piece.exit >= 0)
        pieces[cell].push_back(std::move(piece));
}

// Where a closed loop's spans can be cut open: a change of cell or a break, else a span that
// starts on its cell's border; spans.size() when there is none.
size_t ClosedLoopStart(const std::vector<Span>& spans, const Grid& grid) {
    for (size_t k = 0; k < spans.size(); ++k) {
        const Span& before = spans[(k + spans.size() - 1) % spans.size()];
        if (!spans[k].joined || before.cell != spans[k].cell)
            return k;
    }
    for (size_t k = 0; k < spans.size(); ++k) {
        if (BorderPosition(Local(spans[k].a, spans[k].cell, grid)) >= 0)
            return k;
    }
    return spans.size();
}

void CutLoop(const TrimPath& loop, const Grid& grid, std::map<int, std::vector<Piece>>& pieces) {
    std::vector<Span> spans;
    bool broken = true;
    const size_t n = loop.points.size();
    const size_t segments = loop.closed ? n : n - 1;
    for (size_t k = 0; k < segments; ++k)
        CutSegment(loop.points[k], loop.points[(k + 1) % n], grid, spans, broken);
    if (spans.empty())
        return;
    size_t start = 0;
    if (loop.closed) {
        spans.front().joined = !broken && spans.back().b == spans.front().a;
        start = ClosedLoopStart(spans, grid);
        if (start == spans.size())
            return;
    }
    const size_t total = spans.size();
    for (size_t done = 0; done < total;) {
        const size_t from = (start + done) % total;
        size_t count = 1;
        while (done + count < total) {
            const Span& next = spans[(from + count) % total];
            if (!next.joined || next.cell != spans[from].cell)
                break;
            ++count;
        }
        AddPiece(spans, from, count, grid, pieces);
        done += count;
    }
}

// The cell a closed loop lies in strictly, or -1.
int IslandCell(const TrimPath& loop, const Grid& grid) {
    const TrimPoint first = loop.points.front();
    const int i = CellIndex(first.x, grid.cellRows), j = CellIndex(first.y, grid.cellCols);
    if (i < 0 || j < 0)
        return -1;
    for (const TrimPoint p : loop.points) {
        if (IsInteger(p.x) || IsInteger(p.y) || std::floor(p.x) != i || std::floor(p.y) != j)
            return -1;
    }
    return grid.Index(i, j);
}

bool StrictlyInsideGrid(TrimPoint p, const Grid& grid) {
    return p.x > 0 && p.y > 0 && p.x < grid.cellRows && p.y < grid.cellCols;
}

// True when every point of the loop lies within kOnLine of the line through its first point
// and the point farthest from it (or they all coincide): a closed loop like that encloses
// nothing.
bool OnOneLine(const std::vector<TrimPoint>& points) {
    const TrimPoint a = points.front();
    TrimPoint b = a;
    double farthest = 0;
    for (const TrimPoint p : points) {
        if (const double d = std::hypot(p.x - a.x, p.y - a.y); d > farthest) {
            farthest = d;
            b = p;
        }
    }
    if (farthest <= kOnLine)
        return true;
    return std::all_of(points.begin(), points.end(), [&](TrimPoint p) {
        const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        return std::fabs(cross) / farthest <= kOnLine;
    });
}

// The loop with its coordinates snapped to the cell lines, or nothing when it bounds nothing.
std::optional<TrimPath> UsableLoop(const TrimPath& loop, const Grid& grid) {
    TrimPath snapped{loop.closed, {}};
    snapped.points.reserve(loop.points.size());
    for (const TrimPoint p : loop.points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return std::nullopt;
        snapped.points.push_back({Snap(p.x), Snap(p.y)});
    }
    if (snapped.points.size() < (loop.closed ? 3u : 2u))
        return std::nullopt;
    if (loop.closed && OnOneLine(snapped.points))
        return std::nullopt;
    if (!loop.closed && (StrictlyInsideGrid(snapped.points.front(), grid) ||
                         StrictlyInsideGrid(snapped.points.back(), grid)))
        return std::nullopt;
    return snapped;
}

void AppendPoint(TrimPolygon& polygon, TrimPoint p) {
    if (polygon.empty() || !(polygon.back() == p))
        polygon.push_back(p);
}

// How far one walks counter-clockwise along the border from position a to position b.
double Ahead(double a, double b) {
    const double d = b - a;
    return d < 0 ? d + 4 : d;
}

// Adds the walk from position a over distance d to the border lengths walked per side.
void AddWalk(double a, double d, std::array<double, 4>& walked) {
    for (int k = 0; k < 8; ++k) {
        const double overlap = std::min(a + d, k + 1.0) - std::max(a, static_cast<double>(k));
        if (overlap > 0)
            walked[static_cast<size_t>(k & 3)] += overlap;
    }
}

struct CellTrace {
    std::vector<TrimPolygon> polygons;
    std::array<bool, 4> keptSides{};  // side k: kept region beyond it
};

CellTrace TraceCell(std::vector<Piece>& pieces) {
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
        return a.entry < b.entry || (a.entry == b.entry && a.exit < b.exit);
    });
    CellTrace trace;
    std::array<double, 4> walked{};
    std::vector<bool> used(pieces.size(), false);
    for (size_t start = 0; start < pieces.size(); ++start) {
        if (used[start])
            continue;
        TrimPolygon polygon;
        for (size_t at = start;;) {
            used[at] = true;
            for (const TrimPoint p : pieces[at].points)
                AppendPoint(polygon, p);
            const double exit = pieces[at].exit;
            size_t next = start;
            double ahead = Ahead(exit, pieces[start].entry);
            // Back where it began: a loop turning clockwise keeps the cell around it.
            if (ahead == 0 && SignedArea(polygon) < 0)
                ahead = 4;
            for (size_t k = 0; k < pieces.size(); ++k) {
                if (!used[k] && Ahead(exit, pieces[k].entry) < ahead) {
                    next = k;
                    ahead = Ahead(exit, pieces[k].entry);
                }
            }
            for (double corner = std::floor(exit) + 1; corner < exit + ahead; ++corner)
                AppendPoint(polygon, Corner(static_cast<int>(corner)));
            AddWalk(exit, ahead, walked);
            if (next == start)
                break;
            at = next;
        }
        if (polygon.size() > 1 && polygon.back() == polygon.front())
            polygon.pop_back();
        trace.polygons.push_back(std::move(polygon));
    }
    for (size_t k = 0; k < 4; ++k)
        trace.keptSides[k] = walked[k] > 0.5;
    return trace;
}

// The whole or outside state of every uncrossed cell, carried along the lines of constant v.
void CarryStates(const std::map<int, CellTrace>& traced, const Grid& grid,
                 std::vector<TrimCellKind>& kinds) {
    if (traced.empty()) {
        std::fill(kinds.begin(), kinds.end(), TrimCellKind::kWhole);
        return;
    }
    auto visitOrder = [&](int cell) {
        return (cell % grid.cellCols) * grid.cellRows + cell / grid.cellCols;
    };
    int first = traced.begin()->first;
    for (const auto& [cell, trace] : traced) {
        if (visitOrder(cell) < visitOrder(first))
            first = cell;
    }
    const CellTrace& firstTrace = traced.at(first);
    bool lineStart = first % grid.cellCols > 0 ? firstTrace.keptSides[0] : firstTrace.keptSides[3];
    for (int j = 0; j < grid.cellCols; ++j) {
        bool state = lineStart;
        for (int i = 0; i < grid.cellRows; ++i) {
            const int cell = grid.Index(i, j);
            if (const auto found = traced.find(cell); found != traced.end()) {
                kinds[static_cast<size_t>(cell)] = TrimCellKind::kCut;
                state = found->second.keptSides[1];
            } else {
                kinds[static_cast<size_t>(cell)] =
                    state ? TrimCellKind::kWhole : TrimCellKind::kOutside;
            }
        }
        const auto head = traced.find(grid.Index(0, j));
        lineStart = head != traced.end()
                        ? head->second.keptSides[2]
                        : kinds[static_cast<size_t>(grid.Index(0, j))] == TrimCellKind::kWhole;
    }
}

}  // namespace

TrimPath TrimPathFromPairs(bool closed, std::span<const float> uv, double uDivisor,
                           double vDivisor) {
    TrimPath path{closed, {}};
    path.points.reserve(uv.size() / 2);
    for (size_t k = 0; k + 1 < uv.size(); k += 2)
        path.points.push_back({uv[k] / uDivisor, uv[k + 1] / vDivisor});
    return path;
}

double SignedArea(const TrimPolygon& polygon) {
    double twice = 0;
    for (size_t k = 0; k < polygon.size(); ++k) {
        const TrimPoint a = polygon[k], b = polygon[(k + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

const std::vector<TrimPolygon>& TrimCellMap::Polygons(int i, int j) const {
    static const std::vector<TrimPolygon> kNone;
    const int cell = i * cellCols + j;
    const auto found = std::lower_bound(cuts.begin(), cuts.end(), cell,
                                        [](const TrimCutCell& c, int key) { return c.cell < key; });
    return found != cuts.end() && found->cell == cell ? found->polygons : kNone;
}

TrimCellMap TrimCells(std::span<const TrimPath> loops, int rows, int cols) {
    TrimCellMap map;
    if (rows < 2 || cols < 2)
        return map;
    const Grid grid{rows - 1, cols - 1};
    map.cellRows = grid.cellRows;
    map.cellCols = grid.cellCols;
    map.kinds.assign(static_cast<size_t>(grid.cellRows) * grid.cellCols, TrimCellKind::kOutside);
    std::map<int, std::vector<Piece>> pieces;
    std::map<int, std::vector<TrimPolygon>> islands;
    for (size_t k = 0; k < loops.size(); ++k) {
        const std::optional<TrimPath> loop = UsableLoop(loops[k], grid);
        if (!loop) {
            map.leftOutLoops.push_back(static_cast<int>(k));
            continue;
        }
        if (const int cell = loop->closed ? IslandCell(*loop, grid) : -1; cell >= 0) {
            TrimPolygon island;
            for (const TrimPoint p : loop->points)
                island.push_back(Local(p, cell, grid));
            islands[cell].push_back(std::move(island));
            continue;
        }
        CutLoop(*loop, grid, pieces);
    }
    std::map<int, CellTrace> traced;
    for (auto& [cell, cellPieces] : pieces)
        traced.emplace(cell, TraceCell(cellPieces));
    CarryStates(traced, grid, map.kinds);

    // Every cut cell and every cell with an island, in cell order.
    std::map<int, std::vector<TrimPolygon>> polygons;
    for (auto& [cell, trace] : traced)
        polygons[cell] = std::move(trace.polygons);
    for (auto& [cell, cellIslands] : islands) {
        std::vector<TrimPolygon>& list = polygons[cell];
        if (map.kinds[static_cast<size_t>(cell)] == TrimCellKind::kWhole)
            list.push_back({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        map.kinds[static_cast<size_t>(cell)] = TrimCellKind::kCut;
        for (TrimPolygon& island : cellIslands)
            list.push_back(std::move(island));
    }
    map.cuts.reserve(polygons.size());
    for (auto& [cell, list] : polygons)
        map.cuts.push_back({cell, std::move(list)});
    return map;
}

}  // namespace orvane
