// The two string tables (English and Traditional Chinese) with identical ids.
#pragma once

#include <span>

namespace orvane {

struct ResourceStringEntry {
    int id;
    const char* text;
};

std::span<const ResourceStringEntry> EnglishStringTable();
std::span<const ResourceStringEntry> ChineseStringTable();

}  // namespace orvane
