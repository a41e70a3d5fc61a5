// CInteractionMode: the current mode receives every mouse event and the Undo and Redo commands.
#pragma once

namespace orvane {

class CViewport;

// Mouse slots take the toolkit's flags (1 left, 2 right, 16 middle button held) and the pixel
// in the view window; their result is not used by any caller.
class CInteractionMode {
public:
    virtual ~CInteractionMode() = default;

    virtual int OnLeftDoubleClick(int /*flags*/, int /*x*/, int /*y*/) { return 0; }
    virtual int OnLeftDown(int /*flags*/, int /*x*/, int /*y*/) { return 0; }
    virtual int OnLeftUp(int /*flags*/, int /*x*/, int /*y*/) { return 0; }
    virtual int OnMiddleDoubleClick(int /*flags*/, int /*x*/, int /*y*/) { return 0; }
    virtual int OnMiddleDown(int /*flags*/, int /*x*/, int /*y*/) { return 0; }
    virtual int OnMiddleUp(int /*flags*/, int /*x*/, int /*y*/) { return 0; }
    virtual int OnRightDoubleClick(int /*flags*/, int /*x*/, int /*y*/) { return 0; }
    virtual int OnRightDown(int /*flags*/, int /*x*/, int /*y*/) { return 0; }
    virtual int OnRightUp(int /*flags*/, int /*x*/, int /*y*/) { return 0; }
    virtual int OnDrag(int /*flags*/, int /*x*/, int /*y*/) { return 0; }
    virtual void OnInstall() {}
    virtual void OnRemove() {}
    virtual void Undo() {}
    virtual void Redo() {}
    virtual void DrawOverlay() {}

    // Whether the mode gives the middle button work of its own. While it does not (the middle
    // slots do nothing, as here), the middle button and the wheel navigate the views instead
    // (interaction/view_navigation.h); a mode that overrides a middle slot returns true.
    virtual bool UsesMiddleButton() const { return false; }

    // The viewport of the last button press (set before every press is delivered).
    CViewport* m_viewport = nullptr;
};

}  // namespace orvane
