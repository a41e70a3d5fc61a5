// Matching the edges of a shell's triangles in both directions, and its signed volume.
#include "exchange/enclosed_volume.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "geometry/tolerances.h"

namespace orvane {
namespace {

struct Key {
    std::int64_t x, y, z;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    size_t operator()(const Key& k) const {
        const auto mix = [](std::uint64_t h, std::int64_t v) {
            return (h ^ static_cast<std::uint64_t>(v)) * 0x100000001b3ull;
        };
        return static_cast<size_t>(mix(mix(mix(0xcbf29ce484222325ull, k.x), k.y), k.z));
    }
};

// Rounded coordinates past this no longer fit the key; such a corner cannot be numbered.
constexpr double kLargestRounded = 9.0e18;

std::optional<std::int64_t> Rounded(float c) {
    const double r = std::floor(static_cast<double>(c) / kCoincident + 0.5);
    if (!(std::fabs(r) < kLargestRounded))
        return std::nullopt;
    return static_cast<std::int64_t>(r);
}

}  // namespace

std::optional<double> EnclosedVolume(std::span<const Vec3f> points,
                                     std::span<const std::array<int, 3>> triangles) {
    // Corners that round alike get one number, so seams and poles close up.
    std::unordered_map<Key, int, KeyHash> numbers;
    std::vector<int> number(points.size());
    for (size_t k = 0; k < points.size(); ++k) {
        const Vec3f p = points[k];
        const std::optional<std::int64_t> x = Rounded(p.x), y = Rounded(p.y), z = Rounded(p.z);
        if (!x || !y || !z)
            return std::nullopt;  // not finite, or too far out to compare corners
        const Key key{*x, *y, *z};
        number[k] = numbers.try_emplace(key, static_cast<int>(numbers.size())).first->second;
    }
    // Each edge counts +1 run one way and -1 the other; a closed, agreeing shell sums to 0.
    std::unordered_map<std::uint64_t, int> edges;
    double volume = 0;
    for (const auto& t : triangles) {
        const int a = number[static_cast<size_t>(t[0])], b = number[static_cast<size_t>(t[1])],
                  c = number[static_cast<size_t>(t[2])];
        if (a == b || b == c || c == a)
            continue;
        for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
            const auto low = static_cast<std::uint64_t>(std::min(from, to));
            const auto high = static_cast<std::uint64_t>(std::max(from, to));
            edges[(low << 32) | high] += from < to ? 1 : -1;
        }
        const Vec3f p = points[static_cast<size_t>(t[0])], q = points[static_cast<size_t>(t[1])],
                    r = points[static_cast<size_t>(t[2])];
        volume += (double(p.x) * (double(q.y) * r.z - double(q.z) * r.y) +
                   double(p.y) * (double(q.z) * r.x - double(q.x) * r.z) +
                   double(p.z) * (double(q.x) * r.y - double(q.y) * r.x)) /
                  6;
    }
    if (edges.empty())
        return std::nullopt;
    for (const auto& [edge, balance] : edges) {
        if (balance != 0)
            return std::nullopt;
    }
    return volume;
}

}  // namespace orvane
