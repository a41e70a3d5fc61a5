// Fuzz target: any bytes through the bitmap reader and the material-file reader. A picture
// must hold exactly its rows of its size and come without a fault, a refusal must name its
// fault; a material read must write and read back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "model/bmp_reader.h"
#include "model/byte_stream.h"
#include "model/material_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    orvane::BitmapFault fault;
    if (const std::optional<orvane::Picture> picture = orvane::DecodeBitmap(bytes, &fault)) {
        if (fault.kind != orvane::BitmapFault::None || picture->width <= 0 ||
            picture->height <= 0 || picture->rowBytes != ((picture->width * 3 + 3) / 4) * 4 ||
            picture->pixels.size() != static_cast<std::size_t>(picture->rowBytes) *
                                          static_cast<std::size_t>(picture->height))
            std::abort();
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
