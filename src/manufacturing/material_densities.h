// Densities of the jewellery alloys and gem stones, and the material names that stand for them.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace orvane {

// One alloy of the built-in table; density in grams per cubic centimetre.
struct AlloyDensity {
    const char* english;
    const char* chinese;  // UTF-8
    double density;
};

// 24K gold first, sterling silver last.
std::span<const AlloyDensity> Alloys();

// The alloy a material name stands for, or nothing: the name (case and a ".MTL" suffix
// ignored) must name one alloy without doubt, such as "PT950", "18KW" or "STERLING".
std::optional<AlloyDensity> AlloyOfMaterial(const std::string& materialName);

// A gem stone's name and density in grams per cubic centimetre.
struct StoneDensity {
    const char* name;
    double density;
};

// The stone a jewel's material name stands for (ruby, sapphire, emerald, amethyst); diamond for
// every other name, since the gem library's cuts are diamond cuts.
StoneDensity StoneOfMaterial(const std::string& materialName);

// Cubic millimetres times grams per cubic centimetre, in grams.
inline double GramsOf(double cubicMillimetres, double density) {
    return cubicMillimetres * density * 0.001;
}
// A metric carat is 0.2 g.
inline double CaratsOf(double cubicMillimetres, double density) {
    return GramsOf(cubicMillimetres, density) / 0.2;
}

}  // namespace orvane
