// RenderMaterial: a material as the renderer uses it, and the store that loads materials and
// caches their pictures while one picture is built.
#pragma once

#include <array>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "geometry/matrix4f.h"
#include "model/bmp_reader.h"
#include "model/material_file.h"

namespace orvane {

struct RenderMaterial {
    std::array<float, 3> ambient{};  // the file's 0-255 values times 1/255, not clamped
    std::array<float, 3> diffuse{};
    std::array<float, 3> specular{};
    float glossiness = 0.0f;    // (s * 0.01 - 0.001)^2, s the shininess clamped to 0..100
    float transparency = 0.0f;  // the transparency clamped to 0..100, times 0.01
    // texture, bump, reflection and shininess pictures (owned by the store), each maybe none.
    std::array<const Picture*, 4> maps{};
    bool hasMaps = false;  // a texture or a bump picture is present
    bool hasBump = false;
    // Filled by the renderer from the object.
    int mappingKind = 0;
    Matrix4f mappingFrame;  // identity
};

// What a surface without a material is lit as: zero colours, glossiness and transparency, no
// pictures (as a material that cannot be read).
const RenderMaterial& NoRenderMaterial();

// The colours, glossiness and transparency of record (no pictures).
RenderMaterial ConvertMaterial(const MaterialFileRecord& record);

// Owns the render materials and pictures of one picture being built; Release (or destruction)
// frees them all together. The threads of one pass may share a store: loading is serialised,
// each material file and each picture is read once, and what a load returns stays where it is
// until Release.
class CRenderMaterialStore {
public:
    explicit CRenderMaterialStore(std::string materialFolder = MaterialFolder())
        : m_materialFolder(std::move(materialFolder)) {}

    // The material file name resolves to, converted; with withPictures its four maps are
    // resolved the same way and loaded through the cache. A material that cannot be read has
    // zero colours, glossiness and transparency and no pictures. Each call gets a material of
    // its own (the caller fills in its mapping), read from the file on the name's first load
    // only. The result lives until Release.
    RenderMaterial& LoadRenderMaterial(const std::string& name, bool withPictures);
    // The picture of path from the cache (keyed by the exact text), read on first use; nullptr
    // when it cannot be read.
    const Picture* LoadPicture(const std::string& path);
    // Frees every render material and every cached picture.
    void ReleaseRenderMaterials();

    std::size_t PictureCount() const;

private:
    const Picture* LoadPictureLocked(const std::string& path);
    RenderMaterial ReadMaterial(const std::string& name, bool withPictures);  // m_mutex held

    std::string m_materialFolder;
    mutable std::mutex m_mutex;
    std::list<RenderMaterial> m_materials;
    // The first load of each name with and without pictures, as converted from its file.
    std::map<std::pair<std::string, bool>, RenderMaterial> m_loaded;
    std::list<Picture> m_pictures;
};

}  // namespace orvane
