// Signed tetrahedra from the origin to every face triangle, summed in double.
#include "manufacturing/mesh_volume.h"

#include <cmath>

#include "model/poly_mesh.h"

namespace orvane {

// Adds up the triple product a · (b × c) of each placed triangle, six times its tetrahedron's
// signed volume; a mesh wound inside out only turns the sum negative, hence the absolute value at
// the end.
double ClosedMeshVolume(const CPolyMesh& mesh, const Matrix4f& placement) {
    double sum = 0.0;
    mesh.ForEachFace([&](int /*face*/, std::span<const std::int32_t> indices) {
        if (indices.size() < 3 || !mesh.FaceIsValid(indices))
            return;
        auto point = [&](std::size_t k) {
            return TransformPoint(placement, mesh.m_points[static_cast<std::size_t>(indices[k])]);
        };
        const Vec3f a = point(0);
        // A face of n corners gives n - 2 triangles: a quad gives 0-1-2 and 0-2-3.
        for (std::size_t k = 1; k + 1 < indices.size(); ++k) {
            const Vec3f b = point(k);
            const Vec3f c = point(k + 1);
            const double cx = static_cast<double>(b.y) * c.z - static_cast<double>(b.z) * c.y;
            const double cy = static_cast<double>(b.z) * c.x - static_cast<double>(b.x) * c.z;
            const double cz = static_cast<double>(b.x) * c.y - static_cast<double>(b.y) * c.x;
            sum += a.x * cx + a.y * cy + a.z * cz;
        }
    });
    return std::fabs(sum) / 6.0;
}

}  // namespace orvane
