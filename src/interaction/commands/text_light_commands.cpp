// The Misc menu's Text, Light and T-Line: closed curves from a line of text, coloured lights
// from the Light dialog, and construction lines placed with the mouse.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>

#include "display/viewport_set.h"
#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/commands/text_light_dialogs.h"
#include "interaction/mode_manager.h"
#include "interaction/pick_mode.h"
#include "interaction/placement/light_pick_mode.h"
#include "interaction/placement/tline_mode.h"
#include "interaction/program.h"
#include "model/light.h"
#include "model/object_cast.h"
#include "model/object_list.h"
#include "modelling/curve_shapes.h"
#include "modelling/text_curves.h"
#include "shell/resource_ids.h"

namespace orvane {
namespace {

// Takes the text's three axes from the active view, so the curves are laid out along the screen as
// the user sees it. Without views the identity matrix stands in.
TextAxes ActiveViewAxes() {
    const Matrix4f view = HasViews() ? Views().Active().m_viewMatrix : Identity();
    return {WorldAxisOfScreen(view, 0), WorldAxisOfScreen(view, 1), WorldAxisOfScreen(view, 2)};
}

void MakeText() {
    CTextRequest& kept = Program().KeptDialogSettings<CTextRequest>();
    CTextRequest request = kept;
    const int code = Toolkit().RunDialog(request);
    kept.m_font = request.m_font;  // a font chosen with "Set font..." stays chosen
    if (code != kDialogOk)
        return;
    // The typed text is kept only on OK, whereas the font above is kept after Cancel too.
    kept.m_text = request.m_text;
    InstallMode(std::make_unique<CPickMode>());
    const TextAxes axes = ActiveViewAxes();
    // With no font chosen yet the font dialog opens now. Declining it ends the command with no
    // curves, but the text stays kept and the pick mode installed.
    if (kept.m_font.empty() && !ChooseTextFont(kept))
        return;
    for (auto& curve : MakeTextCurves(kept.m_text, kept.m_font, axes))
        RedrawObject(*AppendObject(std::move(curve)));
    // One snapshot after the loop covers the whole text, not one for each curve.
    WriteSnapshot();
}

void EditLights() {
    CLightRequest& kept = Program().KeptDialogSettings<CLightRequest>();
    CLightRequest request = kept;
    const int code = Toolkit().RunDialog(request);
    // OK ends the dialog without effect, just as Cancel does; only the Create, Edit and pick
    // buttons go further and have their values kept.
    if (code == kDialogCancel || code == kDialogOk)
        return;
    // The custom colours are Browse's, kept in place while the dialog was open.
    kept.m_colours = request.m_colours;
    kept.m_highlight = request.m_highlight;
    if (code == CLightRequest::kPickButton) {
        InstallMode(std::make_unique<CLightPickMode>(kCmdMiscLight));
        return;
    }
    InstallMode(std::make_unique<CPickMode>());
    if (code == CLightRequest::kCreateButton) {
        auto light = std::make_unique<CLight>();
        // The settings go in before the light is appended and drawn, so it first appears in its
        // chosen colour.
        ApplyLightSettings(request, *light);
        RedrawObject(*AppendObject(std::move(light)));
        WriteSnapshot();
    } else if (code == CLightRequest::kEditButton) {
        // The type filter limits the visit to picked lights, which the cast to CLight relies on. A
        // snapshot is written only if at least one was changed.
        const int edited = ForEachObject(
            [&](CModelObject& object) { ApplyLightSettings(request, ObjectAs<CLight>(object)); },
            kStatePicked, kTypeLight);
        if (edited > 0)
            WriteSnapshot();
    }
}

}  // namespace

bool ChooseTextFont(CTextRequest& request) {
    std::optional<std::string> font = Toolkit().RunFontDialog(request.m_font);
    // An empty description counts as no choice, so it cannot replace a font chosen earlier.
    if (!font || font->empty())
        return false;
    request.m_font = std::move(*font);
    return true;
}

int LightColourValue(const std::string& text) {
    const char* start = text.c_str();
    char* end = nullptr;
    // Reading stops at the first character that is not a digit: "12a" gives 12, while "a12" leaves
    // end at start and gives 0.
    const long value = std::strtol(start, &end, 10);
    if (end == start)
        return 0;
    // strtol holds overflowing input to the range of long, which may be wider than int, so the
    // clamp comes before the cast.
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

void BrowseLightColour(CLightRequest& request) {
    ColourValue initial = 0;
    // Packs red into the lowest byte, then green and blue: 200, 100, 50 becomes 0x3264C8. The
    // clamp keeps each value from spilling into its neighbour's byte.
    for (int i = 0; i < 3; ++i) {
        const int c =
            std::clamp(LightColourValue(request.m_colours[static_cast<size_t>(i)]), 0, 255);
        initial |= static_cast<ColourValue>(c) << (8 * i);
    }
    // The custom colours come from the kept instance because request may be a copy that is dropped
    // on Cancel.
    CustomColours& custom = Program().KeptDialogSettings<CLightRequest>().m_customColours;
    const std::optional<ColourValue> chosen = Toolkit().RunColourDialog(initial, custom);
    if (!chosen)
        return;
    for (int i = 0; i < 3; ++i)
        request.m_colours[static_cast<size_t>(i)] = std::to_string((*chosen >> (8 * i)) & 0xFFu);
}

void LoadLightSettings(CLightRequest& request, const CLight& light) {
    request.m_colours = {std::to_string(light.m_red), std::to_string(light.m_green),
                         std::to_string(light.m_blue)};
    // Only the value 1 reads as highlighted, which matches the 1 or 0 that ApplyLightSettings
    // writes.
    request.m_highlight = light.m_highlight == 1;
}

void ApplyLightSettings(const CLightRequest& request, CLight& light) {
    light.m_red = LightColourValue(request.m_colours[0]);
    light.m_green = LightColourValue(request.m_colours[1]);
    light.m_blue = LightColourValue(request.m_colours[2]);
    light.m_highlight = request.m_highlight ? 1 : 0;
}

void RegisterTextLightCommands(CCommandRegistry& registry) {
    registry.Register(kCmdMiscText, RunKind::Dialog, MakeText);
    registry.Register(kCmdMiscLight, RunKind::Dialog, EditLights);
    registry.Register(kCmdMiscTLine, RunKind::Mode,
                      [] { InstallMode(std::make_unique<CTLineMode>()); });
}

}  // namespace orvane
