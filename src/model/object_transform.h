// ObjectTransform: one move, scaling or matrix of the transform slots, resolved against an
// object's frame, that maps points and frame pairs from base to current.
#pragma once

#include "geometry/matrix_pair.h"
#include "model/object_state.h"

namespace orvane {

// A transform in world terms. originMode is resolved at construction: 0 acts about the world
// origin along world axes, 2 about the object frame's origin along world axes, 1 about that
// origin along the frame's own axes. Any other mode is taken as 0.
class ObjectTransform {
public:
    // A general matrix (rotations, flips, deformations; may carry a perspective term).
    static ObjectTransform FromMatrix(const Matrix4f& matrix, int originMode,
                                      const Matrix4f& frame);
    // A translation; with mode 1 the offset is first turned by the frame's axes.
    static ObjectTransform FromOffset(Vec3f offset, int originMode, const Matrix4f& frame);
    // A uniform scaling by a double factor.
    static ObjectTransform FromFactor(double factor, int originMode, const Matrix4f& frame);
    // A scaling by one factor per axis.
    static ObjectTransform FromFactors(Vec3f factors, int originMode, const Matrix4f& frame);

    // The image of a base point.
    Vec3f MapPoint(Vec3f base) const;
    // current = the image of base; base is left alone.
    void MapPair(MatrixPair& pair) const;

private:
    enum class Kind { Matrix, Offset, Factor, Factors };

    Kind m_kind = Kind::Matrix;
    Matrix4f m_matrix;  // Kind::Matrix: the world matrix
    Vec3f m_offset;     // Kind::Offset: the world offset
    double m_factor = 1.0;
    Vec3f m_factors{1.0f, 1.0f, 1.0f};
    Vec3f m_center;  // Kind::Factor and Kind::Factors: the fixed point
};

}  // namespace orvane
