// MatrixPair operations: the current/base discipline of interactive edits.
#include "geometry/matrix_pair.h"

#include <utility>

namespace orvane {

// Edits read base and write current, so repeating one before Commit replaces the earlier result
// instead of accumulating.
void Set(MatrixPair& pair, const Matrix4f& matrix) {
    pair.current = matrix;
    pair.base = matrix;
}

void Swap(MatrixPair& pair) {
    std::swap(pair.current, pair.base);
}

void Commit(MatrixPair& pair) {
    pair.base = pair.current;
}

void Compose(MatrixPair& pair, const Matrix4f& delta) {
    pair.current = Multiply(pair.base, delta);
}

void Translate(MatrixPair& pair, Vec3f v) {
    pair.current[12] = pair.base[12] + v.x;
    pair.current[13] = pair.base[13] + v.y;
    pair.current[14] = pair.base[14] + v.z;
}

// Row 3 is scaled too, so the translation grows with the object: x = 2 with s.x = 3 becomes 6.
void ScaleAxes(MatrixPair& pair, Vec3f s) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            pair.current(r, c) = pair.base(r, c) * s[c];
}

void ScaleUniform(MatrixPair& pair, double factor) {
    // The product is formed in double and rounded to float once.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            pair.current(r, c) = static_cast<float>(pair.base(r, c) * factor);
}

}  // namespace orvane
