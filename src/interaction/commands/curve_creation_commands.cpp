// The Curve menu commands that make curves: the drawing modes and their Adjust forms, Sketch,
// and Line, Circle and Polygon from their dialogs.
#include <memory>
#include <vector>

#include "display/viewport_set.h"
#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/commands/curve_creation_dialogs.h"
#include "interaction/commands/extend_dialog_run.h"
#include "interaction/curve_drawing/curve_adjust_mode.h"
#include "interaction/curve_drawing/curve_drawing_mode.h"
#include "interaction/curve_drawing/sketch_mode.h"
#include "interaction/mode_manager.h"
#include "interaction/program.h"
#include "model/curve.h"
#include "model/object_list.h"
#include "modelling/curve_shapes.h"
#include "shell/resource_ids.h"

namespace orvane {
namespace {

// Installs the drawing mode of kind, or the Adjust pick that leads to it.
void StartDrawing(bool adjust, CurveSymmetry kind, int copies = 1,
                  const Matrix4f& viewStep = Identity()) {
    if (adjust)
        InstallMode(std::make_unique<CCurveAdjustMode>(kind, copies, viewStep));
    else
        InstallMode(std::make_unique<CCurveDrawingMode>(kind, copies, viewStep));
}

// The Extend dialog on the Curve menu's values; a count above 1 starts the mode. "Setup..."
// takes the offsets from a drag and issues the command again.
void ExtendThenDraw(bool adjust) {
    const std::optional<CCurveExtendSettings> request =
        RunExtendDialog<CCurveExtendSettings>(adjust ? kCmdCurveAdjustExtend : kCmdCurveExtend);
    if (!request)
        return;
    if (request->m_count > 1)
        StartDrawing(adjust, CurveSymmetry::Extend, request->m_count, ExtendStepOf(*request));
}

// The Revolve dialog, Full Revolution checked again; a number above 1 starts the mode.
void RevolveThenDraw(bool adjust) {
    CCurveRevolveSettings request = Program().KeptDialogSettings<CCurveRevolveSettings>();
    request.m_fullRevolution = true;
    if (Toolkit().RunDialog(request) != kDialogOk)
        return;
    Program().KeptDialogSettings<CCurveRevolveSettings>() = request;
    if (request.m_number > 1)
        StartDrawing(adjust, CurveSymmetry::Revolve, request.m_number, RevolveStepOf(request));
}

// The world axes of the active view's horizontal and vertical screen directions.
void ViewPlaneAxes(int& h, int& v) {
    const Matrix4f view = HasViews() ? Views().Active().m_viewMatrix : Identity();
    h = WorldAxisOfScreen(view, 0);
    v = WorldAxisOfScreen(view, 1);
}

// Appends a picked curve of points, closed or open, and draws it.
void AppendShape(std::vector<Vec3f> points, bool closed) {
    auto curve = std::make_unique<CCurve>();
    curve->SetPoints(std::move(points));
    curve->m_closed = closed ? 1 : 0;
    RedrawObject(*AppendObject(std::move(curve)));
}

// Runs the dialog of Request on its kept values; on OK keeps them and makes the shape.
template <typename Request, typename Make>
void ShapeFromDialog(Make make) {
    Request request = Program().KeptDialogSettings<Request>();
    if (Toolkit().RunDialog(request) != kDialogOk)
        return;
    Program().KeptDialogSettings<Request>() = request;
    RunOneShot([&request, &make] {
        int h = 0;
        int v = 1;
        ViewPlaneAxes(h, v);
        make(request, h, v);
    });
}

void MakeLine() {
    ShapeFromDialog<CLineRequest>([](const CLineRequest& r, int h, int v) {
        AppendShape(LinePoints(r.m_degrees, h, v), false);
    });
}

void MakeCircle() {
    ShapeFromDialog<CCircleRequest>([](const CCircleRequest& r, int h, int v) {
        const double radius = r.m_diameter ? r.m_size / 2.0 : r.m_size;
        AppendShape(CirclePoints(r.m_count, radius, r.m_acrossVertex, h, v), true);
    });
}

void MakePolygon() {
    ShapeFromDialog<CPolygonRequest>([](const CPolygonRequest& r, int h, int v) {
        AppendShape(PolygonPoints(r.m_sides, r.m_acrossVertex, h, v), true);
    });
}

struct DrawingCommand {
    int id;
    int adjustId;
    CurveSymmetry kind;
};

constexpr DrawingCommand kPlainDrawingCommands[] = {
    {kCmdCurveSimple, kCmdCurveAdjustSimple, CurveSymmetry::Simple},
    {kCmdCurveVertMirror, kCmdCurveAdjustVertMirror, CurveSymmetry::VertMirror},
    {kCmdCurveHoriMirror, kCmdCurveAdjustHoriMirror, CurveSymmetry::HoriMirror},
    {kCmdCurveCycle, kCmdCurveAdjustCycle, CurveSymmetry::Cycle},
};

}  // namespace

Matrix4f ExtendStepOf(const CExtendRequest& request, const Matrix4f& m) {
    return ExtendStep(request.m_offsets[0], request.m_offsets[1], request.m_offsets[2], m);
}

Matrix4f RevolveStepOf(const CRevolveRequest& request, const Matrix4f& m) {
    const double degrees = request.m_fullRevolution && request.m_number > 0
                               ? 360.0 / request.m_number
                               : request.m_degrees;
    return RevolveStep(degrees, request.m_axis, request.m_direction, m);
}

void RegisterCurveCreationCommands(CCommandRegistry& registry) {
    for (const DrawingCommand& command : kPlainDrawingCommands) {
        registry.Register(command.id, RunKind::Mode,
                          [kind = command.kind] { StartDrawing(false, kind); });
        registry.Register(command.adjustId, RunKind::Mode,
                          [kind = command.kind] { StartDrawing(true, kind); });
    }
    registry.Register(kCmdCurveExtend, RunKind::DialogThenMode, [] { ExtendThenDraw(false); });
    registry.Register(kCmdCurveAdjustExtend, RunKind::DialogThenMode, [] { ExtendThenDraw(true); });
    registry.Register(kCmdCurveRevolve, RunKind::DialogThenMode, [] { RevolveThenDraw(false); });
    registry.Register(kCmdCurveAdjustRevolve, RunKind::DialogThenMode,
                      [] { RevolveThenDraw(true); });
    registry.Register(kCmdCurveSketch, RunKind::Mode,
                      [] { InstallMode(std::make_unique<CSketchMode>()); });
    registry.Register(kCmdCurveLine, RunKind::Dialog, MakeLine);
    registry.Register(kCmdCurveCircle, RunKind::Dialog, MakeCircle);
    registry.Register(kCmdCurvePolygon, RunKind::Dialog, MakePolygon);
}

}  // namespace orvane
