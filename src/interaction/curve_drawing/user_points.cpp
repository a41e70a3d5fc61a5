// Where new user points go, and the selected run they are moved and deleted by.
#include "interaction/curve_drawing/user_points.h"

#include <cmath>

#include "geometry/tolerances.h"
#include "modelling/curve_shapes.h"

namespace orvane {
// Keeps an ordered list of points and one selected run within it, given by a start index and a
// length. Each insertion selects the new point alone, while Select widens the selection over
// coincident followers, so MoveSelected shifts a stack of points together. Insertions do nothing
// once the list is full.
bool CUserPoints::Full() const {
    return Count() >= kMaxUserPoints;
}

void CUserPoints::Assign(std::vector<Vec3f> points) {
    m_points = std::move(points);
    ClearSelection();
}

void CUserPoints::SelectNew(int k) {
    m_selected = k;
    m_run = 1;
}

void CUserPoints::InsertCopy(int k) {
    if (Full() || k < 0 || k >= Count())
        return;
    // The copy takes index k and the original moves to k + 1; with a run of 1, a following move
    // pulls only the copy away.
    m_points.insert(m_points.begin() + k, m_points[static_cast<std::size_t>(k)]);
    SelectNew(k);
}

void CUserPoints::InsertAt(int k, Vec3f p) {
    if (Full() || k < 0 || k > Count())
        return;
    m_points.insert(m_points.begin() + k, p);
    SelectNew(k);
}

void CUserPoints::AddAtEnd(Vec3f g, Vec3f d) {
    if (Full())
        return;
    if (m_points.empty()) {
        m_points.push_back(g);
        SelectNew(0);
        return;
    }
    // With squared distances 9 to the last point and 4 to the first, 9 > 8 puts g in front; equal
    // distances append d.
    if (LengthSquared(d - m_points.back()) > 2.0f * LengthSquared(g - m_points.front())) {
        m_points.insert(m_points.begin(), g);
        SelectNew(0);
    } else {
        m_points.push_back(d);
        SelectNew(Count() - 1);
    }
}

void CUserPoints::Select(int k) {
    ClearSelection();
    if (k < 0 || k >= Count())
        return;
    m_selected = k;
    m_run = 1;
    // Each follower is compared with point k, not with its neighbour, so small gaps cannot add up
    // along the run.
    while (k + m_run < Count() && Coincident(m_points[static_cast<std::size_t>(k + m_run)],
                                             m_points[static_cast<std::size_t>(k)]))
        ++m_run;
}

void CUserPoints::ClearSelection() {
    m_selected = -1;
    m_run = 0;
}

void CUserPoints::RemoveSelected() {
    if (m_selected < 0 || m_selected >= Count())
        return;
    // The rest of the run slides down to m_selected, so the index stays valid for the next
    // removal.
    m_points.erase(m_points.begin() + m_selected);
    if (--m_run <= 0 || m_selected >= Count())
        ClearSelection();
}

void CUserPoints::MoveSelected(Vec3f p) {
    if (m_selected < 0)
        return;
    for (int i = m_selected; i < m_selected + m_run && i < Count(); ++i)
        m_points[static_cast<std::size_t>(i)] = p;
}

}  // namespace orvane
