// A k-d tree of boxes, split at the median along a and b in turn down to small leaves.
#include "modelling/plane_point_tree.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

// A range of nine or more is split, so both halves hold at least four points and the recursion
// ends: 9 points give 4 and 5.
constexpr int kLeafPoints = 8;

}  // namespace

// Only m_order is filtered and rearranged; m_points keeps the order given, so the indices Visit
// hands out are the caller's own.
CPlanePointTree::CPlanePointTree(std::vector<Point> points) : m_points(std::move(points)) {
    // A point that is not a number would break the ordering the tree is sorted by; it lies
    // nowhere, so it is left out.
    for (std::size_t k = 0; k < m_points.size(); ++k)
        if (std::isfinite(m_points[k].a) && std::isfinite(m_points[k].b))
            m_order.push_back(static_cast<int>(k));
    if (!m_order.empty())
        Build(0, static_cast<int>(m_order.size()), 0);
}

// Each call reorders m_order inside its own range only, so a parent's range still covers the same
// points once its children are built. A node is stored before its children, which puts the root at
// index 0, where Visit starts.
int CPlanePointTree::Build(int first, int last, int depth) {
    // The box starts inside out, so the first point sets all four sides.
    Node node{1e300, -1e300, 1e300, -1e300, first, last};
    for (int i = first; i < last; ++i) {
        const Point& p = m_points[static_cast<std::size_t>(m_order[static_cast<std::size_t>(i)])];
        node.a0 = std::min(node.a0, p.a);
        node.a1 = std::max(node.a1, p.a);
        node.b0 = std::min(node.b0, p.b);
        node.b1 = std::max(node.b1, p.b);
    }
    const int index = static_cast<int>(m_nodes.size());
    m_nodes.push_back(node);
    if (last - first <= kLeafPoints)
        return index;
    const int middle = first + (last - first) / 2;
    const bool alongA = depth % 2 == 0;
    // A partial ordering is enough. Equal coordinates may fall on both sides of the middle, which
    // does no harm because each child's box is measured from its own points.
    std::nth_element(m_order.begin() + first, m_order.begin() + middle, m_order.begin() + last,
                     [&](int x, int y) {
                         const Point& p = m_points[static_cast<std::size_t>(x)];
                         const Point& q = m_points[static_cast<std::size_t>(y)];
                         return alongA ? p.a < q.a : p.b < q.b;
                     });
    const int left = Build(first, middle, depth + 1);
    const int right = Build(middle, last, depth + 1);
    // The node is reached by index again because the recursive calls grow m_nodes and may move its
    // storage.
    m_nodes[static_cast<std::size_t>(index)].left = left;
    m_nodes[static_cast<std::size_t>(index)].right = right;
    return index;
}

void CPlanePointTree::Visit(double a0, double a1, double b0, double b1,
                            const std::function<void(int)>& fn) const {
    if (!m_nodes.empty())
        VisitNode(0, a0, a1, b0, b1, fn);
}

void CPlanePointTree::VisitNode(int index, double a0, double a1, double b0, double b1,
                                const std::function<void(int)>& fn) const {
    const Node& node = m_nodes[static_cast<std::size_t>(index)];
    // Strict comparisons keep a box that only touches the rectangle, to match the inclusive test
    // on the points below.
    if (node.a1 < a0 || node.a0 > a1 || node.b1 < b0 || node.b0 > b1)
        return;
    if (node.left >= 0) {
        VisitNode(node.left, a0, a1, b0, b1, fn);
        VisitNode(node.right, a0, a1, b0, b1, fn);
        return;
    }
    for (int i = node.first; i < node.last; ++i) {
        const int k = m_order[static_cast<std::size_t>(i)];
        const Point& p = m_points[static_cast<std::size_t>(k)];
        if (p.a >= a0 && p.a <= a1 && p.b >= b0 && p.b <= b1)
            fn(k);
    }
}

}  // namespace orvane
