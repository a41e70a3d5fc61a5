// Render to file: the colour picture through the band driver into an averaging bitmap sink, or
// the outline drawing from its depth map; both written bottom row first as they are finished.
#include "exchange/render_to_file.h"

#include <algorithm>
#include <vector>

#include "exchange/bmp_writer.h"
#include "exchange/outline_drawing.h"
#include "exchange/picture_row_writer.h"
#include "shell/file_sink.h"
#include "shell/progress.h"
#include "solids/image_sink.h"
#include "solids/line_pass.h"
#include "solids/pass_threads.h"

namespace orvane {
namespace {

// The fraction done once output row r is written: ((r + 1) A + 1) / (A Y), held to 1.
double RowFraction(int r, int factor, int samplesHigh) {
    const long long percent = ((static_cast<long long>(r) + 1) * factor + 1) * 100 / samplesHigh;
    return static_cast<double>(std::min(percent, 100LL)) / 100.0;
}

// Sums each factor sub-rows of samples and writes their average as one row.
class CAveragingSink final : public CImageSink {
public:
    CAveragingSink(CPictureRowWriter& writer, int width, int factor, int samplesHigh,
                   CProgress& progress)
        : m_writer(writer),
          m_factor(factor),
          m_samplesHigh(samplesHigh),
          m_progress(progress),
          m_sums(static_cast<std::size_t>(width) * 3, 0),
          m_row(static_cast<std::size_t>(width)) {}

    void PutLine(int y, std::span<const Rgb> pixels, std::span<const float> /*depths*/) override {
        for (std::size_t k = 0; k < pixels.size(); ++k) {
            const std::size_t px = k / static_cast<std::size_t>(m_factor);
            m_sums[px * 3] += pixels[k].r;
            m_sums[px * 3 + 1] += pixels[k].g;
            m_sums[px * 3 + 2] += pixels[k].b;
        }
        if ((y + 1) % m_factor != 0)
            return;
        const auto samples = static_cast<std::uint32_t>(m_factor * m_factor);
        for (std::size_t px = 0; px < m_row.size(); ++px) {
            m_row[px] = {static_cast<std::uint8_t>(m_sums[px * 3] / samples),
                         static_cast<std::uint8_t>(m_sums[px * 3 + 1] / samples),
                         static_cast<std::uint8_t>(m_sums[px * 3 + 2] / samples)};
        }
        std::fill(m_sums.begin(), m_sums.end(), 0u);
        m_writer.WriteRow(m_row);
        m_progress.Report(RowFraction(y / m_factor, m_factor, m_samplesHigh));
    }

private:
    CPictureRowWriter& m_writer;
    int m_factor;
    int m_samplesHigh;
    CProgress& m_progress;
    std::vector<std::uint32_t> m_sums;
    std::vector<Rgb> m_row;
};

// Threads of a colour picture at most: each holds a scene of its own, while past eight the
// driving thread's averaging and writing set the pace (the 4000 x 3000 ring with anti-alias 3
// took 0.87 s on eight threads, 0.79 s on fifteen, at half the memory).
constexpr int kMostRenderThreads = 8;

// A few output rows a band, so the bands in flight stay small however wide the picture is.
constexpr int kOutputRowsPerBand = 4;

bool RenderColour(const ScanContext& scene, int samplesWide, int samplesHigh, int factor,
                  CPictureRowWriter& writer, CProgress& progress) {
    CAveragingSink sink(writer, samplesWide / factor, factor, samplesHigh, progress);
    ScanContext pass = scene;
    pass.threads = std::min(PassThreadCount(scene.threads, samplesHigh), kMostRenderThreads);
    return RunLinePass(pass, sink, progress, kOutputRowsPerBand * factor);
}

bool RenderOutline(const ScanContext& scene, const RenderFileSettings& settings, int samplesWide,
                   int samplesHigh, CPictureRowWriter& writer, CProgress& progress) {
    const std::vector<float> map = OutlineDepthMap(scene, samplesWide, samplesHigh, progress);
    if (map.empty())
        return false;
    std::vector<Rgb> row(static_cast<std::size_t>(settings.width));
    const double threshold = 1.0 / settings.sensitivity;
    for (int r = 0; r < settings.height; ++r) {
        if (progress.Cancelled())
            return false;
        OutlineRow(map, samplesWide, settings.antialias, r, threshold, row);
        writer.WriteRow(row);
    }
    return true;
}

}  // namespace

std::string RenderSettingsProblem(const RenderFileSettings& settings) {
    const auto inside = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    if (!inside(settings.width, 1, kMaxRenderSide) || !inside(settings.height, 1, kMaxRenderSide))
        return "the width and height must lie between 1 and 1000000";
    if (!inside(settings.antialias, 1, 3))
        return "the anti-alias factor must be 1, 2 or 3";
    if (!inside(settings.sensitivity, 1, 100))
        return "the outline sensitivity must lie between 1 and 100";
    if (!BmpFileBytes(static_cast<std::uint32_t>(settings.width),
                      static_cast<std::uint32_t>(settings.height)))
        return "a bitmap file of this size would pass 4 GB";
    return {};
}

Matrix4f RenderProjection(const RenderView& view, int width, int height, bool scaledDepth,
                          bool rowsUp) {
    const float s = static_cast<float>(height) / 2.0f * view.zoom / view.viewSize;
    Matrix4f p;
    p(0, 0) = s;
    p(1, 1) = rowsUp ? s : -s;
    p(2, 2) = scaledDepth ? s : 1.0f;
    p(3, 0) = static_cast<float>(width) / 2.0f;
    // Counted up, row j is the screen's row height - 1 - j.
    p(3, 1) = rowsUp ? static_cast<float>(height - 1) - static_cast<float>(height) / 2.0f
                     : static_cast<float>(height) / 2.0f;
    return p;
}

RenderFileResult RenderToFile(const ScanContext& scene, const RenderView& view,
                              const RenderFileSettings& settings, CProgress& progress) {
    RenderFileResult result;
    if (settings.fileName.empty()) {
        result.error = "no file name";
        return result;
    }
    if (std::string problem = RenderSettingsProblem(settings); !problem.empty()) {
        result.error = std::move(problem);
        return result;
    }
    CFileSink sink(settings.fileName, SinkMode::kReplace);
    if (!sink.Good()) {
        result.status = RenderFileStatus::Unwritable;
        result.error = sink.Error();
        return result;
    }
    const int factor = settings.antialias;
    const int samplesWide = settings.width * factor;
    const int samplesHigh = settings.height * factor;
    const bool outline = settings.kind == PictureKind::OutlineDrawing;
    const std::unique_ptr<CPictureRowWriter> file = MakePictureRowWriter(
        settings.png || IsPngName(settings.fileName), sink,
        static_cast<std::uint32_t>(settings.width), static_cast<std::uint32_t>(settings.height));
    CPictureRowWriter& writer = *file;
    ScanContext pass = scene;
    pass.view = view.view;
    pass.rowsUp = !writer.TopRowFirst();
    pass.projection = RenderProjection(view, samplesWide, samplesHigh, outline, pass.rowsUp);
    pass.rect = {0, samplesWide - 1, 0, samplesHigh - 1};
    pass.pass = PassKind::Rendering;
    pass.background.samples = factor;
    const bool whole =
        outline ? RenderOutline(pass, settings, samplesWide, samplesHigh, writer, progress)
                : RenderColour(pass, samplesWide, samplesHigh, factor, writer, progress);
    result.rows = writer.RowsWritten();
    if (!writer.Finish() || !sink.Commit()) {
        result.status = sink.Good() ? RenderFileStatus::Cancelled : RenderFileStatus::Unwritable;
        result.error = sink.Error();
        result.rows = 0;
        return result;
    }
    result.status = whole ? RenderFileStatus::Written : RenderFileStatus::Stopped;
    return result;
}

}  // namespace orvane
