// The Import command's reader choice: the chosen entry's reader first, and the reader the file's
// bytes plainly belong to when that one finds nothing in it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "exchange/exchange_formats.h"

namespace orvane {

// The import type the bytes plainly are: a bitmap by its "BM" signature, a DXF text by a first
// group that starts an entity or section (code 0 and a name) or is a comment (code 999).
// nullopt when they show neither.
std::optional<ImportType> ImportTypeOfContent(std::span<const std::uint8_t> bytes);

// Reads path with format's reader. When it appends nothing and the file plainly is another
// format of the table, the file is read with that format's reader instead, and readAs in the
// result names both ("Read as Windows BMP (*.bmp), which the file is, not as DXF (*.dxf)."). The
// list is touched only by the reader that appends.
ImportResult ImportWithContentCheck(const ImportFormat& format, const std::string& path,
                                    ImportTarget target);

}  // namespace orvane
