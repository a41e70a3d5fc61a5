// A ZIP package copied entry by entry into a plain ZIP, without the ZIP64 extension: lib3mf
// writes every 3MF package with it, and readers built on older unzip code open no such file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvane {

// The entries of package, in their order, their compressed data copied as it is and their time
// set to one fixed moment (the same bodies make the same file). nullopt with error set when
// package is no ZIP or an entry needs ZIP64 (4 GiB or more).
std::optional<std::vector<std::uint8_t>> PlainZipCopy(std::span<const std::uint8_t> package,
                                                      std::string& error);

}  // namespace orvane
