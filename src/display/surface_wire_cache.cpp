// The per-surface wireframe cache: entries keyed by the surface and checked against a copy of
// the values they were built from, pruned when no frame uses them.
#include "display/surface_wire_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "display/wireframe_strokes.h"
#include "model/surface.h"

namespace orvane {
namespace {

// The values a net's bounds depend on, and the further ones its Normal lines depend on.
struct NetKey {
    std::vector<Vec3f> points;
    int counts[2] = {0, 0};
    SplineEnds ends[2];

    // The sizes are compared before the bytes, so memcmp never reads past the shorter array, and
    // empty nets skip it because their data() may be null. Comparing bytes lets an unchanged NaN
    // match itself, where a float comparison would force a rebuild at every use.
    bool Matches(const CSurface& s) const {
        return counts[0] == s.m_uCount && counts[1] == s.m_vCount && SameEnds(ends[0], s.UEnds()) &&
               SameEnds(ends[1], s.VEnds()) && points.size() == s.m_points.size() &&
               (points.empty() ||
                std::memcmp(points.data(), s.m_points.data(), points.size() * sizeof(Vec3f)) == 0);
    }
    void Take(const CSurface& s) {
        points = s.m_points;
        counts[0] = s.m_uCount;
        counts[1] = s.m_vCount;
        ends[0] = s.UEnds();
        ends[1] = s.VEnds();
    }
    static bool SameEnds(SplineEnds a, SplineEnds b) {
        return a.startFree == b.startFree && a.endFree == b.endFree && a.closed == b.closed;
    }
};

struct LineKey {
    int uSteps = 0;
    int vSteps = 0;
    int orientation = 0;
    int knotNormals = 0;
    friend bool operator==(const LineKey&, const LineKey&) = default;
    static LineKey Of(const CSurface& s) {
        return {s.m_uSteps, s.m_vSteps, s.m_orientation, s.m_knotNormals};
    }
};

// The two flags let bounds and lines be built separately, each at its first request after the net
// changed.
struct CacheEntry {
    NetKey net;
    bool boundsBuilt = false;
    ModelBox bounds;
    bool linesBuilt = false;
    LineKey lineKey;
    PolylineSet lines;
    std::uint64_t lastFrame = 0;
};

struct WireCache {
    bool on = true;
    std::uint64_t frame = 1;
    std::unordered_map<const CSurface*, CacheEntry> entries;
    CacheEntry scratch;  // rebuilt at every use while caching is off
};

WireCache& Cache() {
    static WireCache cache;
    return cache;
}

// The entry of s, emptied when the net it was built from is not the net s has now.
CacheEntry& EntryOf(const CSurface& s) {
    WireCache& cache = Cache();
    // The key is only an address. If a new surface takes the place of a deleted one, the net
    // comparison below decides whether the old entry still fits.
    CacheEntry& entry = cache.on ? cache.entries[&s] : cache.scratch;
    // With caching off, all surfaces share the scratch entry, so it is emptied at each call and a
    // result returned earlier is overwritten by the next request.
    if (!cache.on || !entry.net.Matches(s)) {
        entry.net.Take(s);
        entry.boundsBuilt = false;
        entry.linesBuilt = false;
    }
    entry.lastFrame = cache.frame;
    return entry;
}

void BuildBounds(const CSurface& s, ModelBox& box) {
    box = {};
    for (const Vec3f p : s.EvalNet().points)
        box.Add(p);
    if (box.empty || !s.m_knotNormals)
        return;
    // A knot normal is a unit direction times the orientation, so it leaves the net's box by at
    // most that amount on an axis. The absolute value keeps a negative orientation from shrinking
    // the box.
    const float reach = std::fabs(static_cast<float>(s.m_orientation));
    box.min = box.min - Vec3f{reach, reach, reach};
    box.max = box.max + Vec3f{reach, reach, reach};
}

// A short normal at every knot point of the evaluation array, towards the orientation.
void AddKnotNormals(const CSurface& s, PolylineSet& lines) {
    const PointGrid e = s.EvalNet();
    const float o = static_cast<float>(s.m_orientation);
    static constexpr float kWeights[3][3] = {{1, 4, 1}, {4, 16, 4}, {1, 4, 1}};
    // Each knot point needs a neighbour on both sides, so the border is left out: a 4 x 5 array
    // gives 2 x 3 = 6 normals.
    for (int i = 1; i + 1 < e.rows; ++i) {
        for (int j = 1; j + 1 < e.cols; ++j) {
            Vec3f sum;
            for (int a = -1; a <= 1; ++a)
                for (int b = -1; b <= 1; ++b)
                    sum += e.at(i + a, j + b) * kWeights[a + 1][b + 1];
            // The nine weights add up to 36, which makes this an average. A centre at height 9
            // among eight points at 0 gives 16 * 9 / 36 = 4.
            const Vec3f p = sum / 36.0f;
            const Vec3f along = e.at(i, j + 1) - e.at(i, j - 1);
            const Vec3f across = e.at(i + 1, j) - e.at(i - 1, j);
            // The order of the factors fixes the normal's side; swapping them would turn every
            // line round, as a change of the orientation's sign does.
            const Vec3f n = Normalize(Cross(across, along));
            lines.Add({p, p + n * o});
        }
    }
}

// Indexes the points by the counts without checking, so the net must hold rows x cols of them;
// CSurface::DrawWireframe tests this before drawing.
void BuildNormalLines(const CSurface& s, PolylineSet& lines) {
    lines.Clear();
    const int rows = s.m_uCount;
    const int cols = s.m_vCount;
    // Knot points of every row, then U-curves through them column by column.
    std::vector<Vec3f> rowKnots;
    rowKnots.reserve(s.m_points.size());
    for (int i = 0; i < rows; ++i) {
        const std::vector<Vec3f> k = KnotPointsOf(&s.m_points[static_cast<size_t>(i) * cols], cols,
                                                  1, s.VEnds(), s.m_vSteps >= 1);
        rowKnots.insert(rowKnots.end(), k.begin(), k.end());
    }
    // The knots lie row after row, so a column is read with a stride of cols: with 4 columns,
    // column 1 takes elements 1, 5, 9 and so on.
    for (int j = 0; j < cols; ++j)
        lines.Add(
            SplinePolyline(&rowKnots[static_cast<size_t>(j)], rows, cols, s.UEnds(), s.m_uSteps));
    // The same with the roles swapped: column knots, then V-curves row by row.
    std::vector<Vec3f> colKnots(s.m_points.size());
    for (int j = 0; j < cols; ++j) {
        const std::vector<Vec3f> k = KnotPointsOf(&s.m_points[static_cast<size_t>(j)], rows, cols,
                                                  s.UEnds(), s.m_uSteps >= 1);
        // Written back row by row, so that the V-curves below can read each row with a stride of
        // 1.
        for (int i = 0; i < rows; ++i)
            colKnots[static_cast<size_t>(i) * cols + j] = k[static_cast<size_t>(i)];
    }
    for (int i = 0; i < rows; ++i)
        lines.Add(SplinePolyline(&colKnots[static_cast<size_t>(i) * cols], cols, 1, s.VEnds(),
                                 s.m_vSteps));
    if (s.m_knotNormals)
        AddKnotNormals(s, lines);
}

}  // namespace

void ModelBox::Add(Vec3f p) {
    if (!IsFinite(p))
        return;
    // The first finite point sets both corners; otherwise the zero corners would pull the origin
    // into the box.
    if (empty) {
        min = max = p;
        empty = false;
        return;
    }
    for (int a = 0; a < 3; ++a) {
        min[a] = std::min(min[a], p[a]);
        max[a] = std::max(max[a], p[a]);
    }
}

// Readers find a line by adding up the lengths before it, so points and lengths must grow
// together.
void PolylineSet::Add(const std::vector<Vec3f>& line) {
    points.insert(points.end(), line.begin(), line.end());
    lengths.push_back(static_cast<int>(line.size()));
}

const ModelBox& SurfaceWireBounds(const CSurface& s) {
    CacheEntry& entry = EntryOf(s);
    if (!entry.boundsBuilt) {
        BuildBounds(s, entry.bounds);
        entry.boundsBuilt = true;
    }
    return entry.bounds;
}

// Steps, orientation or the normals flag can change while the net stays the same, hence the second
// key. The reference lasts until the entry is rebuilt or dropped, so don't keep it across frames.
const PolylineSet& SurfaceNormalLines(const CSurface& s) {
    CacheEntry& entry = EntryOf(s);
    if (!entry.linesBuilt || !(entry.lineKey == LineKey::Of(s))) {
        BuildNormalLines(s, entry.lines);
        entry.lineKey = LineKey::Of(s);
        entry.linesBuilt = true;
    }
    return entry.lines;
}

// Clears the entries in both directions, which ends any reference handed out from them.
void SetWireframeCaching(bool on) {
    Cache().on = on;
    Cache().entries.clear();
}

bool WireframeCaching() {
    return Cache().on;
}

void BeginWireframeFrame() {
    WireCache& cache = Cache();
    ++cache.frame;
    // An entry last used in frame 5 survives the start of frame 7 (5 + 2 is not below 7) and is
    // erased at the start of frame 8.
    std::erase_if(cache.entries,
                  [&](const auto& item) { return item.second.lastFrame + 2 < cache.frame; });
}

}  // namespace orvane
