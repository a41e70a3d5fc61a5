// The bitmap reader: the 14-byte file header, the information header (Windows or OS/2), the
// palette and the rows, plain or run-length encoded. Every header value is checked against
// the file before anything is allocated.
#include "model/bmp_reader.h"

#include <array>
#include <cstdlib>

#include "model/bmp_rle.h"
#include "model/design_file.h"

namespace orvane {
namespace {

// Turns the bytes of a bitmap file into a bottom-up picture of blue, green, red bytes.
// DecodeBitmap drives the work: ReadHeader validates the fields, the picture size and pixel offset
// are checked, ReadPalette fills a fixed table, and DecodeRows or DecodeRuns writes the pixels
// through PutPixel. The later steps index without checks of their own and rely on the limits set
// earlier, so the order matters. A failure at any stage leaves its reason in the fault and yields
// no picture.
constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kCoreHeaderBytes = 12;  // OS/2 1.x
constexpr std::size_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;

// Once ReadHeader returns it, bits is 1, 4, 8 or 24, the width is positive and pixelOffset is not
// below headerEnd. pixelOffset may still lie past the end of the file; DecodeBitmap checks that.
struct BitmapHeader {
    long width = 0;
    long height = 0;  // negative: rows stored top row first
    int bits = 0;
    std::uint32_t compression = kRgb;
    std::uint32_t colours = 0;  // colours the header counts; 0: as many as the bits allow
    std::size_t pixelOffset = 0;
    std::size_t headerEnd = 0;     // where the palette begins
    std::size_t paletteEntry = 4;  // bytes per palette entry: 3 in OS/2 files
};

// Little-endian: 2C 01 00 00 gives 300. The top byte is widened to unsigned first, because
// shifting a promoted int by 24 could reach its sign bit. The caller makes sure that four bytes
// exist at at.
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Records the reason and returns the empty result, so each check in ReadHeader can refuse in one
// statement.
std::optional<BitmapHeader> Refuse(BitmapFault& fault, BitmapFault::Kind kind, long first = 0,
                                   long second = 0) {
    fault = {kind, first, second};
    return std::nullopt;
}

// The depths let through here are what keeps a palette within 256 entries and a palette index
// within one byte of the row.
bool Supported(int bits, std::uint32_t compression) {
    if (compression == kRgb)
        return bits == 1 || bits == 4 || bits == 8 || bits == 24;
    return (compression == kRle8 && bits == 8) || (compression == kRle4 && bits == 4);
}

// The headers, checked against each other and against the size of the file.
std::optional<BitmapHeader> ReadHeader(std::span<const std::uint8_t> b, BitmapFault& fault) {
    // 18 bytes are the file header plus the size field of the information header, which is read
    // next.
    if (b.size() < kFileHeaderBytes + 4 || b[0] != 'B' || b[1] != 'M')
        return Refuse(fault, BitmapFault::NotBitmap);
    BitmapHeader h;
    const std::size_t infoBytes = U32(b, 14);
    if (infoBytes != kCoreHeaderBytes && infoBytes < kInfoHeaderBytes)
        return Refuse(fault, BitmapFault::NotBitmap);
    // From here on each field read below is inside the file: the OS/2 fields end at byte 26 = 14 +
    // 12, the Windows ones at byte 50, before 14 + 40.
    if (infoBytes > b.size() - kFileHeaderBytes)
        return Refuse(fault, BitmapFault::CutShort);
    h.headerEnd = kFileHeaderBytes + infoBytes;
    h.pixelOffset = U32(b, 10);
    long planes = 0;
    if (infoBytes == kCoreHeaderBytes) {
        h.width = U16(b, 18);
        h.height = U16(b, 20);
        planes = U16(b, 22);
        h.bits = U16(b, 24);
        h.paletteEntry = 3;
    } else {
        // The cast through int32 keeps the sign: FFFFFFF0 becomes -16, which as a height means 16
        // rows stored top first.
        h.width = static_cast<std::int32_t>(U32(b, 18));
        h.height = static_cast<std::int32_t>(U32(b, 22));
        planes = U16(b, 26);
        h.bits = U16(b, 28);
        h.compression = U32(b, 30);
        h.colours = U32(b, 46);
    }
    if (planes != 1)
        return Refuse(fault, BitmapFault::BadPlanes, planes);
    if (h.width <= 0 || h.height == 0)
        return Refuse(fault, BitmapFault::BadSize, h.width, h.height);
    // This bound also keeps the int arithmetic on rows small: 65536 * 3 + 3 is only 196611.
    if (h.width > kMaxBitmapDimension || std::labs(h.height) > kMaxBitmapDimension)
        return Refuse(fault, BitmapFault::TooLarge, h.width, std::labs(h.height));
    // Run-length rows always run bottom up.
    if (!Supported(h.bits, h.compression) || (h.compression != kRgb && h.height < 0))
        return Refuse(fault, BitmapFault::Unsupported, h.bits, static_cast<long>(h.compression));
    // Without this check the subtraction that computes room below could wrap round to a huge
    // value.
    if (h.pixelOffset < h.headerEnd)
        return Refuse(fault, BitmapFault::PixelsInHeader);
    if (h.bits != 24) {
        // A palette that the header counts must fit before the pixels; one it does not count
        // may be short (the missing entries are black) but not absent.
        const std::size_t room = (h.pixelOffset - h.headerEnd) / h.paletteEntry;
        // With pixels at 1078, headers ending at 54 and 4-byte entries, room is 256, so a count of
        // 257 is refused.
        if ((h.colours != 0 && h.colours > room) || room == 0)
            return Refuse(fault, BitmapFault::PaletteOverlaps);
    }
    return h;
}

// The palette entries between the headers and the pixel data, up to 2^bits and to the colours
// the header counts; entries left out are black.
std::array<std::uint8_t, 256 * 3> ReadPalette(std::span<const std::uint8_t> bytes,
                                              const BitmapHeader& h) {
    std::array<std::uint8_t, 256 * 3> palette{};
    const std::size_t end = std::min(h.pixelOffset, bytes.size());
    // Only for palette depths: at 24 bits this count would run far past the table, so DecodeBitmap
    // skips the call then. A header count above 2^bits is ignored.
    std::size_t entries = std::size_t{1} << h.bits;
    if (h.colours != 0 && h.colours < entries)
        entries = h.colours;
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t at = h.headerEnd + i * h.paletteEntry;
        if (at + h.paletteEntry > end)
            break;
        // The fourth byte of a 4-byte entry is skipped; the other three are already in the
        // picture's order.
        for (std::size_t c = 0; c < 3; ++c)
            palette[i * 3 + c] = bytes[at + c];
    }
    return palette;
}

// The palette index of pixel x in a source row of `bits` bits per pixel, most significant
// bits first.
int PaletteIndex(const std::uint8_t* row, int x, int bits) {
    // The depth divides 8, so a pixel never straddles two bytes. At 4 bits, x = 3 starts at bit
    // 12: byte 1, shift 0, the low half.
    const int bit = x * bits;
    const int shift = 8 - bits - bit % 8;
    return (row[bit / 8] >> shift) & ((1 << bits) - 1);
}

// row counts from the bottom of the picture, whose pixels must already be allocated. Padding bytes
// at the row's end are not touched.
void PutPixel(Picture& picture, std::size_t row, int x, const std::uint8_t* bgr) {
    std::uint8_t* target = picture.pixels.data() + row * picture.rowBytes + x * 3;
    target[0] = bgr[0];
    target[1] = bgr[1];
    target[2] = bgr[2];
}

bool DecodeRows(std::span<const std::uint8_t> bytes, const BitmapHeader& h,
                const std::array<std::uint8_t, 256 * 3>& palette, Picture& picture) {
    const std::size_t rows = static_cast<std::size_t>(picture.height);
    // Stored rows are padded to 4 bytes: 10 pixels at 1 bit take 4 bytes, 5 pixels at 24 bits take
    // 16.
    const std::size_t sourceRow =
        ((static_cast<std::size_t>(picture.width) * h.bits + 31) / 32) * 4;
    // Dividing the bytes left by the row size avoids a product that could overflow; sourceRow is
    // at least 4, so the divisor is never zero.
    if (h.pixelOffset > bytes.size() || (bytes.size() - h.pixelOffset) / sourceRow < rows)
        return false;
    for (std::size_t r = 0; r < rows; ++r) {
        const std::uint8_t* source = bytes.data() + h.pixelOffset + r * sourceRow;
        // In a top-down file of 10 rows, source row 0 lands in row 9.
        const std::size_t target = h.height < 0 ? rows - 1 - r : r;
        for (int x = 0; x < picture.width; ++x)
            PutPixel(picture, target, x,
                     h.bits == 24 ? source + x * 3
                                  : palette.data() + PaletteIndex(source, x, h.bits) * 3);
    }
    return true;
}

bool DecodeRuns(std::span<const std::uint8_t> bytes, const BitmapHeader& h,
                const std::array<std::uint8_t, 256 * 3>& palette, Picture& picture) {
    // The zero preset is what gives skipped pixels palette entry 0.
    std::vector<std::uint8_t> indices(
        static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height), 0);
    // subspan needs an offset within the bytes, which DecodeBitmap has checked before calling.
    if (!DecodeRunLength(bytes.subspan(h.pixelOffset), h.bits, picture.width, picture.height,
                         indices))
        return false;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            PutPixel(picture, static_cast<std::size_t>(y), x,
                     palette.data() + indices[static_cast<std::size_t>(y) * picture.width + x] * 3);
    }
    return true;
}

}  // namespace

std::optional<Picture> DecodeBitmap(std::span<const std::uint8_t> bytes, BitmapFault* fault) {
    BitmapFault ignored;
    // Binding why to a local when no fault is wanted lets the code below write the reason without
    // testing for null.
    BitmapFault& why = fault != nullptr ? *fault : ignored;
    why = {};
    const std::optional<BitmapHeader> header = ReadHeader(bytes, why);
    if (!header)
        return std::nullopt;
    Picture picture;
    picture.width = static_cast<int>(header->width);
    picture.height = static_cast<int>(std::labs(header->height));
    picture.rowBytes = ((picture.width * 3 + 3) / 4) * 4;
    const std::size_t rows = static_cast<std::size_t>(picture.height);
    // Both sides can pass the dimension limit and still make too much: 10000 x 10000 needs
    // 300000000 bytes, over the 268435456 allowed.
    if (rows * static_cast<std::size_t>(picture.rowBytes) > kMaxPictureBytes) {
        why = {BitmapFault::TooLarge, picture.width, picture.height};
        return std::nullopt;
    }
    if (header->pixelOffset > bytes.size()) {
        why = {BitmapFault::CutShort};
        return std::nullopt;
    }
    std::array<std::uint8_t, 256 * 3> palette{};
    if (header->bits != 24)
        palette = ReadPalette(bytes, *header);
    const bool runs = header->compression != kRgb;
    if (!runs) {
        const std::size_t sourceRow =
            ((static_cast<std::size_t>(picture.width) * header->bits + 31) / 32) * 4;
        // Tested before the pixels are allocated, so a short file that claims a large picture
        // costs no memory. Run-length data has no fixed size to test and is judged while decoding.
        if ((bytes.size() - header->pixelOffset) / sourceRow < rows) {
            why = {BitmapFault::CutShort};
            return std::nullopt;
        }
    }
    picture.pixels.assign(rows * static_cast<std::size_t>(picture.rowBytes), 0);
    const bool decoded = runs ? DecodeRuns(bytes, *header, palette, picture)
                              : DecodeRows(bytes, *header, palette, picture);
    if (!decoded) {
        why = {runs ? BitmapFault::BadRunLength : BitmapFault::CutShort};
        return std::nullopt;
    }
    return picture;
}

std::optional<Picture> ReadBitmapFile(const std::string& path, BitmapFault* fault,
                                      std::string* reason) {
    // Set in advance to cover both early returns; DecodeBitmap then resets it and stores its own
    // result.
    if (fault != nullptr)
        *fault = {BitmapFault::CannotOpen};
    if (path.empty())
        return std::nullopt;
    const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(path, reason);
    if (!bytes)
        return std::nullopt;
    std::optional<Picture> picture = DecodeBitmap(*bytes, fault);
    if (picture)
        picture->path = path;
    return picture;
}

}  // namespace orvane
