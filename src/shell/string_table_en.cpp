// English resource strings.
#include "shell/string_tables.h"

namespace orvane {
namespace {

// Holds the English texts as a constant array of id and text pairs, which the string lookup turns
// into a hash index. The ids ascend with gaps, but lookup does not depend on their order; it does
// need each id once, because a repeated id would keep its first text. Texts are handed out exactly
// as written, so the %d in 61330 has to be filled in by whoever loads it. Entry 128 packs seven
// fields separated by newlines, the second of them empty, so a field is found by its position and
// the blank one must stay.
constexpr ResourceStringEntry kEnglish[] = {
    {128, "Orvane\n\nORVN\nOrvane Files (*.orv)\n.ORV\nORVN.Document\nOrvane Document"},
    {57344, "Orvane"},
    {57345, "Ready"},
    {61205, "Cutting into slices..."},
    {61206, "Finished"},
    {61207, "Estimating volume and mass..."},
    {61208, "Rendering to file..."},
    {61209, "Generating NC program..."},
    {61211, "Fine snapping!"},
    {61212, "Coarse snapping!"},
    {61213, "Pick a curve or surface for UV-mapping..."},
    {61214, "Pick a curve or surface for projection mapping..."},
    {61215, "Making a simple curve..."},
    {61216, "Making a vert-mirror curve..."},
    {61217, "Making a hori-mirror curve..."},
    {61218, "Making a cyclic curve.."},
    {61219, "Making an extending curve..."},
    {61220, "Making a revolutary curve..."},
    {61221, "Pick a curve to edit..."},
    {61222, "Pick a vert-mirror curve to edit..."},
    {61223, "Pick a hori-mirror curve to edit..."},
    {61224, "Pick a cyclic curve to edit..."},
    {61225, "Pick an extending curve to edit..."},
    {61226, "Pick a revolutary curve to edit..."},
    {61228, "Pick a light to use its settings..."},
    {61229, "Determine NC machining box... Press right mouse button to finish!"},
    {61230, "Pick an object to use its material..."},
    {61231, "Cannot write to file!!!"},
    {61232, "Not enough memory to perform operations!!!"},
    {61233, "Pick an object to be subtracted..."},
    {61234, "Estimated Volume"},
    {61235, "Estimated Mass"},
    {61236, "Distance"},
    {61242, "Picking..."},
    {61243, "Picking CV's..."},
    {61244, "Backup file contains no object!"},
    {61245, "Cannot open backup file"},
    {61246, "Invalid file format!"},
    {61247, "Invalid file format or insert file contains no object!"},
    {61264, "Cannot open insert file!"},
    {61265, "FRONT (X/Z)"},
    {61266, "RIGHT (Y/Z)"},
    {61267, "TOP (X/Y)"},
    {61268, "3D"},
    {61271, "World Origin"},
    {61272, "Object Origin"},
    {61273, "Object Axis"},
    {61274, "Moving"},
    {61275, "Sizing"},
    {61276, "Rolling"},
    {61277, "Flipping"},
    {61278, "Deforming has been UN-done!"},
    {61279, "Deforming has been RE-done!"},
    {61280, "Bending"},
    {61281, "Tapering"},
    {61282, "Skewing"},
    {61283, "Twisting"},
    {61284, "Skew Twisting"},
    {61285, "Whirling"},
    {61290, "The division number must be a whole number from 1 to 99!"},
    {61291, "The curve has too many control points to edit in this way!"},
    {61330, "The file is damaged: %d record(s) could not be read and were left out!"},
    {61350, "Pick curves / surfaces to create a lofting surface..."},
    {61351, "This curve mismatches with the others! Please continue..."},
    {61352, "Pick a curve for the pipe surface section..."},
};

}  // namespace

// The span takes its length from the array, so a new entry needs no count changed elsewhere. It
// refers to the array without copying it, and the lookup index keeps the text pointers; both stay
// valid because the array and its literals live as long as the program.
std::span<const ResourceStringEntry> EnglishStringTable() {
    return kEnglish;
}

}  // namespace orvane
