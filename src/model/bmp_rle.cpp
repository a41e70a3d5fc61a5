// RLE8 and RLE4: pairs of (count, value) runs, and escapes after a zero count: 0 end of line,
// 1 end of bitmap, 2 a move by (dx, dy), 3 or more an absolute run padded to a 16-bit word.
#include "model/bmp_rle.h"

namespace orvane {
namespace {

// Expands run-length data into one palette index per pixel. DecodeRunLength reads the commands and
// keeps the position in the data, while the canvas keeps the pixel position and drops whatever
// falls outside the picture. Only a line end or a move changes the row, so a run that is too long
// is cut at the right edge and does not wrap.
class CRunCanvas {
public:
    CRunCanvas(int width, int height, std::vector<std::uint8_t>& indices)
        : m_width(width), m_height(height), m_indices(indices) {}

    void Put(std::uint8_t index) {
        if (m_x < m_width && m_y < m_height)
            m_indices[static_cast<std::size_t>(m_y) * m_width + m_x] = index;
        ++m_x;
    }
    void NextLine() {
        m_x = 0;
        ++m_y;
    }
    void Move(int dx, int dy) {
        m_x += dx;
        m_y += dy;
    }
    bool Full() const { return m_y >= m_height; }

private:
    // Wider than the picture's int sizes, so that positions beyond the edges can go on growing
    // with long data.
    long long m_x = 0;
    long long m_y = 0;
    int m_width;
    int m_height;
    std::vector<std::uint8_t>& m_indices;
};

}  // namespace

bool DecodeRunLength(std::span<const std::uint8_t> data, int bits, int width, int height,
                     std::vector<std::uint8_t>& indices) {
    CRunCanvas canvas(width, height, indices);
    const auto pixel = [bits](std::uint8_t value, int k) {
        if (bits == 8)
            return value;
        // RLE4 packs two pixels in a byte, high half first: the value 0x3A in a run of 3 gives 3,
        // 10, 3.
        return static_cast<std::uint8_t>(k % 2 == 0 ? value >> 4 : value & 0x0F);
    };
    std::size_t p = 0;
    while (!canvas.Full()) {
        // Since p never passes the end, the subtraction cannot wrap, as p + 2 compared with the
        // size might.
        if (data.size() - p < 2)
            return false;
        const std::uint8_t count = data[p], value = data[p + 1];
        p += 2;
        if (count > 0) {
            for (int k = 0; k < count; ++k)
                canvas.Put(pixel(value, k));
            continue;
        }
        if (value == 0) {
            canvas.NextLine();
        } else if (value == 1) {
            return true;
        } else if (value == 2) {
            if (data.size() - p < 2)
                return false;
            canvas.Move(data[p], data[p + 1]);
            p += 2;
        } else {
            const std::size_t bytes = bits == 8 ? value : (value + 1u) / 2;
            // An absolute RLE4 run of 5 pixels takes (5 + 1) / 2 = 3 bytes and is padded to 4.
            // Skipping only 3 would misread every later pair.
            const std::size_t padded = (bytes + 1) & ~std::size_t{1};
            if (data.size() - p < padded)
                return false;
            for (int k = 0; k < value; ++k)
                canvas.Put(pixel(data[p + (bits == 8 ? k : k / 2)], k));
            p += padded;
        }
    }
    return true;
}

}  // namespace orvane
