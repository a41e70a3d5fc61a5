// One row per dialog: its resource id and the function that shows it on its request.
#include "dialog_table.h"

#include "about_dialog.h"
#include "background_dialog.h"
#include "block_dialog.h"
#include "circle_dialog.h"
#include "curve_trim_dialog.h"
#include "database_dialog.h"
#include "divide_curves_dialog.h"
#include "divide_surface_dialog.h"
#include "extend_dialog.h"
#include "grid_settings_dialog.h"
#include "interaction/commands/frame_dialogs.h"
#include "jewel_dialog.h"
#include "light_dialog.h"
#include "line_dialog.h"
#include "material_editor_dialog.h"
#include "material_select_dialog.h"
#include "nc_dialog.h"
#include "pave_dialog.h"
#include "place_stone_dialog.h"
#include "polygon_dialog.h"
#include "print_options_dialog.h"
#include "projmap_dialog.h"
#include "rail_dialog.h"
#include "render_dialog.h"
#include "revolve_dialog.h"
#include "ring_blank_dialog.h"
#include "show_nc_dialog.h"
#include "show_slices_dialog.h"
#include "slice_dialog.h"
#include "surface_step_dialog.h"
#include "text_dialog.h"
#include "volume_dialog.h"
#include "xform_dialog.h"

namespace orvane {
namespace {

// Finds the dialog that belongs to a request and runs it. RunDialogById compares the request's id
// with the rows of a constant table and calls the function of the matching row, which shows the
// dialog modally and returns its code. The About dialog has no Run of its own, so a small function
// here gives it the signature the table needs.
int RunAbout(CDialogRequest& /*request*/, QWidget* parent) {
    CAboutDialog dialog(parent);
    return dialog.exec() == QDialog::Accepted ? kDialogOk : kDialogCancel;
}

// A plain function pointer is enough because the static Run members need no object; each run
// builds its own dialog.
struct DialogRow {
    int id;
    int (*run)(CDialogRequest& request, QWidget* parent);
};

// A row has to pair a request's id with the dialog written for that request type. Run functions
// such as CBackgroundDialog::Run downcast the request without a check, so a mismatched row would
// read the wrong type. A new dialog needs its header above and one row here; their order matters
// only if two rows share an id.
constexpr DialogRow kDialogs[] = {
    {CAboutRequest::kDialogId, &RunAbout},
    {CDivideCurvesRequest::kDialogId, &CDivideCurvesDialog::Run},
    {CDivideSurfaceRequest::kDialogId, &CDivideSurfaceDialog::Run},
    {CSurfaceStepRequest::kDialogId, &CSurfaceStepDialog::Run},
    {CGridSettingsRequest::kDialogId, &CGridSettingsDialog::Run},
    {CLineRequest::kDialogId, &CLineDialog::Run},
    {CCircleRequest::kDialogId, &CCircleDialog::Run},
    {CPolygonRequest::kDialogId, &CPolygonDialog::Run},
    {CExtendRequest::kDialogId, &CExtendDialog::Run},
    {CRevolveRequest::kDialogId, &CRevolveDialog::Run},
    {CSelectMaterialRequest::kDialogId, &CMaterialSelectDialog::Run},
    {CMaterialEditorRequest::kDialogId, &CMaterialEditorDialog::Run},
    {CRailRequest::kDialogId, &CRailDialog::Run},
    {CXformRequest::kDialogId, &CXformDialog::Run},
    {CTextRequest::kDialogId, &CTextDialog::Run},
    {CLightRequest::kDialogId, &CLightDialog::Run},
    {CJewelRequest::kDialogId, &CJewelDialog::Run},
    {CBlockRequest::kDialogId, &CBlockDialog::Run},
    {CVolumeRequest::kDialogId, &CVolumeDialog::Run},
    {CRenderRequest::kDialogId, &CRenderDialog::Run},
    {CSliceRequest::kDialogId, &CSliceDialog::Run},
    {CShowSlicesRequest::kDialogId, &CShowSlicesDialog::Run},
    {CNcRequest::kDialogId, &CNcDialog::Run},
    {CNcScaleRequest::kDialogId, &CNcScaleDialog::Run},
    {CShowNcRequest::kDialogId, &CShowNcDialog::Run},
    {CPrintOptionsRequest::kDialogId, &CPrintOptionsDialog::Run},
    {CDatabaseRequest::kDialogId, &CDatabaseDialog::Run},
    {CDatabaseActionRequest::kDialogId, &CDatabaseActionDialog::Run},
    {CPlaceStoneRequest::kDialogId, &CPlaceStoneDialog::Run},
    {CPaveRequest::kDialogId, &CPaveDialog::Run},
    {CBackgroundRequest::kDialogId, &CBackgroundDialog::Run},
    {CProjMapRequest::kDialogId, &CProjMapDialog::Run},
    {CRingBlankRequest::kDialogId, &CRingBlankDialog::Run},
    {CCurveTrimRequest::kDialogId, &CCurveTrimDialog::Run},
};

}  // namespace

int RunDialogById(CDialogRequest& request, QWidget* parent) {
    // The first match wins, so a second row with the same id would never run. A linear search
    // costs nothing noticeable next to opening a window.
    for (const DialogRow& row : kDialogs) {
        if (row.id == request.m_dialogId)
            return row.run(request, parent);
    }
    // An id without a row looks to the caller like a cancelled dialog, and the request is left
    // untouched.
    return kDialogCancel;
}

}  // namespace orvane
