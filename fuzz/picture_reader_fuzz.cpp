// Fuzz target: any bytes through the bitmap reader and the material-file reader. A picture
// must hold exactly its rows of its size and come without a fault, a refusal must name its
// fault; a material read must write and read back to the same record. A picture read is also
// shown as a background in every fit mode, sampled both ways, in small odd rectangles.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "model/bmp_reader.h"
#include "model/byte_stream.h"
#include "model/material_file.h"
#include "solids/background_sampler.h"

namespace {

volatile std::uint8_t g_seen = 0;

// Every line of three small rectangles (one wider, one taller than usual pictures, one a
// supersampled file's) with the picture behind them.
void ShowAsBackground(const orvane::Picture& picture) {
    using orvane::CBackgroundSampler;
    const orvane::ClipRect rects[] = {{3, 63, 5, 21}, {-7, 2, 0, 40}, {0, 29, 0, 29}};
    std::vector<orvane::Rgb> line;
    for (int fit = 0; fit < 5; ++fit) {
        for (int r = 0; r < 3; ++r) {
            const orvane::ClipRect& rect = rects[r];
            line.resize(static_cast<std::size_t>(rect.x1 - rect.x0 + 1));
            for (const auto sampling :
                 {CBackgroundSampler::Sampling::Nearest, CBackgroundSampler::Sampling::Bilinear}) {
                const CBackgroundSampler sampler(
                    {&picture, static_cast<orvane::FitMode>(fit), r == 2 ? 3 : 1}, rect, r == 1,
                    sampling, {200, 200, 200});
                for (int y = rect.y0; y <= rect.y1; ++y) {
                    sampler.BackgroundLine(rect.x0, y, line);
                    g_seen = g_seen + line.front().r + line.back().b;
                }
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    orvane::BitmapFault fault;
    if (const std::optional<orvane::Picture> picture = orvane::DecodeBitmap(bytes, &fault)) {
        if (fault.kind != orvane::BitmapFault::None || picture->width <= 0 ||
            picture->height <= 0 || picture->rowBytes != ((picture->width * 3 + 3) / 4) * 4 ||
            picture->pixels.size() != static_cast<std::size_t>(picture->rowBytes) *
                                          static_cast<std::size_t>(picture->height))
            std::abort();
        ShowAsBackground(*picture);
    } else if (fault.kind == orvane::BitmapFault::None ||
               fault.kind == orvane::BitmapFault::CannotOpen) {
        std::abort();
    }
    orvane::CByteReader reader(bytes);
    if (const std::optional<orvane::MaterialFileRecord> record = orvane::ReadMaterialFile(reader)) {
        orvane::CByteWriter writer;
        orvane::WriteMaterialFile(writer, *record);
        orvane::CByteReader again(writer.Bytes());
        if (orvane::ReadMaterialFile(again) != record)
            std::abort();
    }
    return 0;
}
