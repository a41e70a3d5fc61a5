// The arithmetic of the transform slots: matrices conjugated into an object's frame, moves,
// and scalings about the world origin or the object's origin.
#include "model/object_transform.h"

namespace orvane {
namespace {

Vec3f Origin(const Matrix4f& frame) {
    return {frame[12], frame[13], frame[14]};
}

Matrix4f Translation(Vec3f v) {
    Matrix4f m = Identity();
    m[12] = v.x;
    m[13] = v.y;
    m[14] = v.z;
    return m;
}

// The world matrix that applies `local` in the frame the mode selects (row vectors: into the
// frame, the local matrix, back out).
Matrix4f InFrame(const Matrix4f& local, int originMode, const Matrix4f& frame) {
    if (originMode == kOriginObjectAxes)
        return Multiply(Multiply(Inverse(frame, 4), local), frame);
    const Vec3f origin = Origin(frame);
    return Multiply(Multiply(Translation(-origin), local), Translation(origin));
}

}  // namespace

ObjectTransform ObjectTransform::FromMatrix(const Matrix4f& matrix, int originMode,
                                            const Matrix4f& frame) {
    ObjectTransform t;
    t.m_kind = Kind::Matrix;
    const bool aboutObject = originMode == kOriginObjectAxes || originMode == kOriginObjectOrigin;
    t.m_matrix = aboutObject ? InFrame(matrix, originMode, frame) : matrix;
    return t;
}

ObjectTransform ObjectTransform::FromOffset(Vec3f offset, int originMode, const Matrix4f& frame) {
    ObjectTransform t;
    t.m_kind = Kind::Offset;
    t.m_offset = originMode == kOriginObjectAxes ? TransformDirection(frame, offset) : offset;
    return t;
}

ObjectTransform ObjectTransform::FromFactor(double factor, int originMode, const Matrix4f& frame) {
    ObjectTransform t;
    t.m_kind = Kind::Factor;
    t.m_factor = factor;
    // A uniform scaling looks the same along any axes: only the fixed point depends on mode.
    const bool aboutObject = originMode == kOriginObjectAxes || originMode == kOriginObjectOrigin;
    t.m_center = aboutObject ? Origin(frame) : Vec3f{};
    return t;
}

ObjectTransform ObjectTransform::FromFactors(Vec3f factors, int originMode, const Matrix4f& frame) {
    ObjectTransform t;
    if (originMode == kOriginObjectAxes) {
        Matrix4f scaling = Identity();
        for (int axis = 0; axis < 3; ++axis)
            scaling(axis, axis) = factors[axis];
        t.m_kind = Kind::Matrix;
        t.m_matrix = InFrame(scaling, originMode, frame);
        return t;
    }
    t.m_kind = Kind::Factors;
    t.m_factors = factors;
    t.m_center = originMode == kOriginObjectOrigin ? Origin(frame) : Vec3f{};
    return t;
}

Vec3f ObjectTransform::MapPoint(Vec3f base) const {
    switch (m_kind) {
        case Kind::Matrix:
            return TransformPoint(m_matrix, base);
        case Kind::Offset:
            return base + m_offset;
        case Kind::Factor: {
            Vec3f p;
            for (int axis = 0; axis < 3; ++axis)
                p[axis] =
                    static_cast<float>(m_center[axis] + (base[axis] - m_center[axis]) * m_factor);
            return p;
        }
        case Kind::Factors: {
            Vec3f p;
            for (int axis = 0; axis < 3; ++axis)
                p[axis] = m_center[axis] + (base[axis] - m_center[axis]) * m_factors[axis];
            return p;
        }
    }
    return base;
}

void ObjectTransform::MapPair(MatrixPair& pair) const {
    switch (m_kind) {
        case Kind::Matrix:
            Compose(pair, m_matrix);
            return;
        case Kind::Offset:
            Translate(pair, m_offset);
            return;
        case Kind::Factor:
            ScaleUniform(pair, m_factor);
            break;
        case Kind::Factors:
            ScaleAxes(pair, m_factors);
            break;
    }
    // The scalings above are about the world origin; about another fixed point the linear rows
    // are the same and only the translation differs.
    const Vec3f origin = MapPoint(Origin(pair.base));
    pair.current[12] = origin.x;
    pair.current[13] = origin.y;
    pair.current[14] = origin.z;
}

}  // namespace orvane
