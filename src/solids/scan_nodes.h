// The render nodes: a solid (leaf: one source; shell: several sources whose crossings are
// merged before pairing) and the Boolean nodes (union, intersection, subtraction) that combine
// their children's interval lists. A node is brought to each scan line in turn and then asked
// for the intervals of the columns it covers on that line.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "model/boolean_body.h"
#include "model/render_node.h"
#include "solids/crossing_buckets.h"
#include "solids/polygon_source.h"
#include "solids/scan_types.h"

namespace orvane {

class CScanNode : public CRenderNode {
public:
    // Inclusive scan-line range; fixed when the node is built.
    int FirstLine() const { return m_firstLine; }
    int LastLine() const { return m_lastLine; }
    // The columns the node can yield intervals in on the current line (kNoColumn and
    // -kNoColumn when none).
    int FirstColumn() const { return m_firstColumn; }
    int LastColumn() const { return m_lastColumn; }
    bool Covers(int x) const { return x >= m_firstColumn && x <= m_lastColumn; }

    // Brings the node (and its children) to line y; lines come in increasing order and only
    // inside [FirstLine, LastLine].
    virtual void AdvanceToLine(int y) = 0;
    // The intervals of column x on the current line, nearest first (entry, exit, entry ...);
    // valid until the node is asked again. Columns come in increasing order.
    virtual std::span<const ScanInterval> CrossingsAt(int x) = 0;
    // Gives back the storage of a node the scan has passed.
    virtual void Release() = 0;
    // Every source of the node takes material (a Boolean body's own material).
    virtual void SetMaterial(const RenderMaterial* material) = 0;

protected:
    int m_firstLine = 1;
    int m_lastLine = 0;
    int m_firstColumn = kNoColumn;
    int m_lastColumn = -kNoColumn;
};

// A leaf or a shell: the crossings of all its sources at a pixel, sorted nearest first and
// paired by their orientation signs.
class CSolidNode final : public CScanNode {
public:
    // Sources that lie off the scanned lines are dropped; rect is the scanned rectangle. The
    // node of no source is empty (FirstLine > LastLine); callers drop it.
    CSolidNode(std::vector<std::unique_ptr<CPolygonSource>> sources, const ClipRect& rect);

    void AdvanceToLine(int y) override;
    std::span<const ScanInterval> CrossingsAt(int x) override;
    void Release() override;
    void SetMaterial(const RenderMaterial* material) override;
    bool Empty() const { return m_sources.empty(); }

private:
    std::vector<std::unique_ptr<CPolygonSource>> m_sources;
    CCrossingBuckets m_buckets;
    std::vector<ScanCrossing> m_sorted;  // scratch of one pixel
    std::vector<ScanInterval> m_intervals;
};

// Pairs crossings sorted nearest first: the first opens an interval that the crossing where
// the running sum of signs returns to 0 closes; crossings in between are dropped; an interval
// still open at the end is dropped with its opening crossing.
void PairCrossings(std::span<const ScanCrossing> sorted, std::vector<ScanInterval>& out);

// Union, intersection or subtraction over child nodes (a subtraction has the minuend first
// and at most one subtrahend; CombineOperandNodes groups further ones under a union).
class CBooleanScanNode final : public CScanNode {
public:
    CBooleanScanNode(BooleanOperation op, std::vector<std::unique_ptr<CScanNode>> children);

    void AdvanceToLine(int y) override;
    std::span<const ScanInterval> CrossingsAt(int x) override;
    void Release() override;
    void SetMaterial(const RenderMaterial* material) override;

private:
    void FindCovering(int x);
    std::span<const ScanInterval> UnionAt(int x);
    std::span<const ScanInterval> IntersectionAt(int x);
    std::span<const ScanInterval> SubtractionAt(int x);

    BooleanOperation m_operation;
    std::vector<std::unique_ptr<CScanNode>> m_children;  // sorted by first line for a union
    std::vector<CScanNode*> m_onLine;                    // children brought to the current line
    std::vector<CScanNode*> m_withColumns;               // union: those with spans on it
    std::size_t m_nextChild = 0;                         // union: the first child not yet started
    std::vector<CScanNode*> m_covering;                  // union: those over m_coverFrom..To
    int m_coverFrom = kNoColumn;
    int m_coverTo = -kNoColumn;
    std::vector<ScanInterval> m_result;
    std::vector<ScanInterval> m_spare;
};

// The node of a Boolean body over its operands' nodes (null for operands that yield none), or
// nothing; see CombineOperandNodes.
std::unique_ptr<CScanNode> CombineScanNodes(BooleanOperation op,
                                            std::vector<std::unique_ptr<CScanNode>> children);

// The render node as a scan node (every node the engine builds is one); nullptr otherwise.
std::unique_ptr<CScanNode> AsScanNode(std::unique_ptr<CRenderNode> node);

}  // namespace orvane
