// Material files (.mtl): the record they hold, reading and writing them field by field, and
// how material and picture names are found in the material folder beside the program.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/byte_stream.h"

namespace orvane {

inline constexpr std::string_view kMaterialMagic = "KERVVELOMATL0100";
// Names longer than this are cut to it when read (and never written longer).
inline constexpr std::size_t kMaxMaterialName = 255;
inline constexpr const char* kMaterialFolderName = "MATERIAL";

enum MaterialName : int { kTextureMap = 0, kBumpMap = 1, kReflectMap = 2, kShinyMap = 3 };

// The contents of a material file. Colours are 0-255 per channel; shininess and transparency
// (percent) are used in 0-100; values outside are kept as they are.
struct MaterialFileRecord {
    std::array<std::int32_t, 3> ambient{0, 0, 0};
    std::array<std::int32_t, 3> diffuse{0, 0, 0};
    std::array<std::int32_t, 3> specular{0, 0, 0};
    std::int32_t shininess = 0;
    std::int32_t transparency = 0;
    // texture, bump, reflection and shininess map file names; empty: no map.
    std::array<std::string, 4> maps;

    bool operator==(const MaterialFileRecord&) const = default;
};

// Reads a material file from reader: nothing when the signature differs, the file ends early or
// a name length is negative. A name longer than 255 characters keeps its first 255 and the rest
// is skipped, so the fields after it stay in place. Bytes after the fourth name are ignored.
std::optional<MaterialFileRecord> ReadMaterialFile(CByteReader& reader);
// The signature, the eleven values, then each name as its length and characters (cut to 255).
void WriteMaterialFile(CByteWriter& writer, const MaterialFileRecord& record);

// The program's material folder: ProgramDirectory() + "MATERIAL/".
std::string MaterialFolder();

// Where a stored material or picture name is read from: materialFolder + name when that file
// can be read (a '\' in the name taken as '/', and when the exact name is missing a single
// name matched regardless of letter case), otherwise name as it stands. materialFolder ends
// in '/'.
std::string ResolveMaterialPath(const std::string& name, const std::string& materialFolder);
std::string ResolveMaterialPath(const std::string& name);

// A chosen path inside materialFolder is stored as the part after it; any other path as it is.
std::string ShortenMaterialPath(const std::string& path, const std::string& materialFolder);

// The record of the material file name resolves to, or nothing when it cannot be read.
std::optional<MaterialFileRecord> LoadMaterialFile(const std::string& name,
                                                   const std::string& materialFolder);
// Writes record to materialFolder + name, or when that fails to fallbackPath; false when
// neither could be written. Each target is replaced whole or left as it was.
bool SaveMaterialFile(const MaterialFileRecord& record, const std::string& name,
                      const std::string& materialFolder, const std::string& fallbackPath);

}  // namespace orvane
