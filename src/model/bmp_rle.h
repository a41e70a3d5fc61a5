// The run-length encodings of bitmap files: RLE8 (8 bits per pixel) and RLE4 (4 bits).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace orvane {

// Decodes run-length data of width x height pixels at bits (8 or 4) per pixel into indices,
// one palette index per pixel, bottom row first (indices must hold width * height entries,
// preset to the index of skipped pixels). Runs past the right edge and moves outside the
// picture are clipped. False when the data ends before its end-of-bitmap mark while rows are
// still missing, or an absolute run needs more bytes than there are.
bool DecodeRunLength(std::span<const std::uint8_t> data, int bits, int width, int height,
                     std::vector<std::uint8_t>& indices);

}  // namespace orvane
