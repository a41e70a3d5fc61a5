// English resource strings.
#include "shell/string_tables.h"

namespace orvane {
namespace {

constexpr ResourceStringEntry kEnglish[] = {
    {57344, "Orvane"},
    {57345, "Ready"},
    {61242, "Picking..."},
};

}  // namespace

std::span<const ResourceStringEntry> EnglishStringTable() { return kEnglish; }

}  // namespace orvane
