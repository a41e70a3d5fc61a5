// Solid nodes (pairing of merged crossings) and Boolean nodes (interval combination).
#include "solids/scan_nodes.h"

#include <algorithm>

namespace orvane {

// Turns the crossings of a pixel's ray into depth intervals and combines the interval lists of
// nested solids. A scan first calls AdvanceToLine, which gathers the line's crossings in the
// leaves and works out column ranges from the children up. It then calls CrossingsAt for rising
// columns: a leaf pairs its crossings by sign, a Boolean node merges its children's lists. The
// returned spans point into buffers the nodes reuse, so they hold only until the node is asked
// again.
void PairCrossings(std::span<const ScanCrossing> sorted, std::vector<ScanInterval>& out) {
    out.clear();
    std::size_t i = 0;
    while (i < sorted.size()) {
        int sum = sorted[i].sign;
        std::size_t j = i + 1;
        // For signs +1, +1, -1, -1 at depths 9, 7, 5, 3 the sum runs 1, 2, 1, 0, so a single
        // interval from 9 to 3 results and the overlap inside it vanishes.
        while (j < sorted.size()) {
            sum += sorted[j].sign;
            if (sum == 0)
                break;
            ++j;
        }
        if (j == sorted.size())
            return;  // still open at the end: dropped with its opening crossing
        out.push_back({{sorted[i].depth, sorted[i].face}, {sorted[j].depth, sorted[j].face}});
        i = j + 1;
    }
}

CSolidNode::CSolidNode(std::vector<std::unique_ptr<CPolygonSource>> sources, const ClipRect& rect) {
    for (auto& source : sources) {
        if (!source || source->Empty())
            continue;
        m_firstLine =
            m_sources.empty() ? source->FirstLine() : std::min(m_firstLine, source->FirstLine());
        m_lastLine =
            m_sources.empty() ? source->LastLine() : std::max(m_lastLine, source->LastLine());
        m_sources.push_back(std::move(source));
    }
    m_buckets.SetColumns(rect.x0, rect.x1);
}

void CSolidNode::AdvanceToLine(int y) {
    m_buckets.BeginLine();
    for (const auto& source : m_sources)
        source->EmitLine(y, m_buckets);
    m_firstColumn = m_buckets.FirstColumn();
    m_lastColumn = m_buckets.LastColumn();
}

std::span<const ScanInterval> CSolidNode::CrossingsAt(int x) {
    m_intervals.clear();
    if (!Covers(x))
        return {};
    std::int32_t k = m_buckets.Head(x);
    if (k < 0)
        return {};
    // Most rays meet a solid twice: paired at once, without sorting a list.
    const ScanCrossing& a = m_buckets.Crossing(k);
    const std::int32_t second = a.next;
    if (second >= 0 && m_buckets.Crossing(second).next < 0) {
        const ScanCrossing& b = m_buckets.Crossing(second);
        // Two equal signs never sum to 0, so the list stays empty, as PairCrossings would leave
        // it. On equal depths a goes first, which matches the order the insertion below keeps.
        if (a.sign + b.sign == 0) {
            const bool aFirst = a.depth >= b.depth;
            const ScanCrossing& n = aFirst ? a : b;
            const ScanCrossing& f = aFirst ? b : a;
            m_intervals.push_back({{n.depth, n.face}, {f.depth, f.face}});
        }
        return m_intervals;
    }
    m_sorted.clear();
    for (; k >= 0; k = m_buckets.Crossing(k).next) {
        // Insertion by depth, nearest (largest) first; lists are short.
        const ScanCrossing& c = m_buckets.Crossing(k);
        std::size_t at = m_sorted.size();
        m_sorted.push_back(c);
        // Depths arriving as 0.5, 0.9, 0.7 become 0.9, 0.7, 0.5. The strict comparison leaves
        // equal depths in chain order, and c is read from the buckets, so shifting m_sorted does
        // not overwrite it.
        while (at > 0 && m_sorted[at - 1].depth < c.depth) {
            m_sorted[at] = m_sorted[at - 1];
            --at;
        }
        m_sorted[at] = c;
    }
    PairCrossings(m_sorted, m_intervals);
    return m_intervals;
}

void CSolidNode::Release() {
    m_buckets.Release();
    m_sources.clear();
    m_firstColumn = kNoColumn;
    m_lastColumn = -kNoColumn;
}

void CSolidNode::SetMaterial(const RenderMaterial* material) {
    for (const auto& source : m_sources)
        source->SetMaterial(material);
}

CBooleanScanNode::CBooleanScanNode(BooleanOperation op,
                                   std::vector<std::unique_ptr<CScanNode>> children)
    : m_operation(op), m_children(std::move(children)) {
    if (m_children.empty())
        return;
    // AdvanceToLine starts a union's children through one rising index, which needs them ordered
    // by first line. The other operations keep the given order, as a subtraction finds its minuend
    // at the front.
    if (op == kUnion) {
        std::stable_sort(m_children.begin(), m_children.end(), [](const auto& a, const auto& b) {
            return a->FirstLine() < b->FirstLine();
        });
    }
    m_firstLine = m_children.front()->FirstLine();
    m_lastLine = m_children.front()->LastLine();
    for (const auto& child : m_children) {
        if (op == kUnion) {
            m_firstLine = std::min(m_firstLine, child->FirstLine());
            m_lastLine = std::max(m_lastLine, child->LastLine());
        } else if (op == kIntersection) {
            m_firstLine = std::max(m_firstLine, child->FirstLine());
            m_lastLine = std::min(m_lastLine, child->LastLine());
        }
    }
}

void CBooleanScanNode::AdvanceToLine(int y) {
    m_firstColumn = kNoColumn;
    m_lastColumn = -kNoColumn;
    m_coverFrom = kNoColumn;  // the children over a column are found afresh on each line
    m_coverTo = -kNoColumn;
    if (m_operation == kUnion) {
        // A loop, since several children can begin on one line or on lines that were skipped. A
        // child whose whole range was skipped is added here and released just below, without being
        // advanced.
        while (m_nextChild < m_children.size() && m_children[m_nextChild]->FirstLine() <= y)
            m_onLine.push_back(m_children[m_nextChild++].get());
        std::erase_if(m_onLine, [y](CScanNode* child) {
            if (child->LastLine() >= y)
                return false;
            child->Release();
            return true;
        });
        m_withColumns.clear();
        for (CScanNode* child : m_onLine) {
            child->AdvanceToLine(y);
            if (child->FirstColumn() > child->LastColumn())
                continue;
            m_withColumns.push_back(child);
            m_firstColumn = std::min(m_firstColumn, child->FirstColumn());
            m_lastColumn = std::max(m_lastColumn, child->LastColumn());
        }
        return;
    }
    m_onLine.clear();
    for (const auto& child : m_children) {
        // A child off the line is not advanced and can still hold the columns of an earlier line,
        // so m_onLine has to be consulted before its Covers means anything.
        if (y < child->FirstLine() || y > child->LastLine())
            continue;
        child->AdvanceToLine(y);
        m_onLine.push_back(child.get());
    }
    const CScanNode* minuend = m_children.front().get();
    if (m_operation == kSubtraction) {
        if (y >= minuend->FirstLine() && y <= minuend->LastLine()) {
            m_firstColumn = minuend->FirstColumn();
            m_lastColumn = minuend->LastColumn();
        }
        return;
    }
    if (m_onLine.size() != m_children.size())
        return;  // a child off the line: nothing is inside all of them, and no column is covered
    // Reversed bounds, so that the loop narrows them: columns 10 to 40 and 30 to 70 leave 30 to
    // 40, while 10 to 20 and 50 to 60 leave 50 to 20, which covers nothing.
    m_firstColumn = -kNoColumn;
    m_lastColumn = kNoColumn;
    for (const CScanNode* child : m_onLine) {
        m_firstColumn = std::max(m_firstColumn, child->FirstColumn());
        m_lastColumn = std::min(m_lastColumn, child->LastColumn());
    }
}

std::span<const ScanInterval> CBooleanScanNode::CrossingsAt(int x) {
    if (!Covers(x))
        return {};
    switch (m_operation) {
        case kIntersection:
            return IntersectionAt(x);
        case kSubtraction:
            return SubtractionAt(x);
        default:
            return UnionAt(x);
    }
}

void CBooleanScanNode::FindCovering(int x) {
    // The children over x, in their order, and the last column up to which they stay the same:
    // no child that covers x ends and no later one begins before it.
    m_covering.clear();
    m_coverFrom = x;
    m_coverTo = kNoColumn;
    // With children over columns 5 to 20 and 10 to 15, column 7 finds the first alone and holds up
    // to 9, column 10 finds both up to 15, and column 16 finds the first again up to 20.
    for (CScanNode* child : m_withColumns) {
        if (child->Covers(x)) {
            m_covering.push_back(child);
            m_coverTo = std::min(m_coverTo, child->LastColumn());
        } else if (child->FirstColumn() > x) {
            m_coverTo = std::min(m_coverTo, child->FirstColumn() - 1);
        }
    }
}

std::span<const ScanInterval> CBooleanScanNode::UnionAt(int x) {
    // A line's children cover it in a few runs of columns, so the children over a column are
    // found again only where a run changes.
    if (x < m_coverFrom || x > m_coverTo)
        FindCovering(x);
    // Results alternate between the two buffers, so no combination reads what it writes.
    std::span<const ScanInterval> running;
    for (CScanNode* child : m_covering) {
        const std::span<const ScanInterval> list = child->CrossingsAt(x);
        if (list.empty())
            continue;
        if (running.empty()) {
            running = list;  // a child's list stays valid until that child is asked again
            continue;
        }
        UniteIntervalsInto(running, list, m_spare);
        std::swap(m_result, m_spare);
        running = m_result;
    }
    return running;
}

std::span<const ScanInterval> CBooleanScanNode::IntersectionAt(int x) {
    // Reached only on a line where every child is (else no column is covered).
    std::span<const ScanInterval> running;
    // A flag instead of a test for an empty running list: here empty is a final answer, and taking
    // the next child's list in its place would be wrong.
    bool first = true;
    for (CScanNode* child : m_onLine) {
        const std::span<const ScanInterval> list =
            child->Covers(x) ? child->CrossingsAt(x) : std::span<const ScanInterval>{};
        if (list.empty())
            return {};
        if (first) {
            running = list;
            first = false;
            continue;
        }
        IntersectIntervalsInto(running, list, m_spare);
        std::swap(m_result, m_spare);
        running = m_result;
        if (running.empty())
            return {};
    }
    return running;
}

std::span<const ScanInterval> CBooleanScanNode::SubtractionAt(int x) {
    CScanNode* minuend = m_children.front().get();
    const std::span<const ScanInterval> kept = minuend->CrossingsAt(x);
    if (kept.empty() || m_children.size() < 2)
        return kept;
    CScanNode* cutter = m_children[1].get();
    const bool cutterOnLine = std::find(m_onLine.begin(), m_onLine.end(), cutter) != m_onLine.end();
    if (!cutterOnLine || !cutter->Covers(x))
        return kept;
    const std::span<const ScanInterval> cut = cutter->CrossingsAt(x);
    if (cut.empty())
        return kept;
    SubtractIntervalsInto(kept, cut, m_result);
    return m_result;
}

void CBooleanScanNode::Release() {
    // A union has already released the children it passed, so Release must bear a second call on
    // the same node.
    for (const auto& child : m_children)
        child->Release();
    m_onLine.clear();
    m_withColumns.clear();
    m_covering.clear();
    m_coverFrom = kNoColumn;
    m_coverTo = -kNoColumn;
    m_firstColumn = kNoColumn;
    m_lastColumn = -kNoColumn;
}

void CBooleanScanNode::SetMaterial(const RenderMaterial* material) {
    for (const auto& child : m_children)
        child->SetMaterial(material);
}

std::unique_ptr<CScanNode> CombineScanNodes(BooleanOperation op,
                                            std::vector<std::unique_ptr<CScanNode>> children) {
    // The lambda is told its operation because grouping can need a different one: A minus B and C
    // takes a union of B and C under the subtraction.
    return CombineOperandNodes(
        op, std::move(children),
        [](BooleanOperation inner,
           std::vector<std::unique_ptr<CScanNode>> nodes) -> std::unique_ptr<CScanNode> {
            return std::make_unique<CBooleanScanNode>(inner, std::move(nodes));
        });
}

std::unique_ptr<CScanNode> AsScanNode(std::unique_ptr<CRenderNode> node) {
    auto* scan = dynamic_cast<CScanNode*>(node.get());
    if (scan == nullptr)
        return nullptr;
    // Ownership is let go only once the cast has succeeded; on failure node still owns the object
    // and destroys it.
    node.release();
    return std::unique_ptr<CScanNode>(scan);
}

}  // namespace orvane
