// CScreenSink: the lines of a Shading or Rendering pass put into the view window's picture and
// the device's depth buffer, each shown on the screen as it arrives.
#pragma once

#include "solids/clip_rect.h"
#include "solids/image_sink.h"
#include "solids/rgb.h"

namespace orvane {

class CViewportSet;

class CScreenSink final : public CImageSink {
public:
    // The lines of rect, the clip rectangle the device of views is prepared for.
    CScreenSink(CViewportSet& views, const ClipRect& rect) : m_views(views), m_rect(rect) {}

    void PutLine(int y, std::span<const Rgb> pixels, std::span<const float> depths) override;
    // The lines no PutLine has reached yet (a pass stopped part way) as an empty viewport:
    // colour, and no depth. The pass itself paints every pixel of its lines, so the viewport is
    // not cleared before it.
    void ClearLinesLeft(Rgb colour);

private:
    CViewportSet& m_views;
    ClipRect m_rect;
    int m_nextLine = m_rect.y0;  // below the last line put
};

}  // namespace orvane
