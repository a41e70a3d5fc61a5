// The Select Material dialog and the material editor: their settings, and what their buttons do
// while they are open (the toolkit's dialogs call these, so every button runs headless).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/material_file.h"
#include "model/object_list.h"
#include "shell/toolkit.h"

namespace orvane {

inline constexpr const char* kMaterialFilter = "Material Files (*.mtl)|*.mtl|All Files (*.*)|*.*|";
inline constexpr const char* kPictureFilter = "BMP Files (*.bmp)|*.bmp|All Files (*.*)|*.*|";

// "Select Material...": the name edit (127), its buttons, and the run's material state. The
// kept instance holds the last material used, the remembered folder and the custom colours.
struct CSelectMaterialRequest : CDialogRequest {
    static constexpr int kDialogId = 143;
    static constexpr int kBrowseButton = 175;
    static constexpr int kCreateButton = 176;
    static constexpr int kPickButton = 177;  // "<-": also the dialog's code for it
    CSelectMaterialRequest() : CDialogRequest(kDialogId) {}
    std::string m_name = kDefaultMaterial;  // edit 127; kept: the last material used
    // The folder file dialogs open in; empty: the program's material folder. While the dialog
    // is open a chosen file moves it to the file's folder; OK keeps it for the next time.
    std::string m_folder;
    // The colour dialogs' 16 for the run of the program; only the kept instance's are used.
    CustomColours m_customColours{};
};

// The material editor's edits as typed. The initial texts are those of a new material.
struct CMaterialEditorRequest : CDialogRequest {
    static constexpr int kDialogId = 137;
    static constexpr int kColourEditLength = 4;
    static constexpr int kMapEditLength = 64;
    static constexpr int kFirstColourBrowse = 175;  // ambient, diffuse, specular
    static constexpr int kFirstMapBrowse = 178;     // texture, bump, reflection, shininess
    static constexpr int kSaveButton = 184;
    static constexpr int kSaveAsButton = 3;
    CMaterialEditorRequest() : CDialogRequest(kDialogId) {}
    std::string m_fileName;  // the material file name; the caption when not empty
    // Edits 127-135: ambient, diffuse and specular red, green, blue.
    std::array<std::string, 9> m_colours{"0", "0", "0", "128", "128", "128", "255", "255", "255"};
    std::array<std::string, 4> m_maps;  // edits 136-139: texture, bump, reflect, shiny
    std::string m_shininess = "100";    // edit 140
    std::string m_transparency = "0";   // edit 141
    std::string m_folder;  // where its file dialogs open (the Select Material dialog's folder)
};

// The editor's edits showing record (values as "%d", names as stored).
void FillMaterialEditor(CMaterialEditorRequest& editor, const MaterialFileRecord& record);
// The record the edits describe; nothing when a value is not a whole number.
std::optional<MaterialFileRecord> MaterialFromEditor(const CMaterialEditorRequest& editor);

// "Browse...": the open-file dialog with the material filter; the chosen path, shortened when
// it lies in the material folder, becomes the name.
void BrowseMaterialName(CSelectMaterialRequest& request);
// "Create...": the editor on the named file (when it can be read); on OK the name becomes the
// editor's file name.
void CreateMaterial(CSelectMaterialRequest& request);

// A colour "Browse" (row 0 ambient, 1 diffuse, 2 specular): the colour dialog preset to the
// row's values; on OK the row's three edits get the chosen red, green and blue.
void BrowseMaterialColour(CMaterialEditorRequest& editor, int row);
// A picture "Browse" (map kTextureMap ... kShinyMap): the chosen bitmap into the map's edit.
void BrowseMaterialMap(CMaterialEditorRequest& editor, int map);

// "Save" (saveAs false) and "Save As". Save writes the named file in the material folder, or
// else at the name as it stands (relative names in the dialogs' folder); without a name or
// when neither can be written it goes on as Save As, which asks for a name in the save-file
// dialog and writes there. True when the file was written (the editor closes with OK); false
// when the editor stays open: a value that is not a whole number or a file that could not be
// written is refused with a prompt, a cancelled save-file dialog says nothing.
bool SaveMaterial(CMaterialEditorRequest& editor, bool saveAs);

// Shown, with the beep, when a material value is not a whole number.
// Shown, with the beep, when Save As could not write the chosen file.

}  // namespace orvane
