// CScreenSink: the lines of a Shading or Rendering pass put into the view window's picture and
// the device's depth buffer, each shown on the screen as it arrives.
#pragma once

#include "solids/clip_rect.h"
#include "solids/image_sink.h"

namespace orvane {

class CViewportSet;

class CScreenSink final : public CImageSink {
public:
    // The lines of rect, the clip rectangle the device of views is prepared for.
    CScreenSink(CViewportSet& views, const ClipRect& rect) : m_views(views), m_rect(rect) {}

    void PutLine(int y, std::span<const Rgb> pixels, std::span<const float> depths) override;

private:
    CViewportSet& m_views;
    ClipRect m_rect;
};

}  // namespace orvane
