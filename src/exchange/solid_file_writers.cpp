// The STL and OBJ writers of print-ready bodies.
#include "exchange/solid_file_writers.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "exchange/stl_writer.h"
#include "model/gem_library.h"
#include "shell/file_sink.h"

namespace orvane {
namespace {

static_assert(std::endian::native == std::endian::little, "STL bytes are written as held");

// Model coordinates are doubles, but STL stores float32. Narrowing happens here, before the normal
// is taken, so the normal and the corners in the file come from the same rounded values.
Vec3f AsFloat(const MeshPoint& p) {
    return {static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])};
}

// From the float corners as written, in float, the arithmetic every STL reader checks the
// normal with: a sliver that the Booleans leave keeps the normal a reader finds for it.
Vec3f UnitNormal(Vec3f a, Vec3f b, Vec3f c) {
    const Vec3f e1 = b - a;
    const Vec3f e2 = c - a;
    const Vec3f n{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x};
    const double length = std::sqrt(double(n.x) * n.x + double(n.y) * n.y + double(n.z) * n.z);
    // Written as a negated test so that a NaN length is caught along with zero; dividing by either
    // would put NaN into the file. The squares are summed in double, where the tiny components of
    // a sliver do not underflow as they could in float.
    if (!(length > 0))
        return {};
    return {static_cast<float>(n.x / length), static_cast<float>(n.y / length),
            static_cast<float>(n.z / length)};
}

// Returns the position just past the 12 bytes written, so that calls chain: the normal fills bytes
// 0 to 11 of a facet and the three corners bytes 12 to 47.
char* PutFloats(char* out, Vec3f v) {
    const float f[3] = {v.x, v.y, v.z};
    std::memcpy(out, f, sizeof f);
    return out + sizeof f;
}

// The caller must leave 32 bytes free. The shortest text of a double takes at most 24 characters,
// and no terminator is written, so the returned end is the only mark of its length.
char* PutNumber(char* out, double v) {
    return std::to_chars(out, out + 32, v).ptr;
}

}  // namespace

void WriteBinaryStl(std::span<const PrintBody> bodies, CFileSink& sink) {
    // The unused header bytes stay zero. Many readers take a file that starts with "solid" for
    // ASCII STL, so the title must not start with that word, and it must fit in 80 bytes.
    char header[80] = {};
    const std::string_view title = "orvane solid, millimetres";
    std::memcpy(header, title.data(), title.size());
    sink.Write(std::string_view(header, sizeof header));
    // The format puts the count before the facets, so the bodies are gone through twice. It must
    // equal the number of facets written below: two bodies of 12 triangles give 24, and a file of
    // 80 + 4 + 24 * 50 = 1284 bytes.
    std::uint32_t count = 0;
    for (const PrintBody& b : bodies)
        count += static_cast<std::uint32_t>(b.mesh.triangles.size());
    char word[4];
    std::memcpy(word, &count, sizeof word);
    sink.Write(std::string_view(word, sizeof word));
    char facet[50] = {};
    for (const PrintBody& b : bodies) {
        for (const auto& t : b.mesh.triangles) {
            const Vec3f p[3] = {AsFloat(b.mesh.points[static_cast<std::size_t>(t[0])]),
                                AsFloat(b.mesh.points[static_cast<std::size_t>(t[1])]),
                                AsFloat(b.mesh.points[static_cast<std::size_t>(t[2])])};
            char* out = PutFloats(facet, UnitNormal(p[0], p[1], p[2]));
            for (const Vec3f& q : p)
                out = PutFloats(out, q);
            sink.Write(std::string_view(facet, sizeof facet));  // the attribute word stays 0
        }
    }
}

void WriteAsciiStl(std::span<const PrintBody> bodies, CFileSink& sink) {
    const CGemLibrary noGems;
    CStlWriter writer(noGems, sink);
    for (const PrintBody& b : bodies) {
        for (const auto& t : b.mesh.triangles)
            writer.StlFacet(AsFloat(b.mesh.points[static_cast<std::size_t>(t[0])]),
                            AsFloat(b.mesh.points[static_cast<std::size_t>(t[1])]),
                            AsFloat(b.mesh.points[static_cast<std::size_t>(t[2])]));
    }
    writer.Finish();
}

void WriteObj(std::span<const PrintBody> bodies, CFileSink& sink) {
    sink.Write("# orvane solid, millimetres\n");
    // OBJ numbers its vertices from 1 and through the whole file, not per object. After a first
    // body of 8 points, base is 9, so point 0 of the second body is written as 9.
    long base = 1;
    // Holds the longest line: a letter, three numbers of up to 24 characters with a space before
    // each, and the newline make 77.
    char line[128];
    for (const PrintBody& b : bodies) {
        sink.Write("o " + b.name + "\n");
        for (const MeshPoint& p : b.mesh.points) {
            char* out = line;
            *out++ = 'v';
            for (const double v : p) {
                *out++ = ' ';
                out = PutNumber(out, v);
            }
            *out++ = '\n';
            sink.Write(std::string_view(line, static_cast<std::size_t>(out - line)));
        }
        for (const auto& t : b.mesh.triangles) {
            char* out = line;
            *out++ = 'f';
            for (const int k : t) {
                *out++ = ' ';
                out = std::to_chars(out, out + 24, base + k).ptr;
            }
            *out++ = '\n';
            sink.Write(std::string_view(line, static_cast<std::size_t>(out - line)));
        }
        // Advanced only after the body's faces are written, since they still count from its own
        // first point.
        base += static_cast<long>(b.mesh.points.size());
    }
}

}  // namespace orvane
