// CPngRowWriter: a PNG file of 8-bit RGB rows, top row first, compressed by libpng as the rows
// come and written through a file sink.
#pragma once

#include <memory>

#include "exchange/picture_row_writer.h"

namespace orvane {

class CPngRowWriter final : public CPictureRowWriter {
public:
    CPngRowWriter(CFileSink& sink, std::uint32_t width, std::uint32_t height);
    ~CPngRowWriter() override;
    CPngRowWriter(const CPngRowWriter&) = delete;
    CPngRowWriter& operator=(const CPngRowWriter&) = delete;

    bool TopRowFirst() const override { return true; }
    void WriteRow(std::span<const Rgb> pixels) override;
    std::uint32_t RowsWritten() const override { return m_rows; }
    // A PNG stopped part-way is not ended (its compressed stream would be cut): false then.
    bool Finish() override;

private:
    struct Png;
    std::unique_ptr<Png> m_png;
    std::uint32_t m_height;
    std::uint32_t m_rows = 0;
};

}  // namespace orvane
