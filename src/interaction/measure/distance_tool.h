// DistanceTool: Measure distance: the vector and the distance from the reference point to the
// point under the mouse, shown while the left button is held.
#pragma once

#include <string>

#include "geometry/vec3f.h"
#include "interaction/interaction_mode.h"

namespace orvane {

class CDrawDevice;

// The start of every measurement, kept for the run of the program; the origin at first, then
// the end point of the last measurement.
struct DistanceReference {
    Vec3f point;
};

// "    DX %8.7g    DY %8.7g    DZ %8.7g     %s = %8.7g": end - from, "Distance" and its length.
std::string DistanceText(Vec3f from, Vec3f end);

// The model point of pixel (x, y) at depth on the device as prepared (the inverse of its
// combined matrix, with the perspective divide).
Vec3f PixelToWorld(CDrawDevice& device, float x, float y, float depth);

class CDistanceTool : public CInteractionMode {
public:
    void OnInstall() override;
    void OnRemove() override;
    int OnLeftDown(int flags, int x, int y) override;
    int OnDrag(int flags, int x, int y) override;
    int OnLeftUp(int flags, int x, int y) override;
    void Undo() override;
    void Redo() override;

    Vec3f EndPoint() const { return m_end; }

private:
    // The end point under pixel (x, y) of the pressed viewport: the surface in the depth buffer
    // in Shading and Rendering where something was drawn, else the snapped working plane.
    void FindEndPoint(int x, int y);
    void DrawLine(bool erase);
    void ShowDistance() const;

    Vec3f m_end;
    bool m_pressed = false;
    bool m_lineShown = false;
};

}  // namespace orvane
