// Whole-file reads and writes for the undo snapshots, the counter file and the backup.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvane {

// The whole content of path, or nothing when it cannot be opened or read.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path);

// Creates or truncates path and writes bytes. False when the file does not open or a write
// fails; a file left incomplete by a failed write is removed.
bool WriteFileBytes(const std::string& path, std::span<const std::uint8_t> bytes);

// Writes bytes to a fresh temporary file beside path, flushes it to the disk and renames it
// over path, so path always holds either its old or its complete new content. False (path
// untouched, the temporary file removed) when any step fails.
bool ReplaceFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace orvane
