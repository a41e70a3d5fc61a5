// CWinView: the view window's buffer, device and viewport set as the program's views.
#include "display/win_view.h"

namespace orvane {

CWinView::CWinView() {
    SetCurrentViews(&m_views);
}

CWinView::~CWinView() {
    if (HasViews() && &orvane::Views() == &m_views)
        SetCurrentViews(nullptr);
}

void CWinView::Resize(int width, int height) {
    m_buffer.Resize(width, height);
    m_views.Paint({0, 0, m_buffer.Width(), m_buffer.Height()});
}

}  // namespace orvane
