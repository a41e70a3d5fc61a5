// RenderToFile: a view of the model rendered at any size, optionally supersampled, as a colour
// picture (Rendering) or a black-on-white outline drawing from depth creases, streamed to a
// 24-bit bitmap file row by row: a colour picture holds only the bands of rows in flight.
#pragma once

#include <cstdint>
#include <string>

#include "solids/scan_context.h"

namespace orvane {

class CProgress;

enum class PictureKind : int { ColorImage = 0, OutlineDrawing = 1 };

// Render settings as the dialog keeps them for the run of the program.
struct RenderFileSettings {
    std::string fileName = "orvn.bmp";
    int width = 640;    // 1 .. kMaxRenderSide
    int height = 480;   // 1 .. kMaxRenderSide
    int antialias = 1;  // 1, 2 or 3 samples a side
    PictureKind kind = PictureKind::ColorImage;
    int sensitivity = 10;  // outline drawing: 1 .. 100, creases of bend 1 / sensitivity up
    bool png = false;      // PNG whatever the name (else PNG only for a name ending in .png)
};

inline constexpr int kMaxRenderSide = 1000000;
inline constexpr int kMaxFileNameLength = 250;

// Why settings cannot be rendered, or empty when they can: a side or factor out of range, or a
// picture whose file would pass the bitmap header's 32-bit size field.
std::string RenderSettingsProblem(const RenderFileSettings& settings);

// The view the picture shows: the viewport's view matrix, view size and zoom; the picture's
// height spans the viewport's height, its width follows at the same scale.
struct RenderView {
    Matrix4f view;
    float viewSize = 25.0f;
    float zoom = 1.0f;
};

// The projection of view onto a grid width x height samples, rows counted from the bottom (a
// bitmap's order) when rowsUp, else from the top; depth scaled like X and Y when scaledDepth.
Matrix4f RenderProjection(const RenderView& view, int width, int height, bool scaledDepth,
                          bool rowsUp);

enum class RenderFileStatus {
    Written,     // the whole picture
    Stopped,     // cancelled part-way: the file holds the rows written, its header says so
    Refused,     // no file name, or settings out of range; error says why
    Unwritable,  // the file could not be created or written; error has the system's reason
    Cancelled,   // stopped before the first row: nothing written, an earlier file stays
};

struct RenderFileResult {
    RenderFileStatus status = RenderFileStatus::Refused;
    std::uint32_t rows = 0;  // rows in the file
    std::string error;       // why, when Refused or Unwritable
};

// A name ending in ".png" is written as PNG (top row first; a PNG stopped part-way is not
// kept), any other as a 24-bit bitmap.
// Renders scene (its objects, gems, materials, lights and threads; view, projection, rectangle
// and pass are set here) through view into settings.fileName. progress gets the fraction of the
// picture done (never past 1) and stops it. The file is written through a temporary one, so an
// earlier file of the name stays until the new one (or the part done) is whole.
RenderFileResult RenderToFile(const ScanContext& scene, const RenderView& view,
                              const RenderFileSettings& settings, CProgress& progress);

}  // namespace orvane
