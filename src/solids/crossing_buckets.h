// CCrossingBuckets: the crossings of one node on the current scan line, chained per pixel
// column. Its arrays are kept from line to line, so a line allocates nothing once they have
// grown; they are given back when the node has passed its last line.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "solids/scan_types.h"

namespace orvane {

class CCrossingBuckets {
public:
    // Columns x0..x1 of the scanned rectangle.
    void SetColumns(int x0, int x1) {
        m_x0 = x0;
        m_width = std::max(x1 - x0 + 1, 0);
    }
    // Empties the buckets of the last line.
    void BeginLine() {
        if (m_firstColumn <= m_lastColumn)
            std::fill(m_head.begin() + (m_firstColumn - m_headX0),
                      m_head.begin() + (m_lastColumn - m_headX0 + 1), -1);
        m_used = 0;
        m_firstColumn = kNoColumn;
        m_lastColumn = -kNoColumn;
    }
    // A span of one polygon: columns first..last (inside the rectangle), depth at first and
    // its step per column.
    void AddSpan(int first, int last, float depth, float step, int sign, const ScanFace* face) {
        if (first < m_headX0 || last >= m_headX0 + static_cast<int>(m_head.size()))
            Widen(first, last);
        m_firstColumn = std::min(m_firstColumn, first);
        m_lastColumn = std::max(m_lastColumn, last);
        const std::size_t count = static_cast<std::size_t>(last - first + 1);
        if (m_used + count > m_pool.size())
            m_pool.resize(std::max(m_pool.size() * 2, m_used + count));
        ScanCrossing* out = m_pool.data() + m_used;
        std::int32_t* head = m_head.data() + (first - m_headX0);
        const auto s = static_cast<std::int16_t>(sign);
        auto at = static_cast<std::int32_t>(m_used);
        for (int x = first; x <= last; ++x, ++head, ++out, ++at) {
            *out = {*head, s, depth, face};
            *head = at;
            depth += step;
        }
        m_used += count;
    }
    // The first crossing of column x, FirstColumn..LastColumn (an index into Crossing, -1 when
    // none).
    std::int32_t Head(int x) const { return m_head[static_cast<std::size_t>(x - m_headX0)]; }
    const ScanCrossing& Crossing(std::int32_t index) const {
        return m_pool[static_cast<std::size_t>(index)];
    }
    int FirstColumn() const { return m_firstColumn; }
    int LastColumn() const { return m_lastColumn; }
    // Gives the storage back.
    void Release() {
        std::vector<std::int32_t>().swap(m_head);
        std::vector<ScanCrossing>().swap(m_pool);
        m_headX0 = 0;
        m_used = 0;
        m_firstColumn = kNoColumn;
        m_lastColumn = -kNoColumn;
    }

private:
    // The heads cover only the columns the node's spans have reached, so a small object far
    // from the left costs little however wide the rectangle: they grow (at least doubling)
    // to take in first..last, keeping what they hold.
    void Widen(int first, int last) {
        const int end = m_x0 + m_width;
        int from = first;
        int to = last + 1;
        if (!m_head.empty()) {
            const int size = static_cast<int>(m_head.size());
            from = std::min(from, m_headX0);
            to = std::max(to, m_headX0 + size);
            const int grown = std::max(to - from, 2 * size);
            if (first < m_headX0)
                from = std::max(m_x0, std::min(from, to - grown));
            else
                to = std::min(end, std::max(to, from + grown));
        }
        std::vector<std::int32_t> heads(static_cast<std::size_t>(to - from), -1);
        if (!m_head.empty())
            std::copy(m_head.begin(), m_head.end(), heads.begin() + (m_headX0 - from));
        m_head.swap(heads);
        m_headX0 = from;
    }

    int m_x0 = 0;
    int m_width = 0;
    int m_firstColumn = kNoColumn;
    int m_lastColumn = -kNoColumn;
    std::vector<std::int32_t> m_head;  // the heads of columns m_headX0 on
    int m_headX0 = 0;
    std::vector<ScanCrossing> m_pool;  // the first m_used entries hold this line's crossings
    std::size_t m_used = 0;
};

}  // namespace orvane
