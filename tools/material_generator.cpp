// Writes the materials shipped in the MATERIAL folder beside the program: the metals a piece
// is cast in, and clear stone for jewels.
#include <cstdio>
#include <string>

#include "model/design_file.h"
#include "model/material_file.h"

namespace {

struct ShippedMaterial {
    const char* fileName;
    orvane::MaterialFileRecord record;
};

orvane::MaterialFileRecord Metal(std::array<std::int32_t, 3> ambient,
                                 std::array<std::int32_t, 3> diffuse,
                                 std::array<std::int32_t, 3> specular, std::int32_t shininess,
                                 std::int32_t transparency = 0) {
    orvane::MaterialFileRecord record;
    record.ambient = ambient;
    record.diffuse = diffuse;
    record.specular = specular;
    record.shininess = shininess;
    record.transparency = transparency;
    return record;
}

const ShippedMaterial kMaterials[] = {
    {"GOLD.MTL", Metal({64, 48, 0}, {230, 180, 40}, {255, 230, 150}, 80)},
    {"SILVER.MTL", Metal({50, 50, 50}, {200, 200, 205}, {255, 255, 255}, 85)},
    {"PLATINUM.MTL", Metal({45, 45, 48}, {180, 182, 185}, {240, 240, 245}, 75)},
    {"ROSEGOLD.MTL", Metal({60, 35, 30}, {225, 150, 120}, {255, 210, 190}, 80)},
    {"WHTGOLD.MTL", Metal({55, 55, 50}, {215, 212, 200}, {255, 252, 240}, 80)},
    {"COPPER.MTL", Metal({50, 25, 15}, {190, 100, 60}, {250, 190, 160}, 60)},
    {"DIAMOND.MTL", Metal({40, 40, 40}, {230, 230, 240}, {255, 255, 255}, 100, 80)},
    // The stone every new jewel is given: a bright white, opaque, so a gem reads at once.
    {"R_WHITE.MTL", Metal({60, 60, 60}, {235, 235, 240}, {255, 255, 255}, 95)},
};

}  // namespace

// orvane-materials FOLDER: writes every shipped material into FOLDER (which must exist).
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvane-materials FOLDER\n");
        return 2;
    }
    std::string folder = argv[1];
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    for (const ShippedMaterial& material : kMaterials) {
        orvane::CByteWriter writer;
        orvane::WriteMaterialFile(writer, material.record);
        if (!orvane::ReplaceFileBytes(folder + material.fileName, writer.Bytes())) {
            std::fprintf(stderr, "orvane-materials: cannot write %s%s\n", folder.c_str(),
                         material.fileName);
            return 1;
        }
    }
    return 0;
}
