// Bitmap import: dark pixel runs joined into outlines by the builder slicing uses.
#include "exchange/bitmap_trace.h"

#include <cstdint>
#include <cstdio>
#include <memory>

#include "exchange/exchange_report.h"
#include "geometry/outline_builder.h"
#include "geometry/outline_simplify.h"
#include "model/bmp_reader.h"
#include "model/curve.h"
#include "model/object_list.h"
#include "shell/progress.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"

namespace orvane {
namespace {

// A picture's outlines are simplified within a tenth of a pixel.
constexpr float kPictureTolerance = 0.1f;

// The dark runs of pixel row y as spans from the first dark pixel's left edge to the last's
// right edge.
std::vector<RowSpan> DarkRuns(const Picture& picture, int y) {
    std::vector<RowSpan> runs;
    for (int x = 0; x < picture.width;) {
        if (picture.Pixel(x, y)[2] >= 128) {
            ++x;
            continue;
        }
        const int start = x;
        while (x < picture.width && picture.Pixel(x, y)[2] < 128)
            ++x;
        runs.push_back({static_cast<float>(start), static_cast<float>(x)});
    }
    return runs;
}

}  // namespace

std::vector<std::vector<Vec3f>> TraceDarkOutlines(const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0)
        return {};
    // Each pixel row enters the outline builder twice, at its bottom edge and at its top edge,
    // so the outlines follow the pixels' edges: a row one pixel high keeps its height, and
    // pixels that touch only at a corner stay apart.
    std::vector<std::vector<RowSpan>> rows;
    rows.reserve(2 * static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        rows.push_back(DarkRuns(picture, y));
        rows.push_back(rows.back());
    }
    std::vector<std::vector<Vec3f>> loops;
    for (SliceOutline& outline : BuildOutlines(rows)) {
        for (OutlinePoint& p : outline.points) {
            const int r = static_cast<int>(p.y);
            p.y = static_cast<float>(r / 2 + r % 2);
        }
        SimplifyOutline(outline, kPictureTolerance);
        RestoreCorners(outline);
        if (outline.points.size() < 3)
            continue;
        std::vector<Vec3f>& loop = loops.emplace_back();
        for (const OutlinePoint& p : outline.points)
            loop.push_back({p.x, p.y, 0.0f});
    }
    return loops;
}

std::string BitmapFaultMessage(const BitmapFault& fault, const std::string& path,
                               const std::string& reason) {
    std::vector<char> text(path.size() + 256);
    const auto format = [&](int id, long first = 0, long second = 0) {
        std::snprintf(text.data(), text.size(), LoadResourceString(id), static_cast<int>(first),
                      static_cast<int>(second));
        return std::string(text.data());
    };
    switch (fault.kind) {
        case BitmapFault::None:
            return {};
        case BitmapFault::CannotOpen:
            return CannotReadText(path, reason);
        case BitmapFault::NotBitmap:
            return format(kStrBitmapNotBitmap);
        case BitmapFault::Unsupported:
            return format(kStrBitmapUnsupported, fault.first, fault.second);
        case BitmapFault::PixelsInHeader:
            return format(kStrBitmapPixelsInHeader);
        case BitmapFault::BadPlanes:
            return format(kStrBitmapBadPlanes, fault.first);
        case BitmapFault::PaletteOverlaps:
            return format(kStrBitmapPaletteOverlaps);
        case BitmapFault::TooLarge:
            return format(kStrBitmapTooLarge, fault.first, fault.second);
        case BitmapFault::CutShort:
            return format(kStrBitmapCutShort);
        case BitmapFault::BadRunLength:
            return format(kStrBitmapBadRunLength);
        case BitmapFault::BadSize:
            return format(kStrBitmapBadSize, fault.first, fault.second);
    }
    return {};
}

ImportResult ImportBitmap(const std::string& path, CObjectList& list, CProgress& progress,
                          PicturePlane plane) {
    ImportResult result;
    BitmapFault fault;
    std::string reason;
    const std::optional<Picture> picture = ReadBitmapFile(path, &fault, &reason);
    if (!picture || picture->height <= 0) {
        result.error = BitmapFaultMessage(fault, path, reason);
        return result;
    }
    const float w = static_cast<float>(picture->width);
    const float h = static_cast<float>(picture->height);
    const int across = plane == PicturePlane::YZ ? 1 : 0;
    const int up = plane == PicturePlane::XY ? 1 : 2;
    const std::vector<std::vector<Vec3f>> outlines = TraceDarkOutlines(*picture);
    // The curves go into the list together, so a stop leaves the list as it was.
    std::vector<std::unique_ptr<CCurve>> curves;
    for (const std::vector<Vec3f>& outline : outlines) {
        if (!progress.Report(static_cast<double>(&outline - outlines.data()) /
                             static_cast<double>(outlines.size()))) {
            result.cancelled = true;
            return result;
        }
        if (outline.empty())
            continue;
        std::vector<Vec3f> points;
        for (const Vec3f& p : outline) {
            Vec3f q{0.0f, 0.0f, 0.0f};
            q[across] = (p.x - w / 2) / h * 50.0f;
            q[up] = (p.y - h / 2) / h * 50.0f;
            points.push_back(q);
        }
        auto curve = std::make_unique<CCurve>();
        curve->SetPoints(std::move(points));
        curve->m_closed = 1;
        curve->m_steps = 0;
        curve->m_cvsHidden = 1;
        curves.push_back(std::move(curve));
    }
    progress.Report(1.0);
    for (std::unique_ptr<CCurve>& curve : curves)
        list.AppendObject(std::move(curve));
    result.appended = static_cast<int>(curves.size());
    return result;
}

ImportResult ImportBitmap(const std::string& path, CObjectList& list, PicturePlane plane) {
    CSilentProgress progress;
    return ImportBitmap(path, list, progress, plane);
}

}  // namespace orvane
