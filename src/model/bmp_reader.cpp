// The bitmap reader: the 14-byte file header, the information header, the palette and rows.
#include "model/bmp_reader.h"

#include <array>
#include <cstdlib>

#include "model/byte_stream.h"
#include "model/design_file.h"

namespace orvane {
namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kInfoHeaderBytes = 40;
constexpr int kMaxDimension = 1 << 16;

struct BitmapHeader {
    std::int32_t width = 0;
    std::int32_t height = 0;  // negative: rows stored top row first
    std::int16_t bits = 0;
    std::int32_t compression = 0;
    std::int32_t pixelOffset = 0;
    std::int32_t infoBytes = 0;
};

std::optional<BitmapHeader> ReadHeader(std::span<const std::uint8_t> bytes) {
    CByteReader reader(bytes);
    std::uint8_t b = 0, m = 0;
    std::int32_t skip32 = 0;
    std::int16_t planes = 0;
    BitmapHeader header;
    if (!reader.ReadByte(b) || !reader.ReadByte(m) || b != 'B' || m != 'M')
        return std::nullopt;
    if (!reader.ReadInt32(skip32) || !reader.ReadInt32(skip32) ||
        !reader.ReadInt32(header.pixelOffset) || !reader.ReadInt32(header.infoBytes) ||
        !reader.ReadInt32(header.width) || !reader.ReadInt32(header.height) ||
        !reader.ReadInt16(planes) || !reader.ReadInt16(header.bits) ||
        !reader.ReadInt32(header.compression)) {
        return std::nullopt;
    }
    if (header.infoBytes < static_cast<std::int32_t>(kInfoHeaderBytes) ||
        static_cast<std::size_t>(header.infoBytes) > bytes.size() - kFileHeaderBytes ||
        header.pixelOffset < 0 || header.compression != 0)
        return std::nullopt;
    if (header.width <= 0 || header.width > kMaxDimension || header.height == 0 ||
        header.height < -kMaxDimension || header.height > kMaxDimension)
        return std::nullopt;
    return header;
}

// The palette entries that lie between the headers and the pixel data, up to 2^bits; entries
// the file leaves out are black.
std::array<std::uint8_t, 256 * 3> ReadPalette(std::span<const std::uint8_t> bytes,
                                              const BitmapHeader& header) {
    std::array<std::uint8_t, 256 * 3> palette{};
    const std::size_t start = kFileHeaderBytes + static_cast<std::size_t>(header.infoBytes);
    const std::size_t end = std::min<std::size_t>(header.pixelOffset, bytes.size());
    const std::size_t entries = std::size_t{1} << header.bits;
    for (std::size_t i = 0; i < entries && start + i * 4 + 4 <= end; ++i) {
        for (std::size_t c = 0; c < 3; ++c)
            palette[i * 3 + c] = bytes[start + i * 4 + c];
    }
    return palette;
}

// The palette index of pixel x in a source row of `bits` bits per pixel, most significant
// bits first.
int PaletteIndex(const std::uint8_t* row, int x, int bits) {
    const int bit = x * bits;
    const int shift = 8 - bits - bit % 8;
    return (row[bit / 8] >> shift) & ((1 << bits) - 1);
}

}  // namespace

std::optional<Picture> DecodeBitmap(std::span<const std::uint8_t> bytes) {
    const std::optional<BitmapHeader> header = ReadHeader(bytes);
    if (!header)
        return std::nullopt;
    const int bits = header->bits;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24)
        return std::nullopt;
    Picture picture;
    picture.width = header->width;
    picture.height = std::abs(header->height);
    picture.rowBytes = ((picture.width * 3 + 3) / 4) * 4;
    const std::size_t sourceRow = ((static_cast<std::size_t>(picture.width) * bits + 31) / 32) * 4;
    const std::size_t rows = static_cast<std::size_t>(picture.height);
    const std::size_t offset = static_cast<std::size_t>(header->pixelOffset);
    if (offset > bytes.size() || (bytes.size() - offset) / sourceRow < rows ||
        rows * static_cast<std::size_t>(picture.rowBytes) > kMaxPictureBytes)
        return std::nullopt;
    std::array<std::uint8_t, 256 * 3> palette{};
    if (bits != 24)
        palette = ReadPalette(bytes, *header);
    picture.pixels.assign(rows * static_cast<std::size_t>(picture.rowBytes), 0);
    for (std::size_t r = 0; r < rows; ++r) {
        const std::uint8_t* source = bytes.data() + offset + r * sourceRow;
        const std::size_t target = header->height < 0 ? rows - 1 - r : r;
        std::uint8_t* row = picture.pixels.data() + target * picture.rowBytes;
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* bgr =
                bits == 24 ? source + x * 3 : palette.data() + PaletteIndex(source, x, bits) * 3;
            row[x * 3] = bgr[0];
            row[x * 3 + 1] = bgr[1];
            row[x * 3 + 2] = bgr[2];
        }
    }
    return picture;
}

std::optional<Picture> ReadBitmapFile(const std::string& path) {
    if (path.empty())
        return std::nullopt;
    const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(path);
    if (!bytes)
        return std::nullopt;
    std::optional<Picture> picture = DecodeBitmap(*bytes);
    if (picture)
        picture->path = path;
    return picture;
}

}  // namespace orvane
