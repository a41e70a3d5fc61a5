// BuildOutlines: joins the inside spans of consecutive rows into closed outlines, one ring for
// every boundary of the sampled region (its outer edges and the edges of its holes).
#pragma once

#include <span>
#include <vector>

#include "geometry/slice_outline.h"

namespace orvane {

// rows[y] holds row y's spans, sorted by start and not overlapping (MergeRowSpans makes them
// so). Spans of neighbouring rows that overlap belong to one piece of the region. Each ring
// runs with the region on its left (outer boundaries anticlockwise, holes clockwise); its
// points are the ends of the spans, at (start or end, y).
std::vector<SliceOutline> BuildOutlines(std::span<const std::vector<RowSpan>> rows);

// Sorts spans by start and joins those that overlap or touch, so that two solids touching
// along a row give one span.
void MergeRowSpans(std::vector<RowSpan>& spans);

}  // namespace orvane
