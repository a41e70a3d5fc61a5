// Sampling the NC height map through the scan scene.
#include "manufacturing/nc_height_map.h"

#include <algorithm>

#include "shell/progress.h"
#include "solids/scan_scene.h"

namespace orvane {

namespace {

// Crossing pairs closer than this are slivers of a surface grazed edge-on.
constexpr float kSliverDepth = 0.001f;

// BeginLine(j) must have succeeded first, as the columns and intervals read here belong to the
// scene's current line. The span is clipped to the map, so a line marked empty with column 9999
// runs no iterations.
void SampleLine(CScanScene& scene, int j, HeightMap& map) {
    const int last = std::min(scene.LastColumn(), map.nx - 1);
    for (int i = std::max(scene.FirstColumn(), 0); i <= last; ++i) {
        for (const ScanInterval& interval : scene.IntervalsAt(i)) {
            // Depth grows upward, so entry less exit is the thickness: entry -1 with exit -1.0005
            // is skipped and the column's next interval is tried.
            if (interval.entry.depth - interval.exit.depth < kSliverDepth)
                continue;
            float& h = map.At(i, j);
            // The maximum keeps the initial height as a floor, so a solid wholly below the box
            // does not lower the cell.
            h = std::max(h, interval.entry.depth);
            break;
        }
    }
}

}  // namespace

Matrix4f NcGridView(const NcGrid& grid, const NcSettings& settings) {
    const double s = settings.scale;
    Matrix4f view;
    // A negative mould is mirrored in X: column = (maxX - s * x) / fineX, which agrees with
    // grid.x0 = -maxX. Otherwise, with s = 1, minX = -10 and fineX = 0.1, x = -10 lands on column
    // 0 and x = 10 on column 200.
    const double e = (settings.negative ? -s : s) / settings.fineX;
    const double f = (settings.negative ? grid.maxX : -grid.minX) / settings.fineX;
    view(0, 0) = static_cast<float>(e);
    view(1, 1) = static_cast<float>(s / settings.fineY);
    view(2, 2) = static_cast<float>(s);
    view(3, 0) = static_cast<float>(f);
    view(3, 1) = static_cast<float>(-grid.minY / settings.fineY);
    view(3, 2) = static_cast<float>(-(settings.negative ? grid.minZ : grid.maxZ));
    return view;
}

bool SampleHeightMap(const CModelObject* first, const CGemLibrary& gems, const NcGrid& grid,
                     const NcSettings& settings, CProgress& progress, HeightMap& map) {
    map.nx = grid.nx;
    map.ny = grid.ny;
    const float initial = settings.negative ? 0.0f : static_cast<float>(grid.minZ - grid.maxZ);
    map.h.assign(grid.Cells(), initial);
    ScanContext context;
    context.objects = first;
    context.gems = &gems;
    context.view = NcGridView(grid, settings);
    context.projection = Identity();
    context.rect = ClipRect{0, grid.nx - 1, 0, grid.ny - 1};
    context.pass = PassKind::Geometry;
    CScanScene scene(context);
    for (int j = 0; j < grid.ny; ++j) {
        if (!scene.Empty() && scene.BeginLine(j))
            SampleLine(scene, j, map);
        // A stop asked on the last row comes too late to lose anything.
        if (!progress.Report(static_cast<double>(j + 1) / grid.ny) && j + 1 < grid.ny)
            return false;
    }
    return true;
}

void MakeNegativeMould(HeightMap& map) {
    for (float& v : map.h)
        v = v > 0.0f ? -v : 0.0f;  // 0 stays +0, as every height it meets
    // The minimum must read the heights from before the loop; taken in place, a low cell would
    // spread on through the cells visited later.
    const HeightMap copy = map;
    for (int j = 1; j + 1 < map.ny; ++j) {
        for (int i = 1; i + 1 < map.nx; ++i) {
            float least = copy.At(i, j);
            for (int dj = -1; dj <= 1; ++dj)
                for (int di = -1; di <= 1; ++di)
                    least = std::min(least, copy.At(i + di, j + dj));
            map.At(i, j) = least;
        }
    }
}

}  // namespace orvane
