// The sections shared by several object records: point sets and placements.
#pragma once

#include "model/byte_stream.h"
#include "model/placed_object.h"
#include "model/point_set_object.h"

namespace orvane {

// Point count n, then n times (x, y, z, flag). n <= 0 leaves the object without points; the
// points go to current and base, the flags to both banks. False when the bytes run out.
bool ReadPointSetSection(CByteReader& reader, CPointSetObject& object);
// The current points with the current bank's flags (0 where a bank is short).
void WritePointSetSection(CByteWriter& writer, const CPointSetObject& object);

// The current placement matrix; base stays as constructed.
bool ReadPlacementSection(CByteReader& reader, CPlacedObject& object);
void WritePlacementSection(CByteWriter& writer, const CPlacedObject& object);

// Reads n int32 values after checking that they fit; fails the reader when they do not.
bool ReadInt32Array(CByteReader& reader, std::int64_t n, std::vector<std::int32_t>& values);
// Sum of counts, each at least 0; -1 when one is negative.
std::int64_t SumOfCounts(const std::vector<std::int32_t>& counts);

}  // namespace orvane
