// The bytes of an undo snapshot: every object of the model, deleted ones included, without the
// design file's magic.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/design_file.h"
#include "model/model_object.h"

namespace orvane {

// Snapshot records start with a 0 byte (design files use ':').
inline constexpr std::uint8_t kSnapshotRecordMark = 0;

// For every object from first along the next links, whatever its state, whose type is not 0:
// the byte 0 and its WriteBody; then '#'.
std::vector<std::uint8_t> EncodeSnapshot(const CModelObject* first);

// Reads records until '#', 0xFF or the end into chain, in order. Bytes between records that
// are not 0 are skipped; an unknown type yields no object and reading goes on after its tag;
// a bad or cut-short record ends the list. Returns the number of objects read.
int DecodeSnapshot(std::span<const std::uint8_t> bytes, CObjectChain& chain);

}  // namespace orvane
