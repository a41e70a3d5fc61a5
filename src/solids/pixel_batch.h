// Rendering of many plain pixels at once: where every crossing a pixel lights (the visible one
// and those behind transparent ones) has a material without pictures, eight pixels are lit side
// by side in the lanes of one register, layer after layer from the back, each lane doing exactly
// the operations ShadePixel does (the same roundings, in the same order), so the bytes are the
// same.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "solids/lighting.h"
#include "solids/rgb.h"
#include "solids/scan_types.h"

namespace orvane {

inline constexpr int kBatchPixels = 8;
// Pixels that light more crossings than this are lit alone.
inline constexpr int kMaxBatchLayers = 8;

// One pixel waiting in a batch: its column, its colour so far and its lit crossings, nearest
// first (copied: a list lasts only until the next column is asked; the faces last the line).
struct BatchPixel {
    int x = 0;
    Rgb background;
    int layerCount = 0;
    ScanHit layers[kMaxBatchLayers];
};

// Whether the processor can light pixels in batches (else every pixel goes through ShadePixel).
bool BatchShadingAvailable();

// Fills pixel with the crossings of list that Rendering lights; false when one has a picture
// in its material or there are too many (the pixel is then lit alone).
bool PlainLayers(std::span<const ScanInterval> list, BatchPixel& pixel);

// The Rendering colours ShadePixel gives under lights (none: the default lights) of count (1..8)
// pixels of line y, each filled by PlainLayers, into out[k].
void ShadeBatch(const BatchPixel* pixels, int count, int y,
                const std::vector<PreparedLight>& lights, Rgb* out);

}  // namespace orvane
