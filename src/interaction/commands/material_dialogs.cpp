// The buttons of the Select Material dialog and the material editor.
#include "interaction/commands/material_dialogs.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>

#include "interaction/program.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"

namespace orvane {
namespace {

// Turns button presses in the two material dialogs into changes of their request structs, with the
// colours, shininess and transparency held as text until a save parses them into a
// MaterialFileRecord. The folder travels with the requests: the editor starts with the Select
// Material dialog's folder, a chosen file moves it, and it is handed back when the editor closes.
// An empty folder stands for the program's material folder, which is looked up at each use.
// Cancelled choices leave names, maps and colours as they were.
std::string FolderOrMaterialFolder(const std::string& folder) {
    return folder.empty() ? MaterialFolder() : folder;
}

// The folder of a chosen path, with a trailing '/': where the next file dialog opens.
std::string FolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    // A file directly under the root has the parent "/", which already ends in a slash;
    // "/m/gold.mtl" gives "/m" and needs one added. WriteNamedMaterial joins folder and name
    // without a separator, so the slash must be there.
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

// A file dialog in folder; the chosen path (shortened to the material folder) and the folder
// it lies in, or nothing.
std::optional<std::string> ChooseFile(FileDialogKind kind, const char* filter,
                                      const std::string& defaultName, const char* suffix,
                                      std::string& folder) {
    FileDialogRequest dialog;
    dialog.kind = kind;
    dialog.filter = filter;
    dialog.defaultName = defaultName;
    dialog.defaultSuffix = suffix;
    dialog.directory = FolderOrMaterialFolder(folder);
    const std::optional<std::string> chosen = Toolkit().RunFileDialog(dialog);
    if (!chosen)
        return std::nullopt;
    // The folder is taken from the full path, before shortening can remove it. A cancelled dialog
    // returns above, so the caller's folder stays put.
    folder = FolderOf(*chosen);
    return ShortenMaterialPath(*chosen, MaterialFolder());
}

// Spaces around the number are allowed, but everything between them must be digits with an
// optional minus: " 12 " gives 12, while "", "1.5", "+5" and "12a" give nothing, as does a value
// too large for 32 bits.
std::optional<std::int32_t> WholeNumber(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    // Blank text must leave here, before the not-found positions are used as offsets into the
    // text.
    if (first == std::string::npos)
        return std::nullopt;
    std::int32_t value = 0;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // from_chars stops without an error at the first character it can't use, so "12a" is caught
    // only by comparing stop with end.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// The longest 64-bit value takes 20 characters with its sign, so 24 leave room for the terminator.
std::string Decimal(long value) {
    char text[24];
    std::snprintf(text, sizeof text, "%ld", value);
    return text;
}

// Writes record under name: in the material folder, else as the name stands (a relative name
// in folder).
bool WriteNamedMaterial(const MaterialFileRecord& record, const std::string& name,
                        const std::string& folder) {
    if (name.empty())
        return false;
    // A name with a leading '/' is used alone; "a.mtl" with the folder "/work/" becomes
    // "/work/a.mtl".
    const std::string asItStands =
        name.front() == '/' ? name : FolderOrMaterialFolder(folder) + name;
    return SaveMaterialFile(record, name, MaterialFolder(), asItStands);
}

}  // namespace

// Channel c of row r goes to edit r * 3 + c, the layout BrowseMaterialColour also counts on. The
// file name and folder are left for the caller to set.
void FillMaterialEditor(CMaterialEditorRequest& editor, const MaterialFileRecord& record) {
    const std::int32_t values[] = {record.ambient[0],  record.ambient[1],  record.ambient[2],
                                   record.diffuse[0],  record.diffuse[1],  record.diffuse[2],
                                   record.specular[0], record.specular[1], record.specular[2]};
    for (std::size_t i = 0; i < editor.m_colours.size(); ++i)
        editor.m_colours[i] = Decimal(values[i]);
    editor.m_shininess = Decimal(record.shininess);
    editor.m_transparency = Decimal(record.transparency);
    editor.m_maps = record.maps;
}

// Parses into a local record, so one bad edit yields nothing at all rather than a half-filled
// record. The numbers are not limited to 0 to 255 here.
std::optional<MaterialFileRecord> MaterialFromEditor(const CMaterialEditorRequest& editor) {
    MaterialFileRecord record;
    std::int32_t* targets[] = {&record.ambient[0],  &record.ambient[1],  &record.ambient[2],
                               &record.diffuse[0],  &record.diffuse[1],  &record.diffuse[2],
                               &record.specular[0], &record.specular[1], &record.specular[2],
                               &record.shininess,   &record.transparency};
    const std::string* texts[] = {&editor.m_colours[0], &editor.m_colours[1],  &editor.m_colours[2],
                                  &editor.m_colours[3], &editor.m_colours[4],  &editor.m_colours[5],
                                  &editor.m_colours[6], &editor.m_colours[7],  &editor.m_colours[8],
                                  &editor.m_shininess,  &editor.m_transparency};
    // Targets and texts are paired by position alone, so a new value must be added at the same
    // place in both arrays.
    for (std::size_t i = 0; i < std::size(targets); ++i) {
        const std::optional<std::int32_t> value = WholeNumber(*texts[i]);
        if (!value)
            return std::nullopt;
        *targets[i] = *value;
    }
    record.maps = editor.m_maps;
    return record;
}

void BrowseMaterialName(CSelectMaterialRequest& request) {
    if (std::optional<std::string> name =
            ChooseFile(FileDialogKind::Open, kMaterialFilter, "", "", request.m_folder))
        request.m_name = *name;
}

void CreateMaterial(CSelectMaterialRequest& request) {
    CMaterialEditorRequest editor;
    editor.m_fileName = request.m_name;
    editor.m_folder = request.m_folder;
    // If the file can't be read, the editor keeps its initial texts, those of a new material,
    // under the same name.
    if (std::optional<MaterialFileRecord> record =
            LoadMaterialFile(request.m_name, MaterialFolder()))
        FillMaterialEditor(editor, *record);
    const int code = Toolkit().RunDialog(editor);
    // The folder comes back even after Cancel, whereas the name changes only on OK.
    request.m_folder = editor.m_folder;
    if (code == kDialogOk)
        request.m_name = editor.m_fileName;
}

void BrowseMaterialColour(CMaterialEditorRequest& editor, int row) {
    if (row < 0 || row > 2)
        return;
    const std::size_t first = static_cast<std::size_t>(row) * 3;
    // Unlike a save, the preset tolerates bad text: a channel that is not a whole number counts as
    // 0, and 300 as 255.
    auto channel = [&](std::size_t i) {
        const std::optional<std::int32_t> value = WholeNumber(editor.m_colours[first + i]);
        return static_cast<ColourValue>(value ? std::clamp(*value, 0, 255) : 0);
    };
    // Red sits in the lowest byte: 255, 128, 0 packs to 255 + 128 * 256 = 33023.
    const ColourValue preset = channel(0) + channel(1) * 256 + channel(2) * 65536;
    // The custom colours belong to the kept request, not to the dialog's working copy, so they are
    // shared by each run of the editor.
    CustomColours& custom = Program().KeptDialogSettings<CSelectMaterialRequest>().m_customColours;
    const std::optional<ColourValue> chosen = Toolkit().RunColourDialog(preset, custom);
    if (!chosen)
        return;
    // Undoes the packing byte by byte: 33023 gives 255, then 33023 >> 8 = 128, then 0.
    for (std::size_t i = 0; i < 3; ++i)
        editor.m_colours[first + i] = Decimal(static_cast<long>((*chosen >> (8 * i)) & 0xFF));
}

void BrowseMaterialMap(CMaterialEditorRequest& editor, int map) {
    // The map number becomes an array index below, so anything outside the four maps must stop
    // here.
    if (map < kTextureMap || map > kShinyMap)
        return;
    if (std::optional<std::string> name =
            ChooseFile(FileDialogKind::Open, kPictureFilter, "", "", editor.m_folder))
        editor.m_maps[static_cast<std::size_t>(map)] = *name;
}

bool SaveMaterial(CMaterialEditorRequest& editor, bool saveAs) {
    // Values are checked before any writing or file dialog, so a bad one is refused for Save and
    // Save As alike.
    const std::optional<MaterialFileRecord> record = MaterialFromEditor(editor);
    if (!record) {
        Complain(LoadResourceString(kStrBadMaterialValue));
        return false;
    }
    // An empty name makes WriteNamedMaterial return false, so a nameless Save falls through to the
    // file dialog just as a failed write does.
    if (!saveAs && WriteNamedMaterial(*record, editor.m_fileName, editor.m_folder))
        return true;
    const std::optional<std::string> name = ChooseFile(FileDialogKind::Save, kMaterialFilter,
                                                       editor.m_fileName, "mtl", editor.m_folder);
    if (!name)
        return false;
    // The name is replaced before the write and stays replaced if it fails; the folder has already
    // moved with the choice.
    editor.m_fileName = *name;
    if (WriteNamedMaterial(*record, editor.m_fileName, editor.m_folder))
        return true;
    Complain(LoadResourceString(kStrMaterialNotWritten));
    return false;
}

}  // namespace orvane
