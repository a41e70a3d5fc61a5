// CNcBoxTool: the machining box of NC program set with the mouse. The box of the NC settings
// is drawn in the views in model units; a left press near a face (within the view's grid step)
// grabs it, a drag moves the grabbed faces, and the right button writes the box back into the
// settings and reopens the NC program dialog.
#pragma once

#include <string>

#include "display/draw_colours.h"
#include "geometry/vec3f.h"
#include "interaction/interaction_mode.h"

namespace orvane {

struct NcSettings;

inline constexpr Rgb kNcBoxColour{0, 96, 224};

// The status text of the grabbed faces: "        %c %.6g    %c %.6g" for two (the lower axis
// first) or "     %c %.6g" for one; empty for none. grabbed[axis] is 0 (none), 1 or 2 (the
// corner whose face it is).
std::string NcBoxFacesText(const int grabbed[3], const Vec3f& corner1, const Vec3f& corner2);

class CNcBoxTool : public CInteractionMode {
public:
    // settings: the kept NC settings, read now and written when the right button ends the tool.
    explicit CNcBoxTool(NcSettings& settings);

    void OnInstall() override;
    void OnRemove() override;
    int OnLeftDown(int flags, int x, int y) override;
    int OnDrag(int flags, int x, int y) override;
    int OnLeftUp(int flags, int x, int y) override;
    int OnRightDown(int flags, int x, int y) override;
    void Undo() override;
    void Redo() override;
    void DrawOverlay() override;

    // The box in model units.
    const Vec3f& Corner1() const { return m_corner1; }
    const Vec3f& Corner2() const { return m_corner2; }

private:
    // The point of pixel (x, y) on the pressed view's plane, and that plane's axis.
    Vec3f PressedPoint(int x, int y, int& planeAxis) const;

    NcSettings& m_settings;
    float m_scale = 1.0f;  // output units per model unit
    Vec3f m_corner1;
    Vec3f m_corner2;
    int m_grabbed[3] = {0, 0, 0};
    bool m_shown = true;
};

}  // namespace orvane
