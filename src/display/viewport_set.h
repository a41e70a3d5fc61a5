// CViewportSet: the four viewports, layout, active viewport, display mode, grid settings and
// the view commands (pan, zoom, flip and roll, reset, zoom all).
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "display/viewport.h"
#include "geometry/vec3f.h"
#include "model/bmp_reader.h"
#include "solids/background_sampler.h"
#include "solids/worker_pool.h"

namespace orvane {

class CDrawDevice;
class CModelObject;

// Display modes shared by all viewports. Below 100: wireframe; -1 draws an edited object.
enum DisplayMode : int {
    kNormalMode = 0,
    kQuickMode = 10,
    kMeshMode = 20,
    kShadingMode = 300,
    kRenderingMode = 400,
    kEditedMode = -1,
};

// The picture behind every viewport (wireframe, Shading, Rendering, Render to file): shown
// while it holds a picture, fitted to each viewport in its fit mode.
struct ViewBackground {
    std::optional<Picture> picture;
    FitMode fit = FitMode::ActualSize;
};

struct ClientRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class CViewportSet {
public:
    explicit CViewportSet(CDrawDevice& device);

    // Layout 1 single, 2 front and right, 3 front and top, 4 four views. layout <= 0 or the
    // current one keeps it; a negative index keeps the active viewport.
    void SetLayout(int layout, int index);
    // Makes the shown viewport under the pixel active; true when it lies in the active one.
    // Prepares the device for the active viewport either way.
    bool ActivateAt(int x, int y);
    // The shown viewport whose rectangle holds the pixel, in viewport order; -1 for none.
    int ViewportAt(int x, int y) const;
    // Clip rectangle, projection and matrix stack top of the active viewport.
    void PrepareViewport();
    // As PrepareViewport for any viewport (the active one is left as it is).
    void PrepareViewport(CViewport& viewport);
    // Stores the client rectangle and lays everything out from scratch, which redraws it all.
    void Paint(const ClientRect& client);

    // Full redraw of every shown viewport whose redraw flag is set.
    void RedrawAll();
    void RedrawViewport(CViewport& viewport);
    // Draws one object in every shown viewport in the current display mode, in the colour of
    // colourKind (StateColorKind), or of its state when colourKind is negative; objects whose
    // state is not drawn are left alone.
    void RedrawObject(CModelObject& object, int colourKind = -1);
    void SetRedrawFlags(int value);

    // View commands.
    void Pan(int dx, int dy);
    void Zoom(int direction);
    void Rotate(int direction, int axis);
    void ResetView();
    void ZoomAll();
    // The zoom box's result: pixel (x0, y0) to the centre, then zoom by factor k.
    void ZoomBoxTo(int x0, int y0, float k);

    // Mouse navigation of viewport index; each is one redraw of the views it changes and none
    // is a command. Zooms by steps of Zoom In (negative: Zoom Out) with the model point under
    // pixel (x, y) kept there: the 3D view alone, or the three orthographic views together.
    void ZoomAbout(int index, int x, int y, int steps);
    // Moves the picture by (dx, dy) pixels, the linked orthographic views along (as Pan).
    void PanByPixels(int index, int dx, int dy);
    // Turns the 3D view about its centre as a drag of (dx, dy) pixels across it: the near side
    // follows the pointer, half a turn per viewport height.
    void TurnByPixels(int dx, int dy);
    // A display-mode command: does nothing when mode is already in force, else redraws.
    void SetDisplayMode(int mode);
    // Snap: toggles the snap factor between 1.0 and 0.1 and shows the prompt.
    void ToggleSnap();
    // Grid settings: spacing 0.01 .. 100 (refused otherwise: false), grid on or off; redraws.
    bool SetGrid(bool on, float spacing);

    // Frames of a viewport: red when active, blue otherwise.
    void DrawFrame(const CViewport& viewport, bool active);
    // The message box of long operations, centred in the active viewport.
    void DrawProgressBox(const std::string& text);
    // Hands the picture to the screen (the window's repaint); nothing without a presenter.
    void Present();

    CViewport& Active() { return m_viewports[static_cast<size_t>(m_activeIndex)]; }
    const CViewport& Active() const { return m_viewports[static_cast<size_t>(m_activeIndex)]; }
    CViewport& At(int index) { return m_viewports[static_cast<size_t>(index)]; }
    int ActiveIndex() const { return m_activeIndex; }
    int Layout() const { return m_layout; }
    bool IsShown(int index) const;
    // Calls fn(viewport) for every shown viewport in viewport order.
    void ForEachShown(const std::function<void(CViewport&)>& fn);
    int DisplayModeCode() const { return m_displayMode; }
    CDrawDevice& Device() { return m_device; }
    const ClientRect& Client() const { return m_client; }
    // The threads Shading and Rendering passes share, kept from frame to frame.
    CWorkerPool& PassPool() { return *m_passPool; }
    // The background picture as a pass or repaint reads it (no picture while it is off).
    BackgroundPicture Background() const {
        return {m_background.picture ? &*m_background.picture : nullptr, m_background.fit};
    }

    // The four viewport records, index = view kind.
    std::array<CViewport, 4> m_viewports;
    int m_layout = 1;
    int m_activeIndex = 0;
    int m_displayMode = kNormalMode;
    ClientRect m_client;
    int m_margin = 2;
    float m_viewSize = kViewSize;
    float m_panStep = 2.0f;
    float m_zoomFactor = 1.1f;
    float m_rotationStep = 0.08726646f;
    float m_gridSpacing = 10.0f;
    int m_gridOn = 1;
    int m_redrawFlag = 1;
    // Snapping step of a viewport = its grid step x the snap factor (1.0 coarse, 0.1 fine).
    double m_snapFactor = 1.0;
    ViewBackground m_background;

    // Hooks of the interaction layer: the current mode's overlay at the end of a repaint, the
    // object the current mode edits (drawn and included in Zoom All), the screen presenter.
    std::function<void()> m_drawModeOverlay;
    std::function<CModelObject*()> m_editedObject;
    std::function<void()> m_present;

private:
    std::unique_ptr<CWorkerPool> m_passPool = std::make_unique<CWorkerPool>();

    void LayOut();
    // Runs change with every redraw flag cleared, then redraws the viewports it names.
    void RedrawOnly(std::initializer_list<int> changed);
    void PanLinked(int index, int dx, int dy);
    // Adds (dx, dy) view units to the translation of viewport index and, for an orthographic
    // view, the shared component to the linked views.
    void ShiftLinked(int index, float dx, float dy);
    // The zoom change of a view command in viewport index: the 3D view alone or all three
    // orthographic views; then the redraw of just those.
    void ZoomViewsOf(int index, float factor);
    void RedrawViewsOf(int index);
    void DrawGridAndAxes(CViewport& viewport);
    // The background picture copied with stretching into its place in the prepared viewport.
    void DrawBackgroundPicture();
    void DrawObjects();

    CDrawDevice& m_device;
};

// Enlarges (min, max) by the object's extent under M.
void ObjectExtents(const CModelObject& object, Vec3f& min, Vec3f& max, const Matrix4f& m);

// The viewport set of the running view window; it must exist.
CViewportSet& Views();
bool HasViews();
void SetCurrentViews(CViewportSet* views);

}  // namespace orvane
