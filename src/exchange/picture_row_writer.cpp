// Choosing a picture file's writer by its name.
#include "exchange/picture_row_writer.h"

#include <algorithm>
#include <cctype>

#include "exchange/bmp_writer.h"
#include "exchange/png_row_writer.h"

namespace orvane {

// Picks the PNG or the bitmap writer for a picture, with a test of the file name's ending to base
// that choice on.
bool IsPngName(const std::string& name) {
    constexpr std::string_view kSuffix = ".png";
    if (name.size() < kSuffix.size())
        return false;
    // Only the name's side is lowered, as the suffix already is; the cast matters because tolower
    // is undefined for negative char values.
    return std::equal(
        kSuffix.begin(), kSuffix.end(), name.end() - kSuffix.size(),
        [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

std::unique_ptr<CPictureRowWriter> MakePictureRowWriter(bool png, CFileSink& sink,
                                                        std::uint32_t width, std::uint32_t height) {
    if (png)
        return std::make_unique<CPngRowWriter>(sink, width, height);
    return std::make_unique<CBmpWriter>(sink, width, height);
}

}  // namespace orvane
