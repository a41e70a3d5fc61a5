// The list commands of the Pick and Edit menus: pick filters, Hide, Unhide, SwapHide, Delete
// and Undelete, each run as a one-shot command.
#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/program.h"
#include "model/object_list.h"
#include "modelling/list_operations.h"
#include "shell/resource_ids.h"

namespace orvane {
namespace {

struct PickFilter {
    int id;
    int type;
};

// Pick All, Curve, Surface, Boolean, Block, Jewel, Light and T-Line.
constexpr PickFilter kPickFilters[] = {
    {kCmdPickAll, 0},
    {kCmdPickCurve, kTypeCurve},
    {kCmdPickSurface, kTypeSurface},
    {kCmdPickBoolean, kTypeBoolean},
    {kCmdPickBlock, kTypeBlock},
    {kCmdPickJewel, kTypeJewel},
    {kCmdPickLight, kTypeLight},
    {kCmdPickTLine, kTypeTLine},
};

}  // namespace

void RegisterListCommands(CCommandRegistry& registry) {
    for (const PickFilter& filter : kPickFilters) {
        const int type = filter.type;
        // Only the objects that changed are redrawn, in their new colour.
        registry.Register(filter.id, RunKind::OneShot, [type] {
            for (CModelObject* object : PickShownObjects(ObjectList(), type))
                RedrawObject(*object);
        });
    }
    registry.Register(kCmdEditHide, RunKind::OneShot, [] {
        HidePicked(ObjectList());
        RedrawAll();
    });
    registry.Register(kCmdEditUnhide, RunKind::OneShot, [] {
        UnhideAll(ObjectList());
        RedrawAll();
    });
    registry.Register(kCmdEditSwapHide, RunKind::OneShot, [] {
        SwapHidden(ObjectList());
        RedrawAll();
    });
    registry.Register(kCmdEditDelete, RunKind::OneShot, [] {
        if (DeletePicked(ObjectList()) > 0)
            RedrawAll();
    });
    registry.Register(kCmdEditUndelete, RunKind::OneShot, [] {
        UndeleteLast(ObjectList());
        RedrawAll();
    });
}

}  // namespace orvane
