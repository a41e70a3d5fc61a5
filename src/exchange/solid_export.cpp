// The print-ready export: make, check, write.
#include "exchange/solid_export.h"

#include <algorithm>
#include <cctype>

#include "exchange/mesh_boolean.h"
#include "shell/file_sink.h"
#include "shell/progress.h"

namespace orvane {
namespace {

// The character goes through unsigned char because tolower is undefined for negative values, which
// bytes of a non-ASCII path may have as plain char.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The length test must come first: for a shorter s the subtraction would wrap round to a huge
// position.
bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Gives "a; b" for two lines and an empty string for none, which callers take to mean there is
// nothing to report.
std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines)
        out += (out.empty() ? "" : "; ") + l;
    return out;
}

std::string Bodies(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " body" : " bodies");
}

// Why the body cannot be printed, or empty.
std::string Unsound(const PrintBody& body) {
    // The tests build on one another: a signed volume means something only for a closed mesh, so
    // it comes last.
    const MeshSoundness s = SoundnessOf(body.mesh);
    if (!s.Closed())
        return body.name + " is not closed: " + std::to_string(s.openEdges + s.nonManifoldEdges) +
               " open edges";
    if (!s.Manifold())
        return body.name + " is not manifold at " + std::to_string(s.nonManifoldPoints) + " points";
    // Written as a negated comparison so that NaN fails too, along with zero and the negative
    // volume of a mesh turned inside out.
    if (!(SignedVolume(body.mesh) > 0))
        return body.name + " has no positive volume";
    return {};
}

// Only the 3MF writer reports through error. For the other formats it stays as passed in, and a
// failed write shows when the sink is committed.
void Write(const PrintSolids& solids, SolidFormat format, CFileSink& sink, std::string& error) {
    switch (format) {
        case SolidFormat::AsciiStl:
            WriteAsciiStl(solids.bodies, sink);
            break;
        case SolidFormat::BinaryStl:
            WriteBinaryStl(solids.bodies, sink);
            break;
        case SolidFormat::Obj:
            WriteObj(solids.bodies, sink);
            break;
        case SolidFormat::ThreeMf:
            error = Write3mf(solids.bodies, sink);
            break;
    }
}

}  // namespace

// Ignores case, so "Ring.STL" is accepted. binary matters for .stl alone.
std::optional<SolidFormat> SolidFormatOfPath(const std::string& path, bool binary) {
    const std::string p = Lower(path);
    if (EndsWith(p, ".stl"))
        return binary ? SolidFormat::BinaryStl : SolidFormat::AsciiStl;
    if (EndsWith(p, ".3mf"))
        return SolidFormat::ThreeMf;
    if (EndsWith(p, ".obj"))
        return SolidFormat::Obj;
    return std::nullopt;
}

// Stops at the first unsound body, whose problem becomes the line, with both warnings left empty.
// Thin walls and separate pieces never clear sound, so they do not hold back the export. An empty
// list would pass as "0 bodies"; ExportSolid turns it away beforehand.
SolidCheck CheckPrintBodies(const PrintSolids& solids, double thinWall) {
    SolidCheck check;
    double volume = 0;
    std::vector<std::string> thin;
    std::vector<std::string> pieces;
    for (const PrintBody& body : solids.bodies) {
        const std::string problem = Unsound(body);
        if (!problem.empty()) {
            check.sound = false;
            check.line = problem;
            return check;
        }
        volume += SignedVolume(body.mesh);
        const ThinWalls walls = FindThinWalls(body.mesh, thinWall);
        if (walls.count > 0)
            thin.push_back(std::to_string(walls.count) + " places thinner than " +
                           GeneralText(thinWall) + " mm in " + body.name + ", the thinnest " +
                           GeneralText(walls.thinnest, 3) + " mm");
        if (const int shells = ShellCount(body.mesh); shells > 1)
            pieces.push_back(body.name + " in " + std::to_string(shells) + " separate pieces");
    }
    check.line =
        Bodies(solids.bodies.size()) + ", closed and manifold, " + FixedText(volume, 2) + " mm3";
    check.thinWalls = Join(thin);
    check.pieces = Join(pieces);
    return check;
}

SolidExportResult ExportSolid(const CModelObject* first, const std::string& path,
                              SolidFormat format, const CGemLibrary& gems,
                              const PrintOptions& options, CProgress& progress) {
    SolidExportResult out;
    const PrintSolids solids = BuildPrintSolids(first, gems, options, progress);
    // Filled before any return, so that a cancelled or failed export still names the objects left
    // out.
    out.file.leftOut = Join(solids.leftOut);
    // Tested before the empty list, because a cancelled build has no bodies either and would
    // otherwise be reported as an error.
    if (solids.cancelled) {
        out.file.cancelled = true;
        return out;
    }
    if (solids.bodies.empty()) {
        out.file.error = "nothing could be made solid";
        return out;
    }
    out.check = CheckPrintBodies(solids, options.thinWall);
    if (!out.check.sound) {
        out.file.error = out.check.line;  // a broken file is never written
        return out;
    }
    // Opened only once the bodies have passed, so the returns above never touch the path.
    CFileSink sink(path, SinkMode::kReplace);
    std::string error;
    Write(solids, format, sink, error);
    // Returns without Commit, so written stays unset and a half-made package does not take the
    // place of the file.
    if (!error.empty()) {
        out.file.error = error;
        return out;
    }
    out.file.written = sink.Commit();
    out.file.error = sink.Error();
    for (const PrintBody& b : solids.bodies)
        out.facets += static_cast<long>(b.mesh.triangles.size());
    return out;
}

ExportResult ExportSolidResult(const CModelObject* first, const std::string& path,
                               SolidFormat format, const CGemLibrary& gems,
                               const PrintOptions& options, CProgress& progress) {
    // Only file is moved out of solid below; its check is still read afterwards.
    SolidExportResult solid = ExportSolid(first, path, format, gems, options, progress);
    ExportResult result = std::move(solid.file);
    // With nothing else to show, the error carries the reasons, as in "nothing could be made
    // solid: object 3 could not be made solid: its operand 2 is not closed". After a successful
    // write they stay in leftOut alone.
    if (!result.written && !result.cancelled && !result.leftOut.empty())
        result.error += ": " + result.leftOut;
    if (result.written) {
        result.check = solid.check.line;
        // Thin walls come before pieces, each added only if there is something to say.
        for (const std::string* warning : {&solid.check.thinWalls, &solid.check.pieces}) {
            if (!warning->empty())
                result.check += "; warning: " + *warning;
        }
    }
    return result;
}

}  // namespace orvane
