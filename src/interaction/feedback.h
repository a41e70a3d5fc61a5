// The feedback passes of a dragging mode: objects and the edited object drawn and erased in a
// raster mode over the picture, and the rubber-band rectangle of the pick modes.
#pragma once

namespace orvane {

class CViewport;

// The kinds of DrawFeedback other than the edited object.
inline constexpr int kFeedbackPicked = -10;      // picked objects, objects with picked CVs
inline constexpr int kFeedbackState100 = -100;   // objects in state 100
inline constexpr int kFeedbackTransient = -200;  // objects in a state above 9

// The raster mode of feedback drawing (erase false) and erasing (erase true): 1 and 2, or 3
// (invert) when the views shade or render.
int FeedbackRasterMode(bool erase);

// Draws the objects of kind in Quick (any other kind: the edited object in display mode -1)
// in every shown viewport in the feedback raster mode, and remembers kind.
void DrawFeedback(int kind);
// The same drawing with the erasing raster mode and the remembered kind.
void EraseFeedback();

// A rectangle from an anchor to a corner that follows the pointer, kept inside the viewport it
// started in, drawn and erased in the feedback raster modes.
class CRubberBand {
public:
    // Starts and ends at (x, y) in viewport; nothing is drawn yet.
    void Start(CViewport& viewport, int x, int y);
    // Erases the band, moves its corner to (x, y) clamped to the viewport, draws it again.
    void MoveCorner(int x, int y);
    // Removes the band from the screen (when it is shown).
    void Erase();

    int x0() const { return m_x0; }
    int y0() const { return m_y0; }
    int x1() const { return m_x1; }
    int y1() const { return m_y1; }

private:
    void Draw(bool erase);

    CViewport* m_viewport = nullptr;
    int m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
    int m_x0 = 0, m_y0 = 0, m_x1 = 0, m_y1 = 0;
    bool m_shown = false;
};

}  // namespace orvane
