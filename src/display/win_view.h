// CWinView: the view window's core: its pixel buffer, its drawing device and the viewport set.
// Constructing one makes it the program's views (Views()); destroying it withdraws them.
#pragma once

#include "display/pixel_buffer.h"
#include "display/screen_device.h"
#include "display/viewport_set.h"

namespace orvane {

class CWinView {
public:
    CWinView();
    ~CWinView();
    CWinView(const CWinView&) = delete;
    CWinView& operator=(const CWinView&) = delete;

    // A new client size: the buffer is resized and everything laid out and redrawn.
    void Resize(int width, int height);

    CPixelBuffer& Buffer() { return m_buffer; }
    CScreenDevice& Device() { return m_device; }
    CViewportSet& Views() { return m_views; }

private:
    CPixelBuffer m_buffer;
    CScreenDevice m_device{m_buffer};
    CViewportSet m_views{m_device};
};

}  // namespace orvane
