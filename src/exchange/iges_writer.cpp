// The IGES records: start and global lines, then a directory pass and a parameter pass over
// the entities of every surface, one surface at a time, and the terminate line.
#include "exchange/iges_writer.h"

#include <string_view>
#include <vector>

#include "exchange/iges_surface_entities.h"
#include "exchange/left_out_objects.h"
#include "model/boolean_body.h"
#include "model/object_cast.h"
#include "model/surface.h"
#include "shell/file_sink.h"

namespace orvane {
namespace {

// Deeper than any real body; a damaged file cannot make the writer recurse without end.
constexpr int kMaxDepth = 1000;

// Calls visit(surface, object number) for every surface of first's chain and of its bodies'
// operands; the number is the 1-based position of the top-level object holding it.
template <typename Visit>
void ForEachSurface(const CModelObject& object, int number, int depth, Visit& visit) {
    if (depth > kMaxDepth)
        return;
    if (object.TypeTag() == kTypeSurface) {
        visit(ObjectAs<CSurface>(object), number);
    } else if (object.TypeTag() == kTypeBoolean) {
        for (const auto& operand : ObjectAs<CBoolean>(object).m_operands)
            ForEachSurface(*operand, number, depth + 1, visit);
    }
}

template <typename Visit>
void ForEachSurface(const CModelObject* first, Visit visit) {
    int number = 0;
    for (const CModelObject* o = first; o != nullptr; o = o->m_next)
        ForEachSurface(*o, ++number, 0, visit);
}

std::string Padded(std::string_view text, size_t width, bool left) {
    std::string out;
    if (!left && text.size() < width)
        out.append(width - text.size(), ' ');
    out += text;
    if (left && text.size() < width)
        out.append(width - text.size(), ' ');
    return out;
}

std::string Right(long long v, size_t width) {
    return Padded(std::to_string(v), width, false);
}

// Writes the file to out (anything with Write(std::string_view)) and says what it left out.
template <typename Out>
void WriteIges(const CModelObject* first, Out& out, ExportResult* result) {
    out.Write(Padded("KERV to IGES conversion", 72, true) + "S      1\r\n");
    out.Write(
        "1H,,1H;,6HDesign,8HFilename,8HVELORAND,4HIGES,16,38,7,38,14,6HDesign,   G      1\r\n");
    out.Write(
        "1.0,2,2HMM,1,,13H911129.130000,0.001,1000.0,6HTORVEL,6HTORVEL,5,0;      G      2\r\n");
    std::vector<LeftOutLoop> leftOutLoops;
    std::vector<int> emptySurfaceObjects;
    // Directory pass, then the parameter pass over the same entities, one surface at a time.
    int directoryLine = 0, parameterLine = 0;
    for (const bool directoryPass : {true, false}) {
        int d = 1, p = 1;
        ForEachSurface(first, [&](const CSurface& s, int number) {
            IgesSurfaceEntities surface = SurfaceEntities(s);
            if (directoryPass && result != nullptr) {
                result->skippedNonFinite += (surface.nonFinite ? 1 : 0) + surface.nonFiniteLoops;
                if (surface.noPatch &&
                    (emptySurfaceObjects.empty() || emptySurfaceObjects.back() != number))
                    emptySurfaceObjects.push_back(number);
                for (const int loop : surface.leftOutLoops)
                    leftOutLoops.push_back({number, loop + 1});
            }
            std::vector<int> directory;
            std::vector<int> parameter;
            for (const IgesEntity& e : surface.entities) {
                directory.push_back(d);
                parameter.push_back(p);
                d += 2;
                p += static_cast<int>(ParameterLineCount(e));
            }
            WriteReferences(surface.entities, directory);
            for (size_t k = 0; k < surface.entities.size(); ++k) {
                const IgesEntity& e = surface.entities[k];
                if (directoryPass) {
                    std::string line = Right(e.type, 8) + Right(parameter[k], 8) + Right(0, 8) +
                                       Right(e.type == 128 ? 1 : 0, 8);
                    for (int field = 0; field < 5; ++field)
                        line += Right(0, 8);
                    out.Write(line + "D" + Right(++directoryLine, 7) + "\r\n");
                    line = Right(e.type, 8) + Right(0, 8) + Right(0, 8) +
                           Right(static_cast<long long>(e.lines.size()), 8) + Right(e.form, 8) +
                           std::string(24, ' ') + Right(1, 8);
                    out.Write(line + "D" + Right(++directoryLine, 7) + "\r\n");
                    continue;
                }
                for (const std::string& group : e.lines) {
                    out.Write(Padded(group, 64, true) + Right(directory[k], 8) + "P" +
                              Right(++parameterLine, 7) + "\r\n");
                }
            }
        });
    }
    out.Write("S      1G      2D" + Right(directoryLine, 7) + "P" + Right(parameterLine, 7) +
              std::string(40, ' ') + "T      1\r\n");
    if (result != nullptr)
        result->leftOut = JoinLeftOut(JoinLeftOut(LeftOutObjectsLine(first, kIgesForms),
                                                  LeftOutSurfacesLine(emptySurfaceObjects)),
                                      LeftOutLoopsLine(leftOutLoops));
}

struct TextOut {
    std::string text;
    void Write(std::string_view piece) { text += piece; }
};

}  // namespace

std::string IgesText(const CModelObject* first) {
    TextOut out;
    WriteIges(first, out, nullptr);
    return out.text;
}

ExportResult ExportIges(const CModelObject* first, const std::string& path) {
    ExportResult result;
    CFileSink sink(path, SinkMode::kReplace);
    WriteIges(first, sink, &result);
    result.written = sink.Commit();
    result.error = sink.Error();
    return result;
}

}  // namespace orvane
