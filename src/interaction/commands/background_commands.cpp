// View > Background: a bitmap picture behind every viewport, or none.
#include <optional>
#include <string>

#include "display/viewport_set.h"
#include "exchange/bitmap_trace.h"
#include "interaction/command_registry.h"
#include "interaction/commands/background_dialogs.h"
#include "interaction/commands/command_families.h"
#include "interaction/program.h"
#include "model/bmp_reader.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"
#include "shell/shell_services.h"

namespace orvane {
namespace {

// Reads the picture the settings name; a picture that cannot be read leaves the background
// off and says why in the prompt line.
void LoadBackground(ViewBackground& background, const std::string& path) {
    BitmapFault fault;
    std::string reason;
    std::optional<Picture> picture;
    {
        // The inner braces end this object's life as soon as the read returns, before any prompt
        // is shown.
        const CBusyScope busy;
        picture = ReadBitmapFile(path, &fault, &reason);
    }
    if (!picture || picture->width < 1 || picture->height < 1) {
        background.picture.reset();
        // A picture that was read but has no width or height can arrive here with no fault set;
        // the message still needs a kind.
        if (fault.kind == BitmapFault::None)
            fault.kind = BitmapFault::NotBitmap;
        ShowPrompt(std::string(LoadResourceString(kStrBackgroundOff)) +
                   BitmapFaultMessage(fault, path, reason));
        return;
    }
    background.picture = std::move(picture);
}

void RunBackgroundCommand() {
    CBackgroundRequest& kept = Program().KeptDialogSettings<CBackgroundRequest>();
    // The dialog edits a copy, so Cancel leaves the kept settings as they were.
    CBackgroundRequest request = kept;
    if (Toolkit().RunDialog(request) != kDialogOk || !HasViews())
        return;
    // The name is kept even when Blank Screen is chosen, so the next dialog offers it again.
    kept.m_fileName = request.m_fileName;
    kept.m_picture = request.m_picture;
    kept.m_fit = request.m_fit;
    ViewBackground& background = Views().m_background;
    background.fit = kept.m_fit;
    // A failed load turns the background off but leaves the kept choice and name alone.
    if (kept.m_picture)
        LoadBackground(background, kept.m_fileName);
    else
        background.picture.reset();
    // Reached after a failed load too, so that a picture shown earlier disappears from the views.
    Views().SetRedrawFlags(1);
    RedrawAll();
}

}  // namespace

void RegisterBackgroundCommand(CCommandRegistry& registry) {
    registry.Register(kCmdViewBackground, RunKind::Dialog, RunBackgroundCommand);
}

}  // namespace orvane
