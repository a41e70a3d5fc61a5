// Traditional Chinese resource strings, with the same ids as the English table.
#include "shell/string_tables.h"

namespace orvane {
namespace {

constexpr ResourceStringEntry kChinese[] = {
    {57344, "Orvane"},
    {57345, "就緒"},
    {61242, "選取中..."},
};

}  // namespace

std::span<const ResourceStringEntry> ChineseStringTable() { return kChinese; }

}  // namespace orvane
