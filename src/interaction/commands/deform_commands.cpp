// The Deform menu: the six deformation tools and the Flip 90 quarter turns.
#include <memory>

#include "display/viewport_set.h"
#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/deform/deform_tool.h"
#include "interaction/mode_manager.h"
#include "interaction/program.h"
#include "model/object_list.h"
#include "modelling/xform_math.h"

namespace orvane {
namespace {

constexpr int kFlipUpCommand = 32549;
constexpr int kFlipLeftCommand = 32550;
constexpr int kFlipDownCommand = 32551;
constexpr int kFlipRightCommand = 32984;

struct DeformCommand {
    int id;
    DeformKind kind;
};

constexpr DeformCommand kDeformCommands[] = {
    {32825, DeformKind::Bend},  {32826, DeformKind::Taper},   {32827, DeformKind::Skew},
    {32828, DeformKind::Twist}, {32829, DeformKind::SkTwist}, {32830, DeformKind::Whirl},
};

// Every picked object turned a quarter about the world origin, relative to the active view.
void Flip90(int column, int sign) {
    if (!HasViews())
        return;
    const Matrix4f turn = Flip90Matrix(Views().Active().m_viewMatrix, column, sign);
    const int picked = ForEachObject(
        [&turn](CModelObject& object) {
            object.Commit(1);
            object.ApplyMatrix(turn, 0, 1);
        },
        kStatePicked, 0);
    if (picked > 0)
        RedrawAll();
}

}  // namespace

void RegisterDeformCommands(CCommandRegistry& registry) {
    for (const DeformCommand& command : kDeformCommands) {
        const DeformKind kind = command.kind;
        registry.Register(command.id, RunKind::Mode,
                          [kind] { InstallMode(std::make_unique<CDeformTool>(kind)); });
    }
    registry.Register(kFlipUpCommand, RunKind::OneShot, [] { Flip90(1, -1); });
    registry.Register(kFlipDownCommand, RunKind::OneShot, [] { Flip90(1, 1); });
    registry.Register(kFlipLeftCommand, RunKind::OneShot, [] { Flip90(0, 1); });
    registry.Register(kFlipRightCommand, RunKind::OneShot, [] { Flip90(0, -1); });
}

}  // namespace orvane
