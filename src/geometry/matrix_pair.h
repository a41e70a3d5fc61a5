// MatrixPair: the current and base placement every model object carries.
#pragma once

#include "geometry/matrix4f.h"

namespace orvane {

// Edits compute current from base; Commit keeps the edit, Swap withdraws (or re-applies) it.
struct MatrixPair {
    Matrix4f current;
    Matrix4f base;

    friend bool operator==(const MatrixPair&, const MatrixPair&) = default;
};

void Set(MatrixPair& pair, const Matrix4f& matrix);
void Swap(MatrixPair& pair);
void Commit(MatrixPair& pair);
// current = base x delta: the delta acts after the existing placement.
void Compose(MatrixPair& pair, const Matrix4f& delta);
// current translation = base translation + v; the rest of current is unchanged.
void Translate(MatrixPair& pair, Vec3f v);
// current[r][c] = base[r][c] * s[c] for rows 0..3, columns 0..2; column 3 is untouched.
void ScaleAxes(MatrixPair& pair, Vec3f s);
void ScaleUniform(MatrixPair& pair, double factor);

}  // namespace orvane
