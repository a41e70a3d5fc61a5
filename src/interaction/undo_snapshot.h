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

struct SnapshotDecode {
    int count = 0;  // objects read into the chain
    // The snapshot read to its end mark without a bad or cut-short record. A snapshot that is
    // not whole (its write was cut short) must not stand for the model.
    bool whole = false;
};

// Reads records until '#', 0xFF or the end into chain, in order. Bytes between records that
// are not 0 are skipped; an unknown type yields no object and reading goes on after its tag;
// a bad or cut-short record ends the list, and so does the end of the bytes without an end mark:
// the chain then holds what came before and the decode is not whole.
SnapshotDecode DecodeSnapshot(std::span<const std::uint8_t> bytes, CObjectChain& chain);

}  // namespace orvane
