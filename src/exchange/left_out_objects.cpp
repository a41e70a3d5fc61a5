// Counting the objects an export format cannot write, and wording what was left out.
#include "exchange/left_out_objects.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "model/boolean_body.h"
#include "model/model_object.h"
#include "model/object_cast.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"

namespace orvane {
namespace {

// Each noun as one and several, in Kind order.
constexpr int kNounIds[4][2] = {{kStrBlockNoun, kStrBlocksNoun},
                                {kStrPolygonMeshNoun, kStrPolygonMeshesNoun},
                                {kStrJewelNoun, kStrJewelsNoun},
                                {kStrBooleanBodyNoun, kStrBooleanBodiesNoun}};
// Deeper than any real body; a damaged file cannot make the count recurse without end.
constexpr int kMaxDepth = 1000;

enum Kind { kBlock, kPolygonMesh, kJewel, kBooleanBody, kKinds };

// The resource text of id with a count and up to two strings filled in. The list of loops can
// be long, so the text is measured first.
std::string Formatted(int id, int count, const std::string& a = {}, const std::string& b = {}) {
    const char* format = LoadResourceString(id);
    const int n = std::snprintf(nullptr, 0, format, count, a.c_str(), b.c_str());
    if (n <= 0)
        return {};
    std::string text(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, count, a.c_str(), b.c_str());
    text.pop_back();
    return text;
}

// Whether the format writes all of object; a block is written by none of the solid formats.
bool HasForm(const CModelObject& object, const ExportForms& forms, int depth) {
    switch (object.TypeTag()) {
        case kTypeSurface:
            return forms.surfaces;
        case kTypePolyMesh:
            return forms.polygonMeshes;
        case kTypeJewel:
            return forms.jewels;
        case kTypeBlock:
            return false;
        case kTypeBoolean:
            if (depth > kMaxDepth)
                return false;
            for (const auto& operand : ObjectAs<CBoolean>(object).m_operands) {
                if (!HasForm(*operand, forms, depth + 1))
                    return false;
            }
            return true;
        default:
            return true;  // curves, T-lines and lights are no solids
    }
}

int KindOf(ObjectType type) {
    switch (type) {
        case kTypeBlock:
            return kBlock;
        case kTypePolyMesh:
            return kPolygonMesh;
        case kTypeJewel:
            return kJewel;
        default:
            return kBooleanBody;
    }
}

}  // namespace

std::string LeftOutObjectsLine(const CModelObject* first, const ExportForms& forms) {
    std::array<int, kKinds> counts{};
    int total = 0;
    for (const CModelObject* o = first; o != nullptr; o = o->m_next) {
        if (!HasForm(*o, forms, 0)) {
            ++counts[static_cast<size_t>(KindOf(o->TypeTag()))];
            ++total;
        }
    }
    if (total == 0)
        return {};
    std::string list;
    for (int k = 0; k < kKinds; ++k) {
        if (counts[static_cast<size_t>(k)] == 0)
            continue;
        if (!list.empty())
            list += ", ";
        const int count = counts[static_cast<size_t>(k)];
        list += Formatted(kNounIds[k][count == 1 ? 0 : 1], count);
    }
    return Formatted(total == 1 ? kStrLeftOutObject : kStrLeftOutObjects, total, forms.formatName,
                     list);
}

std::string LeftOutLoopsLine(const std::vector<LeftOutLoop>& loops) {
    if (loops.empty())
        return {};
    std::string list;
    for (const LeftOutLoop& loop : loops) {
        if (!list.empty())
            list += ", ";
        char item[96];
        const int n = std::snprintf(item, sizeof item, LoadResourceString(kStrLoopItem),
                                    loop.object, loop.loop);
        list.append(item, static_cast<size_t>(std::clamp(n, 0, int{sizeof item} - 1)));
    }
    return Formatted(loops.size() == 1 ? kStrLeftOutLoop : kStrLeftOutLoops,
                     static_cast<int>(loops.size()), list);
}

std::string LeftOutSurfacesLine(const std::vector<int>& objects) {
    if (objects.empty())
        return {};
    std::string list;
    for (const int object : objects) {
        if (!list.empty())
            list += ", ";
        list += Formatted(kStrSurfaceItem, object);
    }
    return Formatted(objects.size() == 1 ? kStrLeftOutSurface : kStrLeftOutSurfaces,
                     static_cast<int>(objects.size()), list);
}

std::string JoinLeftOut(const std::string& a, const std::string& b) {
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return a + "; " + b;
}

}  // namespace orvane
