// The toolkit seam's installed instance and the null toolkit used without a window.
#include "shell/toolkit.h"

namespace orvane {
namespace {

// Stands in for a real toolkit by doing nothing: questions to the user come back as cancelled or
// empty, and no interrupt is ever reported. Callers reach whichever toolkit is installed through
// one shared pointer, so they need no check for a missing window.
class CNullToolkit final : public CToolkit {
public:
    void SetStatusText(const std::string&) override {}
    void Beep() override {}
    void SetBusyCursor(bool) override {}
    void MessageBox(const std::string&, const std::string&) override {}
    int RunDialog(CDialogRequest&) override { return kDialogCancel; }
    std::optional<std::string> RunFileDialog(const FileDialogRequest&) override { return {}; }
    std::optional<ColourValue> RunColourDialog(ColourValue, CustomColours&) override { return {}; }
    std::optional<std::string> RunFontDialog(const std::string&) override { return {}; }
    std::optional<GlyphOutline> GlyphOutlineOf(const std::string&, std::uint32_t) override {
        return {};
    }
    void PostCommand(int) override {}
    bool InterruptRequested() override { return false; }
    void OpenHelp(const std::string&) override {}
    void CloseMainWindow() override {}
};

CNullToolkit g_nullToolkit;
// Starts at the null toolkit and is never null, which lets Toolkit() dereference it unchecked.
CToolkit* g_toolkit = &g_nullToolkit;

}  // namespace

CToolkit& Toolkit() {
    return *g_toolkit;
}

void SetToolkit(CToolkit* toolkit) {
    // Passing nullptr before an installed toolkit is destroyed keeps this pointer from dangling.
    g_toolkit = toolkit ? toolkit : &g_nullToolkit;
}

}  // namespace orvane
