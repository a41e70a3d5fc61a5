// CUserPoints: the points a curve drawing mode places with the mouse, with the selected run
// that a drag moves, and the rules for where a new point goes.
#pragma once

#include <vector>

#include "geometry/vec3f.h"

namespace orvane {

class CUserPoints {
public:
    const std::vector<Vec3f>& Points() const { return m_points; }
    int Count() const { return static_cast<int>(m_points.size()); }
    bool Full() const;
    // The selected point (-1 when none) and the length of its run.
    int Selected() const { return m_selected; }
    int RunLength() const { return m_run; }

    // Replaces every point; nothing is selected.
    void Assign(std::vector<Vec3f> points);
    // A copy of point k inserted at k (a coincident point); it becomes the selection.
    void InsertCopy(int k);
    // p inserted at index k (the leg ending at point k was hit); it becomes the selection.
    void InsertAt(int k, Vec3f p);
    // A point at the mouse placed in the depth of the first point (g) and of the last (d):
    // g goes before the first when |d - last|^2 > 2 |g - first|^2, otherwise d after the last;
    // the first point of all is g. It becomes the selection.
    void AddAtEnd(Vec3f g, Vec3f d);
    // Selects point k with the run of the points after it that coincide with it (Coincident)
    // in every coordinate.
    void Select(int k);
    void ClearSelection();
    // Removes the selected point; the run shortens by one and the selection ends at 0.
    void RemoveSelected();
    // Moves the selected run to p.
    void MoveSelected(Vec3f p);

private:
    void SelectNew(int k);

    std::vector<Vec3f> m_points;
    int m_selected = -1;
    int m_run = 0;
};

}  // namespace orvane
