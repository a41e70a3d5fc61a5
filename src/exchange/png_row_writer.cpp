// libpng behind a row writer. libpng reports errors by longjmp, so every call into it is made
// from a function whose frame holds nothing that needs destroying.
#include "exchange/png_row_writer.h"

#include <png.h>

#include <csetjmp>

namespace orvane {

// Writes a PNG through libpng, one row per call, into a caller's sink that must outlive the
// writer. The constructor sets up libpng's structures and writes the header, WriteRow adds rows up
// to the announced height, and Finish closes the stream. The failed flag is shared by all three:
// once a libpng call has failed, later calls do nothing and Finish returns false.
struct CPngRowWriter::Png {
    png_structp png = nullptr;
    png_infop info = nullptr;
    bool failed = false;
};

namespace {

void WriteToSink(png_structp png, png_bytep data, png_size_t size) {
    static_cast<CFileSink*>(png_get_io_ptr(png))->Write({data, size});
}

// Passed instead of null, for which libpng would fall back on its own flush and treat the sink as
// a C FILE.
void FlushNothing(png_structp /*png*/) {}

bool StartPng(png_structp png, png_infop info, std::uint32_t width, std::uint32_t height) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    return true;
}

bool PngRow(png_structp png, const Rgb* pixels) {
    static_assert(sizeof(Rgb) == 3, "rows are handed to libpng as they are");
    // Each wrapper sets the jump target anew, since jumping into a frame that has already returned
    // is undefined.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_write_row(png, reinterpret_cast<png_const_bytep>(pixels));
    return true;
}

bool EndPng(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_write_end(png, info);
    return true;
}

}  // namespace

CPngRowWriter::CPngRowWriter(CFileSink& sink, std::uint32_t width, std::uint32_t height)
    : m_png(std::make_unique<Png>()), m_height(height) {
    Png& p = *m_png;
    p.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    p.info = p.png ? png_create_info_struct(p.png) : nullptr;
    // Also covers a failed png_create_write_struct, as info is then null too.
    if (p.info == nullptr) {
        p.failed = true;
        return;
    }
    png_set_write_fn(p.png, &sink, WriteToSink, FlushNothing);
    p.failed = !StartPng(p.png, p.info, width, height);
}

CPngRowWriter::~CPngRowWriter() {
    if (m_png->png != nullptr)
        png_destroy_write_struct(&m_png->png, m_png->info ? &m_png->info : nullptr);
}

void CPngRowWriter::WriteRow(std::span<const Rgb> pixels) {
    if (m_png->failed || m_rows == m_height)
        return;
    m_png->failed = !PngRow(m_png->png, pixels.data());
    // A failed row is counted as well; the failed flag is what makes Finish refuse the file.
    ++m_rows;
}

bool CPngRowWriter::Finish() {
    if (m_png->failed || m_rows != m_height)
        return false;
    m_png->failed = !EndPng(m_png->png, m_png->info);
    return !m_png->failed;
}

}  // namespace orvane
