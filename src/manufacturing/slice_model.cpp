// The slicing run: the grid, the scene in the geometry-only pass and the layer loop.
#include "manufacturing/slice_model.h"

#include <cmath>
#include <limits>
#include <vector>

#include "geometry/outline_builder.h"
#include "geometry/outline_simplify.h"
#include "manufacturing/slc_writer.h"
#include "manufacturing/slice_layers.h"
#include "shell/file_sink.h"
#include "shell/progress.h"
#include "solids/scan_scene.h"

namespace orvane {
namespace {

// Runs the slicing from settings to finished file. SliceModel opens the sink and decides whether
// to commit it, while SliceModelTo plans the grid, then scans, outlines and writes one layer at a
// time. Refusals come before the header is written, and a stopped run still gets its termination,
// so it can be committed like a full one.
bool ThicknessAccepted(double thickness) {
    return std::isfinite(thickness) && thickness >= kMinSliceThickness;
}

bool GridAddressable(const SliceGrid& grid) {
    // Sample counts are 64-bit but the scan takes int columns and lines; this bound keeps the
    // later casts of k, ny - 1 and nz - 1 in range.
    constexpr std::int64_t kMax = std::numeric_limits<int>::max() / 2;
    return grid.nx < kMax && grid.ny < kMax && grid.nz < kMax;
}

ScanContext SlicingContext(const CModelObject* first, const CGemLibrary& gems,
                           const SliceGrid& grid) {
    ScanContext context;
    context.objects = first;
    context.gems = &gems;
    context.view = SlicingView(grid);
    context.projection = Identity();
    // The bounds are the last indices, not counts: 158 samples along Y give columns 0 to 157. An
    // empty grid is held at 0 instead of -1.
    context.rect = ClipRect{0, static_cast<int>(std::max<std::int64_t>(grid.ny - 1, 0)), 0,
                            static_cast<int>(std::max<std::int64_t>(grid.nz - 1, 0))};
    context.pass = PassKind::Geometry;
    context.threads = 1;
    return context;
}

}  // namespace

SliceResult SliceModelTo(const CModelObject* first, const CGemLibrary& gems,
                         const SliceSettings& settings, CFileSink& sink, CProgress& progress) {
    SliceResult result;
    // This must come before PlanSliceGrid, which divides the box's height by the thickness.
    if (!ThicknessAccepted(settings.thickness)) {
        result.status = SliceStatus::BadThickness;
        return result;
    }
    const SliceGrid grid = PlanSliceGrid(SolidExtents(first), settings);
    if (!GridAddressable(grid)) {
        result.status = SliceStatus::TooLarge;
        return result;
    }
    result.layersTotal = grid.nz;
    CSlcWriter writer(sink, grid);
    writer.WriteHeader();
    // Without samples no scene is built, and the file is just a header and a termination.
    if (grid.nz > 0 && grid.ny > 0 && grid.nx > 0) {
        CScanScene scene(SlicingContext(first, gems, grid));
        std::vector<std::vector<RowSpan>> rows;
        for (std::int64_t k = 0; k < grid.nz && sink.Good(); ++k) {
            LayerSpans(scene, grid, static_cast<int>(k), rows);
            std::vector<SliceOutline> outlines = BuildOutlines(rows);
            for (SliceOutline& outline : outlines) {
                SimplifyOutline(outline, kOutlineTolerance);
                RestoreCorners(outline);
            }
            writer.WriteSlcLayer(outlines);
            result.layersScanned = k + 1;
            // A stop asked for after the last layer is ignored, since nothing is left to cut and
            // the run is Done.
            if (!progress.Report(static_cast<double>(k + 1) / grid.nz) && k + 1 < grid.nz) {
                result.status = SliceStatus::Cancelled;
                break;
            }
        }
    }
    // Reached after a cancelled loop too, so the shortened file closes at the level of the layers
    // counted so far.
    writer.WriteTermination();
    result.endZ = writer.EndZ();
    // Writes are not checked one by one; a failure shows here and replaces Done or Cancelled.
    if (!sink.Good()) {
        result.status = SliceStatus::NotWritten;
        result.error = sink.Error();
    }
    return result;
}

SliceResult SliceModel(const CModelObject* first, const CGemLibrary& gems,
                       const SliceSettings& settings, CProgress& progress) {
    if (!ThicknessAccepted(settings.thickness)) {
        SliceResult refused;
        refused.status = SliceStatus::BadThickness;
        return refused;  // before the sink, so no file is touched
    }
    CFileSink sink(settings.path, SinkMode::kReplace);
    SliceResult result = SliceModelTo(first, gems, settings, sink, progress);
    if (result.status == SliceStatus::TooLarge)
        return result;  // the sink goes without a commit, leaving the file as it was
    // A cancelled run is committed as well. A commit that fails turns either outcome into
    // NotWritten, with the sink's reason.
    if (result.status != SliceStatus::NotWritten && !sink.Commit()) {
        result.status = SliceStatus::NotWritten;
        result.error = sink.Error();
    }
    return result;
}

}  // namespace orvane
