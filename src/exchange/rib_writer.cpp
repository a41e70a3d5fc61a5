// The RIB scene streamed object by object: the prologue with the view, one attribute block per
// object with its patch and trim curve, and the closing line.
#include "exchange/rib_writer.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "exchange/left_out_objects.h"
#include "exchange/trim_polygons.h"
#include "geometry/bspline_surface.h"
#include "model/boolean_body.h"
#include "model/object_cast.h"
#include "model/surface.h"
#include "shell/file_sink.h"

namespace orvane {
namespace {

// Deeper than any real body; a damaged file cannot make the writer recurse without end.
constexpr int kMaxDepth = 1000;

// Ends inside an open bracket: Write follows it at once with the numbers of the view matrix and
// the closing bracket. The WorldBegin opened here is closed by the WorldEnd that Write puts last.
constexpr std::string_view kPrologue =
    "##RenderMan RIB\r\nversion 3.03\r\n"
    "Projection \"perspective\" \"fov\" [21]\r\n"
    "Scale 1 1 -1\r\n"
    "Translate 0 0 -4\r\n"
    "LightSource \"ambientlight\" 1 \"intensity\" [0.25]\r\n"
    "LightSource \"distantlight\" 2 \"intensity\" [0.75]\"from\" [25 25 25]\"to\" [0 0 -25]\r\n"
    "LightSource \"distantlight\" 3 \"intensity\" [0.75]\"from\" [-25 -25 25]\"to\" [0 0 -25]\r\n"
    "Basis \"b-spline\" 1 \"b-spline\" 1\r\n"
    "WorldBegin\r\n"
    "Scale 0.2 0.2 0.2\r\n"
    "ConcatTransform [";

// Streams the scene to an output with Write(std::string_view) and gathers what it left out.
template <typename Out>
class CRibWriter {
public:
    explicit CRibWriter(Out& out) : m_out(out) {}

    // Meant to run once per writer, since the object number and the lists of what was left out
    // carry on from their last values. The accessors below tell the whole story only after it
    // returns.
    void Write(const CModelObject* first, const Matrix4f& view) {
        m_out.Write(kPrologue);
        // A single infinite or NaN entry discards the whole matrix, because the remaining numbers
        // alone would not make a usable transform. It adds one to the count, however many entries
        // are bad.
        const bool finiteView =
            std::all_of(view.m.begin(), view.m.end(), [](float v) { return std::isfinite(v); });
        const Matrix4f shown = finiteView ? view : Identity();
        m_skippedNonFinite += finiteView ? 0 : 1;
        for (size_t k = 0; k < shown.m.size(); ++k) {
            if (k > 0)
                m_out.Write(" ");
            m_out.Write(GeneralText(shown.m[k]));
        }
        m_out.Write("]\r\n");
        for (const CModelObject* o = first; o != nullptr; o = o->m_next) {
            // Numbers run from 1 along the top-level chain. PutObject does not advance them for
            // operands, so whatever is left out inside a Boolean is reported under the number of
            // its top-level object.
            ++m_objectNumber;
            PutObject(*o, 0);
        }
        m_out.Write("WorldEnd\r\n");
    }

    long SkippedNonFinite() const { return m_skippedNonFinite; }
    const std::vector<LeftOutLoop>& LeftOutLoops() const { return m_leftOutLoops; }
    const std::vector<int>& EmptySurfaceObjects() const { return m_emptySurfaceObjects; }

private:
    void Line(std::string_view text) {
        m_out.Write(text);
        m_out.Write("\r\n");
    }

    // One array of the trim curve: "[" then each polygon's part, then "]".
    template <typename Each>
    void Array(const std::vector<const TrimPolygon*>& polygons, bool ownLines, Each each) {
        // ownLines breaks the line after the bracket only; the callback must write its own
        // separators or line ends.
        m_out.Write(ownLines ? "[\r\n" : "[");
        for (const TrimPolygon* p : polygons)
            each(*p);
        Line("]");
    }

    // The renderer tells the arrays apart by position alone, so their order is fixed: curves per
    // loop, orders, knots, range starts, range ends, point counts, then u, v and w. Each polygon
    // is one loop of one curve of order 2. A triangle gives 4 points with its closing one, 4 + 2 =
    // 6 knots from -1 to 4, and the range 0 to 3.
    void PutTrimCurve(const std::vector<const TrimPolygon*>& polygons, int rows, int cols) {
        auto count = [](const TrimPolygon& p) { return static_cast<int>(p.size()); };
        Line("TrimCurve");
        Array(polygons, false, [&](const TrimPolygon&) { m_out.Write("1 "); });
        Array(polygons, false, [&](const TrimPolygon&) { m_out.Write("2 "); });
        Array(polygons, true, [&](const TrimPolygon& p) {
            for (int k = -1; k <= count(p) + 1; ++k)
                Line(std::to_string(k));
        });
        Array(polygons, false, [&](const TrimPolygon&) { m_out.Write("0 "); });
        Array(polygons, false,
              [&](const TrimPolygon& p) { m_out.Write(std::to_string(count(p)) + " "); });
        Array(polygons, false,
              [&](const TrimPolygon& p) { m_out.Write(std::to_string(count(p) + 1) + " "); });
        // The points scaled to the patch's parameter range, each polygon closed by its first.
        for (const bool u : {true, false}) {
            // Must agree with the range PutKnots writes for the same direction. With 7 rows u runs
            // from 0 to 4, so an x of 0.5 becomes 2.
            const double scale = u ? rows - 3 : cols - 3;
            Array(polygons, true, [&](const TrimPolygon& p) {
                for (int k = 0; k <= count(p); ++k) {
                    // The remainder brings the last step back to point 0, which closes the
                    // polygon. It is also why a polygon passed here must hold at least one point.
                    const TrimPoint point = p[static_cast<size_t>(k % count(p))];
                    Line(GeneralText((u ? point.x : point.y) * scale));
                }
            });
        }
        // One weight for each point, the closing one included; all are 1, so the curves stay plain
        // straight segments.
        Array(polygons, true, [&](const TrimPolygon& p) {
            for (int k = 0; k <= count(p); ++k)
                Line("1");
        });
    }

    // Uniform knots of a cubic, order 4: count + 4 of them, with the range starting at the fourth.
    // For 5 points they are -3 to 5, nine knots, and the range is 0 to 2. At least 4 points are
    // needed for a range that is not empty, which PutSurface checks first.
    void PutKnots(int count) {
        std::string text = std::to_string(count) + " 4 [";
        for (int k = -3; k <= count; ++k)
            text += std::to_string(k) + " ";
        Line(text + "] 0 " + std::to_string(count - 3));
    }

    void PutSurface(const CSurface& s) {
        const PointGrid net = s.EvalNet();
        // A patch needs four points each way; anything smaller would be refused by the renderer.
        if (net.rows < 4 || net.cols < 4) {
            // Several operands of one Boolean can be too small under the same number. Numbers only
            // grow, so comparing with the last entry is enough to list each object once.
            if (m_emptySurfaceObjects.empty() || m_emptySurfaceObjects.back() != m_objectNumber)
                m_emptySurfaceObjects.push_back(m_objectNumber);
            return;
        }
        if (!std::all_of(net.points.begin(), net.points.end(), [](Vec3f p) {
                return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
            })) {
            // Counts the patch once, not its bad points.
            ++m_skippedNonFinite;
            return;
        }
        const WholeSurfaceTrim trim = WholeSurfaceTrimRegions(s, net.rows, net.cols);
        m_skippedNonFinite += trim.nonFiniteLoops;
        for (const int loop : trim.leftOutLoops)
            m_leftOutLoops.push_back({m_objectNumber, loop + 1});
        // Has to be told apart from having no polygons: without a TrimCurve the renderer shows the
        // full patch, so a surface trimmed away entirely would reappear whole.
        if (trim.nothingKept)
            return;
        // These point into trim.regions, so trim must stay alive and unchanged until the curve is
        // written.
        std::vector<const TrimPolygon*> polygons;
        for (const TrimRegion& region : trim.regions) {
            polygons.push_back(&region.outer);
            for (const TrimPolygon& hole : region.holes)
                polygons.push_back(&hole);
        }
        // The trim curve is an attribute that applies to the patches after it, so it comes before
        // NuPatch. The attribute block opened by PutObject keeps it from reaching the next
        // surface.
        if (!polygons.empty())
            PutTrimCurve(polygons, net.rows, net.cols);
        Line("NuPatch");
        PutKnots(net.rows);
        PutKnots(net.cols);
        Line("\"P\" [");
        // The row index runs fastest, matching the knots above, where rows are u and come first.
        // Swapping the loops would transpose the patch.
        for (int j = 0; j < net.cols; ++j) {
            for (int i = 0; i < net.rows; ++i) {
                const Vec3f p = net.at(i, j);
                Line(GeneralText(p.x) + " " + GeneralText(p.y) + " " + GeneralText(p.z));
            }
        }
        Line("]");
    }

    // Writes a block for every object it is given, even one that puts nothing inside, so begin and
    // end stay paired. An operand at depth 1001 gets an empty block and its own operands are not
    // visited.
    void PutObject(const CModelObject& object, int depth) {
        Line("AttributeBegin");
        if (depth <= kMaxDepth) {
            if (object.TypeTag() == kTypeSurface) {
                PutSurface(ObjectAs<CSurface>(object));
            } else if (object.TypeTag() == kTypeBoolean) {
                for (const auto& operand : ObjectAs<CBoolean>(object).m_operands)
                    PutObject(*operand, depth + 1);
            }
        }
        Line("AttributeEnd");
    }

    Out& m_out;
    int m_objectNumber = 0;
    long m_skippedNonFinite = 0;
    std::vector<LeftOutLoop> m_leftOutLoops;
    std::vector<int> m_emptySurfaceObjects;
};

// Offers the same Write as the file sink, so that text in memory and files come from one template.
struct TextOut {
    std::string text;
    void Write(std::string_view piece) { text += piece; }
};

}  // namespace

std::string RibText(const CModelObject* first, const Matrix4f& view) {
    TextOut out;
    CRibWriter<TextOut>(out).Write(first, view);
    return out.text;
}

// The writer's counts are read after Write has filled them, and the sink's error after Commit,
// which can itself fail.
ExportResult ExportRib(const CModelObject* first, const std::string& path, const Matrix4f& view) {
    ExportResult result;
    CFileSink sink(path, SinkMode::kReplace);
    CRibWriter<CFileSink> writer(sink);
    writer.Write(first, view);
    result.written = sink.Commit();
    result.error = sink.Error();
    result.skippedNonFinite = writer.SkippedNonFinite();
    result.leftOut = JoinLeftOut(JoinLeftOut(LeftOutObjectsLine(first, kRibForms),
                                             LeftOutSurfacesLine(writer.EmptySurfaceObjects())),
                                 LeftOutLoopsLine(writer.LeftOutLoops()));
    return result;
}

}  // namespace orvane
