// CPolyMesh: a polygon mesh whose vertices are the object's points.
#pragma once

#include <cstddef>
#include <span>
#include <type_traits>
#include <vector>

#include "model/point_set_object.h"

namespace orvane {

class CPolyMesh : public CPointSetObject {
public:
    CPolyMesh() = default;
    static constexpr ObjectType kType = kTypePolyMesh;
    ObjectType TypeTag() const override { return kType; }
    void DrawWireframe(CDrawDevice& device, int mode) override;
    std::unique_ptr<CRenderNode> BuildShadingMesh(Matrix4f matrix,
                                                  const ScanBuild& build) const override;
    std::unique_ptr<CModelObject> Clone() const override;
    bool ReadBody(CByteReader& reader) override;
    void WriteBody(CByteWriter& writer) const override;

    int FaceCount() const { return static_cast<int>(m_faceSizes.size()); }

    // Calls fn(face, indices) for each face in order with its vertex indices; an fn that
    // returns bool stops the walk by returning false. Faces are placed by the running sum of
    // their vertex counts, so the walk also ends at a count that is negative or runs past the
    // index list: nothing after it can be placed.
    template <typename Fn>
    void ForEachFace(Fn&& fn) const {
        std::size_t start = 0;
        for (int face = 0; face < FaceCount(); ++face) {
            const std::int32_t size = m_faceSizes[static_cast<std::size_t>(face)];
            if (size < 0 || static_cast<std::size_t>(size) > m_faceIndices.size() - start)
                return;
            const std::span<const std::int32_t> indices(m_faceIndices.data() + start,
                                                        static_cast<std::size_t>(size));
            start += static_cast<std::size_t>(size);
            if constexpr (std::is_same_v<decltype(fn(face, indices)), bool>) {
                if (!fn(face, indices))
                    return;
            } else {
                fn(face, indices);
            }
        }
    }
    // True when every index of the face names one of the points. A mesh read from a file may
    // hold other faces: they are kept and saved as read, and every user leaves them out.
    bool FaceNamesPoints(std::span<const std::int32_t> indices) const;
    // FaceNamesPoints, and every point the face names is finite: only such a face is drawn and
    // picked (writers that count the faces left for their numbers check the points themselves).
    bool FaceIsValid(std::span<const std::int32_t> indices) const;

    std::vector<std::int32_t> m_faceSizes;    // vertex count of each face
    std::vector<std::int32_t> m_faceIndices;  // all faces' vertex indices, face after face

protected:
    // Every field as declared; only Clone copies (see CModelObject).
    CPolyMesh(const CPolyMesh& source) = default;
};

}  // namespace orvane
