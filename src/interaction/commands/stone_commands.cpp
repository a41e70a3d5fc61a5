// Setting > Place stone and Setting > Pavé: the dialog, its values checked at once, then the
// mode that takes the click.
#include <memory>
#include <optional>

#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/commands/stone_dialogs.h"
#include "interaction/mode_manager.h"
#include "interaction/placement/stone_pick_mode.h"
#include "interaction/program.h"
#include "model/gem_library.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"

namespace orvane {
namespace {

// Runs the dialog of Request on a copy of the kept values; on OK with fit values keeps them and
// returns them, otherwise says why (for a refusal) and returns nothing.
template <typename Request, typename Check>
std::optional<Request> AskSetting(Check check) {
    Request& kept = Program().KeptDialogSettings<Request>();
    Request request = kept;
    if (Toolkit().RunDialog(request) != kDialogOk)
        return std::nullopt;
    const std::optional<int> gemIndex = GemIndexOfCutButton(request.m_cutButton);
    if (!gemIndex)
        return std::nullopt;
    request.m_setting.gemIndex = *gemIndex;
    if (const int message = check(request)) {
        Complain(LoadResourceString(message));
        return std::nullopt;
    }
    kept = request;
    return request;
}

void RunPlaceStone() {
    const auto request = AskSetting<CPlaceStoneRequest>(
        [](const CPlaceStoneRequest& r) { return CheckStoneSetting(r.m_setting, GemLibrary()); });
    if (request)
        InstallMode(std::make_unique<CPlaceStoneMode>(request->m_setting));
}

void RunPave() {
    const auto request = AskSetting<CPaveRequest>([](const CPaveRequest& r) {
        if (const int message = CheckStoneSetting(r.m_setting, GemLibrary(), false))
            return message;
        if (const int message = CheckPaveValues(r.m_pave))
            return message;
        return CheckSettingOptions(r.m_setting.options, r.m_pave.minSize);
    });
    if (request)
        InstallMode(std::make_unique<CPaveMode>(request->m_setting, request->m_pave));
}

}  // namespace

void RegisterStoneCommands(CCommandRegistry& registry) {
    registry.Register(kCmdSettingPlaceStone, RunKind::DialogThenMode, RunPlaceStone);
    registry.Register(kCmdSettingPave, RunKind::DialogThenMode, RunPave);
}

}  // namespace orvane
