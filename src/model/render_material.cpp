// Converting material records for the renderer, and the store of materials and pictures.
#include "model/render_material.h"

#include <algorithm>

namespace orvane {
namespace {

// Turns material file records into the values the renderer works with, and keeps loaded materials
// and pictures until they are released together. A first LoadRenderMaterial for a name goes
// through ReadMaterial and ConvertMaterial; later ones copy the stored result. One mutex guards
// all the containers: the public methods of the store take it, and the private ones rely on it
// being held.
constexpr double kByteToUnit = 0.00392156862745098;  // 1/255

std::array<float, 3> UnitColour(const std::array<std::int32_t, 3>& bytes) {
    return {static_cast<float>(bytes[0] * kByteToUnit), static_cast<float>(bytes[1] * kByteToUnit),
            static_cast<float>(bytes[2] * kByteToUnit)};
}

}  // namespace

const RenderMaterial& NoRenderMaterial() {
    static const RenderMaterial none;
    return none;
}

RenderMaterial ConvertMaterial(const MaterialFileRecord& record) {
    RenderMaterial material;
    material.ambient = UnitColour(record.ambient);
    material.diffuse = UnitColour(record.diffuse);
    material.specular = UnitColour(record.specular);
    // Shininess 50 gives 0.499 here and a glossiness of about 0.249; shininess 0 gives -0.001,
    // which squaring turns into 0.000001.
    const double shine = std::clamp(record.shininess, 0, 100) * 0.01 - 0.001;
    material.glossiness = static_cast<float>(shine * shine);
    material.transparency = static_cast<float>(std::clamp(record.transparency, 0, 100) * 0.01);
    return material;
}

RenderMaterial& CRenderMaterialStore::LoadRenderMaterial(const std::string& name,
                                                         bool withPictures) {
    const std::lock_guard lock(m_mutex);
    const auto [at, first] = m_loaded.try_emplace({name, withPictures});
    if (first)
        at->second = ReadMaterial(name, withPictures);
    // The caller fills in its own copy, so the stored entry stays as read. A list keeps references
    // returned earlier valid as it grows.
    return m_materials.emplace_back(at->second);
}

RenderMaterial CRenderMaterialStore::ReadMaterial(const std::string& name, bool withPictures) {
    const std::optional<MaterialFileRecord> record = LoadMaterialFile(name, m_materialFolder);
    RenderMaterial material;
    if (!record)
        return material;
    material = ConvertMaterial(*record);
    if (withPictures) {
        for (std::size_t i = 0; i < material.maps.size(); ++i) {
            if (!record->maps[i].empty())
                material.maps[i] =
                    LoadPictureLocked(ResolveMaterialPath(record->maps[i], m_materialFolder));
        }
    }
    // Judged by the loaded pointers, not the recorded names, so a map whose picture could not be
    // read counts as absent.
    material.hasBump = material.maps[kBumpMap] != nullptr;
    material.hasMaps = material.hasBump || material.maps[kTextureMap] != nullptr;
    return material;
}

const Picture* CRenderMaterialStore::LoadPicture(const std::string& path) {
    const std::lock_guard lock(m_mutex);
    return LoadPictureLocked(path);
}

std::size_t CRenderMaterialStore::PictureCount() const {
    const std::lock_guard lock(m_mutex);
    return m_pictures.size();
}

// Needs m_mutex held. std::mutex is not recursive, so ReadMaterial, already under the lock, must
// call this rather than LoadPicture.
const Picture* CRenderMaterialStore::LoadPictureLocked(const std::string& path) {
    for (const Picture& picture : m_pictures) {
        if (picture.path == path)
            return &picture;
    }
    std::optional<Picture> picture = ReadBitmapFile(path);
    if (!picture)
        return nullptr;
    return &m_pictures.emplace_back(std::move(*picture));
}

// Materials and pictures go together because the maps point into m_pictures; references and
// pointers handed out earlier dangle afterwards.
void CRenderMaterialStore::ReleaseRenderMaterials() {
    const std::lock_guard lock(m_mutex);
    m_materials.clear();
    m_loaded.clear();
    m_pictures.clear();
}

}  // namespace orvane
