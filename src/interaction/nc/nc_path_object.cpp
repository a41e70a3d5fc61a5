// Drawing the NC path: one polyline per run of moves of one kind.
#include "interaction/nc/nc_path_object.h"

#include "display/draw_device.h"

namespace orvane {

namespace {

constexpr int kQuickWireFrameMode = 10;

}  // namespace

CNcPathObject::CNcPathObject(std::string fileName, double scale)
    : m_fileName(std::move(fileName)), m_scale(scale), m_path(ReadNcPathFile(m_fileName, scale)) {}

void CNcPathObject::DrawWireframe(CDrawDevice& device, int mode) {
    if (mode == kQuickWireFrameMode)
        return;
    const std::vector<NcPathPoint>& points = m_path.points;
    std::vector<Vec3f> run;
    for (std::size_t k = 1; k < points.size();) {
        // A run of moves of one kind starts at the point before its first move.
        const bool rapid = points[k].rapid;
        run.assign(1, points[k - 1].at);
        for (; k < points.size() && points[k].rapid == rapid; ++k)
            run.push_back(points[k].at);
        device.SetColor(rapid ? kNcRapidColour : kNcCutColour);
        device.BeginPrimitive(kPolyline);
        device.Vertices(run.data(), static_cast<int>(run.size()));
        device.EndPrimitive();
    }
}

std::unique_ptr<CModelObject> CNcPathObject::Clone() const {
    return std::unique_ptr<CModelObject>(new CNcPathObject(*this));
}

}  // namespace orvane
