// The Deform menu: XForm, the six deformation tools and the Flip 90 quarter turns.
#include <memory>

#include "display/viewport_set.h"
#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/commands/deform_dialogs.h"
#include "interaction/deform/deform_tool.h"
#include "interaction/deform/xform_tool.h"
#include "interaction/mode_manager.h"
#include "interaction/program.h"
#include "model/object_list.h"
#include "modelling/xform_math.h"
#include "shell/resource_ids.h"

namespace orvane {
namespace {

struct DeformCommand {
    int id;
    DeformKind kind;
};

// Pairs each menu command with the deformation it starts. RegisterDeformCommands walks this table,
// so a new row is enough to register another kind.
constexpr DeformCommand kDeformCommands[] = {
    {kCmdDeformBend, DeformKind::Bend},       {kCmdDeformTaper, DeformKind::Taper},
    {kCmdDeformSkew, DeformKind::Skew},       {kCmdDeformTwist, DeformKind::Twist},
    {kCmdDeformSkTwist, DeformKind::SkTwist}, {kCmdDeformWhirl, DeformKind::Whirl},
};

// Every picked object turned a quarter about the world origin, relative to the active view.
void Flip90(int column, int sign) {
    // Views().Active() below needs a view; without one the command does nothing.
    if (!HasViews())
        return;
    // Built once, before the walk, so every picked object gets the same turn as seen in the active
    // view.
    const Matrix4f turn = Flip90Matrix(Views().Active().m_viewMatrix, column, sign);
    const int picked = ForEachObject(
        [&turn](CModelObject& object) {
            object.Commit(true);
            object.ApplyMatrix(turn, 0, true);
        },
        kStatePicked, 0);
    // With nothing picked the count is 0 and no redraw is spent.
    if (picked > 0)
        RedrawAll();
}

// The XForm dialog, then the tool of the button chosen; Cancel leaves the current mode.
void Xform() {
    // The dialog edits a copy, so an origin changed before Cancel is dropped with it.
    CXformRequest request = Program().KeptDialogSettings<CXformRequest>();
    const int code = Toolkit().RunDialog(request);
    XformOp op = XformOp::Move;
    switch (code) {
        case CXformRequest::kMoveCode:
            op = XformOp::Move;
            break;
        case CXformRequest::kSizeCode:
            op = XformOp::Size;
            break;
        case CXformRequest::kFlipCode:
            op = XformOp::Flip;
            break;
        case CXformRequest::kRollCode:
            op = XformOp::Roll;
            break;
        // Cancel and any unlisted code leave here, before the kept settings or the current mode
        // are touched.
        default:
            return;
    }
    // An origin outside 0 to 2 falls back to the World Origin: both -1 and 3 become 0. This comes
    // before the store and the tool, so both get the corrected value.
    if (request.m_originMode < 0 || request.m_originMode > 2)
        request.m_originMode = 0;
    Program().KeptDialogSettings<CXformRequest>() = request;
    InstallMode(std::make_unique<CXformTool>(op, request.m_originMode));
}

}  // namespace

void RegisterDeformCommands(CCommandRegistry& registry) {
    for (const DeformCommand& command : kDeformCommands) {
        // The handler runs long after this loop, so it captures its own copy of the kind.
        const DeformKind kind = command.kind;
        registry.Register(command.id, RunKind::Mode,
                          [kind] { InstallMode(std::make_unique<CDeformTool>(kind)); });
    }
    registry.Register(kCmdDeformXform, RunKind::DialogThenMode, Xform);
    // Up and Down share column 1 and Left and Right column 0, each pair with opposite signs. Up
    // takes -1 but Left takes +1, so the sign can't be inferred from the name alone.
    registry.Register(kCmdDeformFlipUp, RunKind::OneShot, [] { Flip90(1, -1); });
    registry.Register(kCmdDeformFlipDown, RunKind::OneShot, [] { Flip90(1, 1); });
    registry.Register(kCmdDeformFlipLeft, RunKind::OneShot, [] { Flip90(0, 1); });
    registry.Register(kCmdDeformFlipRight, RunKind::OneShot, [] { Flip90(0, -1); });
}

}  // namespace orvane
