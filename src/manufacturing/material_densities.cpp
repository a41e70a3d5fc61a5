// The alloy and stone tables and the names that pick a row.
#include "manufacturing/material_densities.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace orvane {
namespace {

// Turns material names into densities. Key first brings a name to a bare upper-case form; an alloy
// is then found only when the whole key equals an entry of kAlloyNames, whose row is a position in
// this table. A stone is found when its name occurs anywhere in the key, with diamond as the
// fallback. Adding or moving a row here therefore means renumbering the rows in kAlloyNames.
constexpr AlloyDensity kAlloys[] = {
    {"24K gold", "24K 金", 19.32},         {"22K gold", "22K 金", 17.8},
    {"18K yellow gold", "18K 黃金", 15.5}, {"18K white gold", "18K 白金", 14.7},
    {"14K yellow gold", "14K 黃金", 13.1}, {"14K white gold", "14K 白金", 12.6},
    {"10K gold", "10K 金", 11.6},          {"Platinum 950", "鉑 950", 20.7},
    {"Palladium 950", "鈀 950", 12.0},     {"Sterling silver 925", "925 純銀", 10.36},
};

// Names (upper case, letters and digits only) that stand for one row of kAlloys each.
struct AlloyName {
    const char* key;
    int row;
};
// "18K" alone has no entry, since it fits both the yellow and the white row.
constexpr AlloyName kAlloyNames[] = {
    {"24K", 0},           {"24KGOLD", 0},      {"22K", 1},
    {"22KGOLD", 1},       {"18KY", 2},         {"18KYELLOW", 2},
    {"18KYELLOWGOLD", 2}, {"18KW", 3},         {"18KWHITE", 3},
    {"18KWHITEGOLD", 3},  {"14KY", 4},         {"14KYELLOW", 4},
    {"14KYELLOWGOLD", 4}, {"14KW", 5},         {"14KWHITE", 5},
    {"14KWHITEGOLD", 5},  {"10K", 6},          {"10KGOLD", 6},
    {"PT950", 7},         {"PLATINUM950", 7},  {"PLAT950", 7},
    {"PD950", 8},         {"PALLADIUM950", 8}, {"PALLADIUM", 8},
    {"AG925", 9},         {"STERLING", 9},     {"STERLINGSILVER", 9},
    {"SILVER925", 9},     {"925", 9},
};

// Kept apart from kStones because it is the answer when none of those match.
constexpr StoneDensity kDiamond{"diamond", 3.52};
constexpr StoneDensity kStones[] = {
    {"ruby", 4.0}, {"sapphire", 4.0}, {"emerald", 2.72}, {"amethyst", 2.65}};

// Upper case, letters and digits only, without a ".MTL" suffix and a folder.
std::string Key(const std::string& materialName) {
    std::string name = materialName;
    const std::size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    std::string key;
    for (char c : name)
        key.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    // Cut after the upper-casing, so ".mtl" matches too, and before the dots are removed, or "MTL"
    // would stay in the key: "metals/18k_yellow.mtl" ends as "18KYELLOW".
    if (key.size() > 4 && key.ends_with(".MTL"))
        key.resize(key.size() - 4);
    std::erase_if(key, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return key;
}

}  // namespace

std::span<const AlloyDensity> Alloys() {
    return kAlloys;
}

std::optional<AlloyDensity> AlloyOfMaterial(const std::string& materialName) {
    const std::string key = Key(materialName);
    for (const AlloyName& name : kAlloyNames) {
        // Extra words defeat the match: "PT950 polished" gives "PT950POLISHED" and no alloy.
        if (key == name.key)
            return kAlloys[name.row];
    }
    return std::nullopt;
}

StoneDensity StoneOfMaterial(const std::string& materialName) {
    std::string key = Key(materialName);
    for (const StoneDensity& stone : kStones) {
        std::string name = stone.name;
        for (char& c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // "Pink Sapphire 2" matches sapphire; with two stone names in a key, the earlier row of
        // kStones wins.
        if (key.find(name) != std::string::npos)
            return stone;
    }
    return kDiamond;
}

}  // namespace orvane
