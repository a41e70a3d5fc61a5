// The list commands of the Pick and Edit menus: pick filters, Hide, Unhide, SwapHide, Delete
// and Undelete, each run as a one-shot command.
#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/program.h"
#include "model/object_list.h"
#include "modelling/list_operations.h"

namespace orvane {
namespace {

struct PickFilter {
    int id;
    int type;
};

// Pick All, Curve, Surface, Boolean, Block, Jewel, Light and T-Line.
constexpr PickFilter kPickFilters[] = {
    {32771, 0},          {32769, kTypeCurve}, {32770, kTypeSurface}, {32977, kTypeBoolean},
    {32992, kTypeBlock}, {32955, kTypeJewel}, {32954, kTypeLight},   {32959, kTypeTLine},
};

constexpr int kHideCommand = 32875;
constexpr int kUnhideCommand = 32876;
constexpr int kSwapHideCommand = 32877;
constexpr int kDeleteCommand = 32878;
constexpr int kUndeleteCommand = 32879;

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
    registry.Register(kHideCommand, RunKind::OneShot, [] {
        HidePicked(ObjectList());
        RedrawAll();
    });
    registry.Register(kUnhideCommand, RunKind::OneShot, [] {
        UnhideAll(ObjectList());
        RedrawAll();
    });
    registry.Register(kSwapHideCommand, RunKind::OneShot, [] {
        SwapHidden(ObjectList());
        RedrawAll();
    });
    registry.Register(kDeleteCommand, RunKind::OneShot, [] {
        if (DeletePicked(ObjectList()) > 0)
            RedrawAll();
    });
    registry.Register(kUndeleteCommand, RunKind::OneShot, [] {
        UndeleteLast(ObjectList());
        RedrawAll();
    });
}

}  // namespace orvane
