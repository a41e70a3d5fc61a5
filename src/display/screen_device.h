// CScreenDevice: the drawing device of a view window, drawing into its pixel buffer with the
// core's own line rasterizer (a line does not include its end pixel) and raster modes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "display/draw_device.h"
#include "display/pixel_buffer.h"

namespace orvane {

// Draws plain text (view labels, the progress box) into the buffer with its top-left corner at
// (x, y). The toolkit side installs one; without it plain text is not drawn.
using TextPainter =
    std::function<void(CPixelBuffer& buffer, int x, int y, const std::string& text, Rgb colour)>;
void SetTextPainter(TextPainter painter);

class CScreenDevice : public CDrawDevice {
public:
    explicit CScreenDevice(CPixelBuffer& buffer) : m_buffer(buffer) {}

    // Fills the clip rectangle (edges inclusive) with the fill colour.
    void Clear() override;
    // Pen, fill and text colour.
    void SetColor(Rgb colour) override;
    // Pen becomes (136, 136, 136); 0 copy, 1 AND NOT, 2 OR, 3 invert; other values keep the op.
    void SetRasterMode(int mode) override;
    void SetPixel(float x, float y, Rgb colour) override;
    Rgb GetPixel(float x, float y) override;
    // The outline of the 5 x 5 square around the rounded point, clamped to the clip rectangle.
    void DrawMarker(float x, float y) override;
    // The same markers as DrawMarker point after point, with the raster mode chosen once.
    void DrawMarkerRun(const float* xy, int count) override;
    void MoveTo(float x, float y) override;
    // From the pen position to the rounded point, without the end pixel, in the raster mode.
    void LineTo(float x, float y) override;
    // The same lines as LineTo point after point, with the raster mode chosen once.
    void LineRun(const float* xy, int count) override;
    void DrawText(float x, float y, const std::string& text) override;

    // The buffer's size at the first use of the depth buffer.
    void DepthBufferSize(int& width, int& height) const override {
        width = m_buffer.Width();
        height = m_buffer.Height();
    }

    CPixelBuffer& Buffer() { return m_buffer; }
    int RasterOp() const { return m_rasterOp; }

private:
    CPixelBuffer& m_buffer;
    Rgb m_pen = kBlack;
    Rgb m_fill = kBlack;
    Rgb m_textColour = kBlack;
    int m_rasterOp = kRasterCopy;
    int m_penX = 0;
    int m_penY = 0;
    std::vector<int> m_roundedRun;  // LineRun's points in whole pixels, kept across calls
};

// Rounds a float pixel coordinate as the device operations do: add 0.5, truncate.
inline int RoundPixel(float v) {
    return static_cast<int>(v + 0.5f);
}

}  // namespace orvane
