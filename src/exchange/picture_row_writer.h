// CPictureRowWriter: a picture file written one row at a time (a bitmap bottom row first, a PNG
// top row first), so Render to file needs no more than a row in memory for the file.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "shell/file_sink.h"
#include "solids/rgb.h"

namespace orvane {

class CPictureRowWriter {
public:
    virtual ~CPictureRowWriter() = default;
    // Whether rows come from the top of the picture (else from the bottom).
    virtual bool TopRowFirst() const = 0;
    // The next row: the picture's width in pixels.
    virtual void WriteRow(std::span<const Rgb> pixels) = 0;
    virtual std::uint32_t RowsWritten() const = 0;
    // Ends the file: true when it is a valid picture of the rows written (all of them, or for a
    // bitmap the rows so far with its header patched); false when the sink failed, no row came,
    // or the format cannot be ended early.
    virtual bool Finish() = 0;
};

// Whether name ends in ".png", in any case: such files are written as PNG, others as bitmaps.
bool IsPngName(const std::string& name);

// The writer for sink's file of width x height pixels: PNG or a bitmap.
std::unique_ptr<CPictureRowWriter> MakePictureRowWriter(bool png, CFileSink& sink,
                                                        std::uint32_t width, std::uint32_t height);

}  // namespace orvane
