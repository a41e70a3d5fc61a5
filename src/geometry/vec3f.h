// Vec3f: the single-precision point and direction of model space, with its operations.
#pragma once

#include <cmath>

namespace orvane {

// Three float32 coordinates with no padding, so arrays of Vec3f are packed x, y, z triples.
struct Vec3f {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3f() = default;
    constexpr Vec3f(float ax, float ay, float az) : x(ax), y(ay), z(az) {}

    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    friend constexpr bool operator==(Vec3f a, Vec3f b) = default;
};

static_assert(sizeof(Vec3f) == 3 * sizeof(float), "Vec3f arrays must be packed");

constexpr Vec3f Add(Vec3f a, Vec3f b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vec3f Subtract(Vec3f a, Vec3f b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vec3f Scale(Vec3f v, float s) {
    return {v.x * s, v.y * s, v.z * s};
}
constexpr Vec3f Scale(float s, Vec3f v) {
    return Scale(v, s);
}

// One reciprocal and three products, as every caller expects the same rounding. s != 0.
constexpr Vec3f Divide(Vec3f v, float s) {
    const float r = 1.0f / s;
    return {v.x * r, v.y * r, v.z * r};
}

constexpr Vec3f Cross(Vec3f a, Vec3f b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr float Dot(Vec3f a, Vec3f b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr float LengthSquared(Vec3f v) {
    return Dot(v, v);
}
// False when a coordinate is infinite or not a number (geometry read from a damaged file).
inline bool IsFinite(Vec3f v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// v scaled to unit length; v itself when its squared length is 1e-10 or less. Inline: every
// lit pixel normalises its normal.
inline Vec3f Normalize(Vec3f v) {
    const float lengthSquared = LengthSquared(v);
    if (!(lengthSquared > 1e-10f))
        return v;
    return Divide(v, std::sqrt(lengthSquared));
}

constexpr Vec3f operator+(Vec3f a, Vec3f b) {
    return Add(a, b);
}
constexpr Vec3f operator-(Vec3f a, Vec3f b) {
    return Subtract(a, b);
}
constexpr Vec3f operator-(Vec3f a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vec3f operator*(Vec3f v, float s) {
    return Scale(v, s);
}
constexpr Vec3f operator*(float s, Vec3f v) {
    return Scale(v, s);
}
constexpr Vec3f operator/(Vec3f v, float s) {
    return Divide(v, s);
}
constexpr Vec3f& operator+=(Vec3f& a, Vec3f b) {
    return a = a + b;
}
constexpr Vec3f& operator-=(Vec3f& a, Vec3f b) {
    return a = a - b;
}

// Degrees typed by the user become radians with this exact constant, and back.
inline constexpr double kDegreesToRadians = 0.017453292519943295;
inline constexpr double kRadiansToDegrees = 57.29577951308232;

}  // namespace orvane
