// CViewportSet: layouts and their rectangles, the active viewport, preparing the device, frames
// and the program's current views.
#include "display/viewport_set.h"

#include "display/draw_device.h"
#include "shell/invariant.h"

namespace orvane {
namespace {

// Not owned: CWinView registers its member set here and clears the pointer in its destructor if it
// is still the current one.
CViewportSet* g_views = nullptr;

}  // namespace

CViewportSet& Views() {
    ORVANE_INVARIANT(g_views != nullptr);
    return *g_views;
}

bool HasViews() {
    return g_views != nullptr;
}

void SetCurrentViews(CViewportSet* views) {
    g_views = views;
}

CViewportSet::CViewportSet(CDrawDevice& device) : m_device(device) {
    for (int kind = 0; kind < 4; ++kind) {
        // The kind must be set before Reset, which picks the view matrix and depth axis from it.
        // Index and kind stay equal from here on.
        m_viewports[static_cast<size_t>(kind)].m_kind = kind;
        m_viewports[static_cast<size_t>(kind)].Reset();
    }
}

bool CViewportSet::IsShown(int index) const {
    switch (m_layout) {
        case 1:
            return index == m_activeIndex;
        case 2:
            return index == 0 || index == 1;
        case 3:
            return index == 0 || index == 2;
        // Layout 4, and any number not handled above, shows all four.
        default:
            return index >= 0 && index < 4;
    }
}

void CViewportSet::ForEachShown(const std::function<void(CViewport&)>& fn) {
    for (int i = 0; i < 4; ++i) {
        if (IsShown(i))
            fn(At(i));
    }
}

void CViewportSet::SetLayout(int layout, int index) {
    const bool layoutChanged = layout > 0 && layout != m_layout;
    if (layoutChanged)
        m_layout = layout;
    if (index < 0)
        index = m_activeIndex;
    // A viewport the layout does not show cannot be active, so the front view takes over: indices
    // 2 and 3 here, 1 and 3 in layout 3.
    if (m_layout == 2 && index > 1)
        index = 0;
    if (m_layout == 3 && index % 2 == 1)
        index = 0;
    const bool activeChanged = index != m_activeIndex;
    if (activeChanged) {
        // With a new layout this is needless, since LayOut clears the client area and draws the
        // frames again.
        if (!layoutChanged)
            DrawFrame(Active(), false);
        // The index must change before LayOut and RedrawAll, because in layout 1 IsShown depends
        // on it.
        m_activeIndex = index;
    }
    if (layoutChanged)
        LayOut();
    if (layoutChanged || activeChanged) {
        RedrawAll();
        // Neighbouring frames can share the same margin pixels, so the active frame is drawn last
        // to keep its colour whole.
        DrawFrame(Active(), true);
        Present();
    }
}

void CViewportSet::Paint(const ClientRect& client) {
    m_client = client;
    LayOut();
    RedrawAll();
    DrawFrame(Active(), true);
    Present();
}

void CViewportSet::LayOut() {
    const int l = m_client.left;
    const int t = m_client.top;
    const int r = m_client.right;
    const int b = m_client.bottom;
    const int m = m_margin;
    for (CViewport& viewport : m_viewports) {
        // Layout 3 halves the height, and halving the view size with it keeps Scale nearly the
        // same as at full height.
        viewport.m_viewSize = m_layout == 3 ? kHalfViewSize : kViewSize;
    }
    // For an 800 by 600 client with margin 2, layout 4 gives w = 399 - 2 = 397 and h = 299 - 2 =
    // 297.
    const int w = m_layout == 2 || m_layout == 4 ? (r - m) / 2 - m : (r - m) - m;
    const int h = m_layout == 1 || m_layout == 2 ? (b - m) - m : (b - m) / 2 - m;
    // Right and bottom serve as width and height, which holds for a client rectangle starting at
    // 0, 0 as CWinView::Resize passes. In the example the columns start at 2 and 401, the rows at
    // 2 and 301, with front and right in the lower row.
    const int xs[4] = {l + m, l + r - w - m, l + m, l + r - w - m};
    const int ys[4] = {t + b - h - m, t + b - h - m, t + m, t + m};
    for (int k = 0; k < 4; ++k) {
        CViewport& viewport = At(k);
        // In layout 1 all four share one rectangle, so changing the active viewport needs no new
        // layout.
        const int cell = m_layout == 1 ? 0 : k;
        viewport.m_left = xs[cell];
        viewport.m_top = ys[cell];
        viewport.m_width = w;
        viewport.m_height = h;
    }
    // The margins may still hold frames of the previous layout.
    m_device.SetClipRect({l, r - 1, t, b - 1});
    m_device.SetColor(kBackgroundColour);
    m_device.Clear();
    for (int k = 0; k < 4; ++k) {
        if (IsShown(k))
            DrawFrame(At(k), k == m_activeIndex);
    }
    PrepareViewport();
}

int CViewportSet::ViewportAt(int x, int y) const {
    for (int k = 0; k < 4; ++k) {
        if (IsShown(k) && m_viewports[static_cast<size_t>(k)].Contains(x, y))
            return k;
    }
    // Pixels in the margins belong to no viewport.
    return -1;
}

bool CViewportSet::ActivateAt(int x, int y) {
    const int k = ViewportAt(x, y);
    if (k >= 0 && k != m_activeIndex) {
        // The old frame is repainted first, so the new active frame wins where the two overlap.
        DrawFrame(Active(), false);
        m_activeIndex = k;
        DrawFrame(Active(), true);
        Present();
    }
    PrepareViewport();
    // False for a click in the margins, where the active viewport stays as it was.
    return Active().Contains(x, y);
}

void CViewportSet::PrepareViewport() {
    PrepareViewport(Active());
}

void CViewportSet::PrepareViewport(CViewport& viewport) {
    // The clip bounds are inclusive, hence the - 1: left 2 and width 397 give 2 to 398.
    m_device.SetClipRect({viewport.m_left, viewport.m_left + viewport.m_width - 1, viewport.m_top,
                          viewport.m_top + viewport.m_height - 1});
    m_device.SetProjection(viewport.ProjectionMatrix());
    m_device.LoadMatrix(viewport.m_viewMatrix);
    m_device.SetViewport(&viewport);
}

void CViewportSet::SetRedrawFlags(int value) {
    m_redrawFlag = value;
    // Hidden viewports keep their old flag, which RedrawAll reads once a layout shows them.
    ForEachShown([value](CViewport& viewport) { viewport.m_redraw = value; });
}

void CViewportSet::DrawFrame(const CViewport& viewport, bool active) {
    const ClipRect saved = m_device.Clip();
    // The frame lies outside the viewport's rectangle, so its clip rectangle must be lifted while
    // drawing.
    m_device.ResetClipRect();
    m_device.SetColor(active ? kActiveFrameColour : kInactiveFrameColour);
    const float l = static_cast<float>(viewport.m_left);
    const float t = static_cast<float>(viewport.m_top);
    const float r = static_cast<float>(viewport.m_left + viewport.m_width);
    const float b = static_cast<float>(viewport.m_top + viewport.m_height);
    // Two nested outlines make a frame two pixels thick, which just fills the default margin of 2.
    m_device.DeviceRectangle(l - 2, t - 2, r + 1, b + 1);
    m_device.DeviceRectangle(l - 1, t - 1, r, b);
    m_device.SetClipRect(saved);
}

void CViewportSet::Present() {
    // Calling an empty std::function would throw, so no presenter means no action.
    if (m_present)
        m_present();
}

}  // namespace orvane
