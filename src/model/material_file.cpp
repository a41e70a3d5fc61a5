// Material files field by field, and the material folder's name resolution.
#include "model/material_file.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "model/design_file.h"
#include "shell/file_sink.h"
#include "shell/program_directory.h"

namespace orvane {
namespace {

// Reads and writes material records in a fixed field order and decides which path a stored name
// stands for. Loading resolves the name against the material folder, reads the whole file into
// memory and parses it from there. Saving streams the record into a replacing file sink, first in
// the material folder and then at the fallback path. ReadMaterialFile and WriteMaterialFile must
// keep the same field order, since nothing in the file labels the fields.
bool ReadName(CByteReader& reader, std::string& name) {
    std::int32_t length = 0;
    if (!reader.ReadInt32(length) || length < 0)
        return false;
    // A stored length of 300 gives kept 255, and the last read then consumes the other 45. The
    // length was checked for being negative first, as the cast would turn -1 into a huge count.
    const std::size_t kept =
        std::min<std::size_t>(static_cast<std::size_t>(length), kMaxMaterialName);
    if (!reader.ReadText(kept, name))
        return false;
    std::string skipped;
    return reader.ReadText(static_cast<std::size_t>(length) - kept, skipped);
}

// The error_code overload makes a missing file or a failed lookup count as not readable instead of
// throwing.
bool IsReadableFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), R_OK) == 0;
}

// The size test must come first, because std::equal takes b's length from a. The casts keep bytes
// above 127 from reaching tolower as negative values, for which it is undefined.
bool SameLetters(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The readable file in path's folder whose name equals path's own regardless of letter case.
std::optional<std::string> MatchIgnoringCase(const std::string& path) {
    const std::filesystem::path wanted(path);
    const std::string leaf = wanted.filename().string();
    std::error_code error;
    std::filesystem::directory_iterator entries(wanted.parent_path(), error);
    // The leaf is empty when the path ends in '/', which names a folder and no file.
    if (error || leaf.empty())
        return std::nullopt;
    // Only the last part is compared loosely; the folders before it must exist as spelled.
    // Directory order is unspecified, so among several names differing only in case the first one
    // listed wins.
    for (const auto& entry : entries) {
        const std::string candidate = entry.path().string();
        if (SameLetters(entry.path().filename().string(), leaf) && IsReadableFile(candidate))
            return candidate;
    }
    return std::nullopt;
}

}  // namespace

std::optional<MaterialFileRecord> ReadMaterialFile(CByteReader& reader) {
    // Byte by byte, so a wrong file is given up at its first differing byte.
    for (char expected : kMaterialMagic) {
        std::uint8_t byte = 0;
        if (!reader.ReadByte(byte) || byte != static_cast<std::uint8_t>(expected))
            return std::nullopt;
    }
    MaterialFileRecord record;
    // The order of these pointers is the order of the values in the file; moving one changes the
    // format.
    std::int32_t* values[] = {&record.ambient[0],  &record.ambient[1],  &record.ambient[2],
                              &record.diffuse[0],  &record.diffuse[1],  &record.diffuse[2],
                              &record.specular[0], &record.specular[1], &record.specular[2],
                              &record.shininess,   &record.transparency};
    for (std::int32_t* value : values) {
        if (!reader.ReadInt32(*value))
            return std::nullopt;
    }
    for (std::string& name : record.maps) {
        if (!ReadName(reader, name))
            return std::nullopt;
    }
    return record;
}

// A record with four empty names takes 76 bytes: 16 for the signature, 44 for eleven values and 16
// for four zero lengths.
void WriteMaterialFile(CByteWriter& writer, const MaterialFileRecord& record) {
    writer.WriteText(std::string(kMaterialMagic));
    for (const auto* colour : {&record.ambient, &record.diffuse, &record.specular}) {
        for (std::int32_t channel : *colour)
            writer.WriteInt32(channel);
    }
    writer.WriteInt32(record.shininess);
    writer.WriteInt32(record.transparency);
    for (const std::string& name : record.maps) {
        // The length is taken from the cut text, so it matches the characters that follow and the
        // next name starts where the reader expects it.
        const std::string kept = name.substr(0, kMaxMaterialName);
        writer.WriteInt32(static_cast<std::int32_t>(kept.size()));
        writer.WriteText(kept);
    }
}

std::string MaterialFolder() {
    return ProgramDirectory() + kMaterialFolderName + "/";
}

// With the folder "MATERIAL/", the name "gold\ring.mtl" is tried as "MATERIAL/gold/ring.mtl", then
// as any spelling of ring.mtl in that folder, such as "Ring.MTL". Only the copy has its slashes
// changed, so the last resort returns the name exactly as stored.
std::string ResolveMaterialPath(const std::string& name, const std::string& materialFolder) {
    if (name.empty())
        return name;
    std::string inFolder = name;
    std::replace(inFolder.begin(), inFolder.end(), '\\', '/');
    inFolder = materialFolder + inFolder;
    if (IsReadableFile(inFolder))
        return inFolder;
    if (std::optional<std::string> match = MatchIgnoringCase(inFolder))
        return *match;
    return name;
}

std::string ResolveMaterialPath(const std::string& name) {
    return ResolveMaterialPath(name, MaterialFolder());
}

std::string ShortenMaterialPath(const std::string& path, const std::string& materialFolder) {
    // The size must be strictly greater, so the folder's own path is not shortened to an empty
    // name, which elsewhere means no file.
    if (path.size() > materialFolder.size() && path.starts_with(materialFolder))
        return path.substr(materialFolder.size());
    return path;
}

std::optional<MaterialFileRecord> LoadMaterialFile(const std::string& name,
                                                   const std::string& materialFolder) {
    if (name.empty())
        return std::nullopt;
    const std::optional<std::vector<std::uint8_t>> bytes =
        ReadWholeFile(ResolveMaterialPath(name, materialFolder));
    if (!bytes)
        return std::nullopt;
    CByteReader reader(*bytes);
    return ReadMaterialFile(reader);
}

namespace {

bool WriteMaterialTo(const std::string& path, const MaterialFileRecord& record) {
    CFileSink sink(path, SinkMode::kReplace);
    CByteWriter writer(sink);
    WriteMaterialFile(writer, record);
    // Must come before Commit: a material record normally fits in the writer's buffer, so until
    // now the sink may have received nothing.
    writer.Flush();
    return sink.Commit();
}

}  // namespace

bool SaveMaterialFile(const MaterialFileRecord& record, const std::string& name,
                      const std::string& materialFolder, const std::string& fallbackPath) {
    // The fallback is written only when the name is empty or its write fails, so one call never
    // leaves the record in both places. With both empty nothing is written and the result is
    // false.
    if (!name.empty() && WriteMaterialTo(materialFolder + name, record))
        return true;
    return !fallbackPath.empty() && WriteMaterialTo(fallbackPath, record);
}

}  // namespace orvane
