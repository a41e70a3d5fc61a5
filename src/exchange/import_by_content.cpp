// Telling a picture from a DXF drawing by its first bytes, and the second reading it allows.
#include "exchange/import_by_content.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "exchange/dxf_groups.h"
#include "model/design_file.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"

namespace orvane {
namespace {

constexpr int kDxfCommentCode = 999;

// An entity or section name: capitals, digits and '_' ("SECTION", "LINE", "3DFACE").
bool IsDxfName(std::string_view value) {
    // The empty test is needed because all_of is true for an empty range, so a code 0 with no
    // value would otherwise pass as a name. "3DFACE" passes; "12.5" fails at the point.
    return !value.empty() && std::all_of(value.begin(), value.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

bool StartsLikeDxf(std::string_view text) {
    CDxfGroupReader groups(text);
    DxfGroup first;
    if (!groups.Next(first))
        return false;
    return first.code == kDxfCommentCode || (first.code == 0 && IsDxfName(first.value));
}

std::string ReadAsText(const ImportFormat& used, const ImportFormat& chosen) {
    // Room for both filter texts plus 200 characters of sentence; snprintf cuts a longer wording
    // short instead of running past the end.
    std::vector<char> text(used.filterText.size() + chosen.filterText.size() + 200);
    // The std::string copies give %s its terminating zero and live until the call returns.
    std::snprintf(text.data(), text.size(), LoadResourceString(kStrImportReadAsOther),
                  std::string(used.filterText).c_str(), std::string(chosen.filterText).c_str());
    return text.data();
}

}  // namespace

std::optional<ImportType> ImportTypeOfContent(std::span<const std::uint8_t> bytes) {
    // The size is tested before the bytes are indexed, so an empty or one-byte file goes on to the
    // DXF test.
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M')
        return ImportType::Bitmap;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (StartsLikeDxf(text))
        return ImportType::Dxf;
    return std::nullopt;
}

ImportResult ImportWithContentCheck(const ImportFormat& format, const std::string& path,
                                    ImportTarget target) {
    ImportResult result = format.read(path, target);
    // Even one appended object settles the choice, since a second reader would add to the same
    // target.
    if (result.appended > 0)
        return result;
    const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(path);
    if (!bytes)
        return result;
    const std::optional<ImportType> content = ImportTypeOfContent(*bytes);
    // When the content is unknown or already the chosen type, the first reader's result stands,
    // with its error.
    if (!content || *content == format.type)
        return result;
    const ImportFormat& other = ImportFormatOf(*content);
    ImportResult second = other.read(path, target);
    // The second result replaces the first entirely, even if it appended nothing either.
    second.readAs = ReadAsText(other, format);
    return second;
}

}  // namespace orvane
