// Plain whole-file writes for the undo snapshots and the counter file. They are rewritten at
// every step, so unlike the backup (WriteDesignFile) they are not flushed to the disk.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace orvane {

// Creates or truncates path and writes bytes. False when the file does not open or a write
// fails; a file left incomplete by a failed write is removed.
bool WriteFileBytes(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace orvane
