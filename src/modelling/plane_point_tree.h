// CPlanePointTree: points of a plane sorted into a tree of boxes, to find the ones inside a
// rectangle without looking at every point.
#pragma once

#include <functional>
#include <vector>

namespace orvane {

class CPlanePointTree {
public:
    struct Point {
        double a = 0.0;
        double b = 0.0;
    };
    explicit CPlanePointTree(std::vector<Point> points);

    // Calls fn(index) for every point (index into the points given) with a in [a0, a1] and b in
    // [b0, b1]; each point once. Points with a coordinate that is not finite are never visited.
    void Visit(double a0, double a1, double b0, double b1,
               const std::function<void(int)>& fn) const;

private:
    struct Node {
        double a0, a1, b0, b1;  // the box round the node's points
        int first, last;        // the node's range of m_order, last excluded
        int left = -1;          // children, -1 for a leaf
        int right = -1;
    };
    int Build(int first, int last, int depth);
    void VisitNode(int node, double a0, double a1, double b0, double b1,
                   const std::function<void(int)>& fn) const;

    std::vector<Point> m_points;
    std::vector<int> m_order;
    std::vector<Node> m_nodes;
};

}  // namespace orvane
