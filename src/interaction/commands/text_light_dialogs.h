// The Text and Light dialogs of the Misc menu: their settings, kept for the run of the program,
// and the Light dialog's colour "Browse", which the toolkit's dialog calls while it is open.
#pragma once

#include <array>
#include <string>

#include "shell/toolkit.h"

namespace orvane {

class CLight;

// "Text": the line of characters (edit 127); "Set font..." (175) opens the font dialog. The
// kept instance also holds the font description chosen last (empty until one is chosen).
struct CTextRequest : CDialogRequest {
    static constexpr int kDialogId = 134;
    static constexpr int kSetFontButton = 175;
    CTextRequest() : CDialogRequest(kDialogId) {}
    std::string m_text;
    std::string m_font;
};

// "Set font...": the font dialog on the request's font; on OK the chosen one replaces it.
// True when a font was chosen.
bool ChooseTextFont(CTextRequest& request);

// "LIGHT": the colour texts (edits 127-129, at most 3 characters), Highlite On or Off, and the
// buttons that end it: Create, Edit and "<-" (their codes), or Cancel.
struct CLightRequest : CDialogRequest {
    static constexpr int kDialogId = 157;
    static constexpr int kColourEditLength = 3;
    static constexpr int kBrowseButton = 175;
    static constexpr int kCreateButton = 176;
    static constexpr int kEditButton = 177;
    static constexpr int kPickButton = 178;
    CLightRequest() : CDialogRequest(kDialogId) {}
    std::array<std::string, 3> m_colours{"200", "200", "200"};  // red, green, blue
    bool m_highlight = true;
    // The colour dialog's 16 for the run of the program; only the kept instance's are used.
    CustomColours m_customColours{};
};

// A colour text read as an integer: optional blanks and sign, then digits; 0 when there are
// none.
int LightColourValue(const std::string& text);
// "Browse": the colour dialog on the colour of the three texts (each held to 0 .. 255); on OK
// the texts become the chosen red, green and blue.
void BrowseLightColour(CLightRequest& request);
// The light's colour as "%d" texts and its highlight flag into request.
void LoadLightSettings(CLightRequest& request, const CLight& light);
// The request's colour and highlight flag given to light.
void ApplyLightSettings(const CLightRequest& request, CLight& light);

}  // namespace orvane
