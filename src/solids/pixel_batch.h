// Rendering of many plain pixels at once: where the visible crossing is opaque and its material
// has no picture, eight pixels are lit side by side in the lanes of one
// register, each lane doing exactly the operations ShadePixel does (the same roundings, in the
// same order), so the bytes are the same.
#pragma once

#include <cstddef>
#include <vector>

#include "solids/lighting.h"
#include "solids/rgb.h"
#include "solids/scan_types.h"

namespace orvane {

inline constexpr int kBatchPixels = 8;

// Whether the processor can light pixels in batches (else every pixel goes through ShadePixel).
bool BatchShadingAvailable();

// Whether the pixel whose visible crossing is hit may be lit in a batch: its material is opaque
// and has no picture (or there is none).
bool ShadesInBatch(const ScanHit& hit);

// The Rendering colours ShadePixel gives under lights (none: the default lights) of count (1..8)
// pixels of line y: column xs[k], visible crossing hits[k] (each passing ShadesInBatch), into
// out[k].
void ShadeBatch(const ScanHit* hits, const int* xs, int count, int y,
                const std::vector<PreparedLight>& lights, Rgb* out);

}  // namespace orvane
