// Loft and the pipe section pick.
#include "interaction/surface_construction_modes.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "display/draw_device.h"
#include "display/viewport.h"
#include "display/viewport_set.h"
#include "interaction/feedback.h"
#include "interaction/mode_manager.h"
#include "interaction/picking.h"
#include "interaction/program.h"
#include "model/curve.h"
#include "model/object_list.h"
#include "modelling/surface_construction.h"
#include "modelling/surface_construction_rail.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"

namespace orvane {
namespace {

// Turns left releases into lists of picked objects and builds surfaces from them. The loft mode
// gathers items until it is removed and builds in OnRemove, while the pipe and rail modes build
// inside a release and then end themselves through SwapMode. Each writes an undo snapshot only
// when something was built. The loft and rail modes keep raw pointers to model objects between
// clicks, so their Undo shortens their own lists instead of stepping the undo ring.
constexpr int kSurfacePickAperture = 8;

// The curve under (x, y), else the surface there, else nullptr.
CModelObject* CurveOrSurfaceAt(int x, int y) {
    // The aperture is a setting of the device class shared by all picks, so it is set before each
    // one rather than relied on.
    CDrawDevice::PickAperture() = kSurfacePickAperture;
    if (CModelObject* curve = PickObjectAt(x, y, kTypeCurve))
        return curve;
    return PickObjectAt(x, y, kTypeSurface);
}

Matrix4f ViewMatrixOf(const CInteractionMode& mode) {
    // The mode's own viewport wins over the active one; without any views the identity stands in.
    if (mode.m_viewport)
        return mode.m_viewport->m_viewMatrix;
    return HasViews() ? Views().Active().m_viewMatrix : Identity();
}

// The prompt of id completed by format with the number n.
std::string NumberedPrompt(const char* format, int id, int n) {
    // The format must take a string and then an int. Text beyond 255 characters is cut, not
    // overrun.
    char text[256];
    std::snprintf(text, sizeof text, format, LoadResourceString(id), n);
    return text;
}

}  // namespace

void CLoftMode::OnInstall() {
    auto guide = std::make_unique<CCurve>();
    guide->m_steps = 1;  // the polygon through the items' first points
    // The object list takes ownership of the guide; m_guide is only a borrowed pointer to it.
    m_guide = static_cast<CCurve*>(AppendObject(std::move(guide)));
    m_guide->m_state = kStateDissolved;
    ShowPromptId(kStrPickLoftItems);
}

int CLoftMode::OnLeftUp(int /*flags*/, int x, int y) {
    if (!HasViews() || !m_guide)
        return 0;
    CModelObject* hit = CurveOrSurfaceAt(x, y);
    auto* item = dynamic_cast<CPointSetObject*>(hit);
    if (!item || item->m_points.empty())
        return 0;
    // The first item has nothing to match, so any curve or surface with points can start the loft
    // and sets the shape for the rest.
    if (!m_items.empty() && !LoftItemsMatch(*m_items.front(), *item)) {
        RedrawObject(*item);  // back from the candidate colour
        ShowPromptId(kStrLoftMismatch);
        return 0;
    }
    if (ItemCount() >= kMaxLoftItems) {
        RedrawObject(*item);
        Complain(LoadResourceString(kStrPickLoftItems));
        return 0;
    }
    m_items.push_back(item);
    // The guide gets one point per accepted item, in the same order. DropLast relies on this when
    // it pops one entry from each list.
    std::vector<Vec3f> points = m_guide->m_points;
    points.push_back(item->m_points.front());
    m_guide->SetPoints(std::move(points));
    RedrawAll();
    return 0;
}

int CLoftMode::OnRightDown(int /*flags*/, int /*x*/, int /*y*/) {
    DropLast();
    return 0;
}

void CLoftMode::Undo() {
    DropLast();
}

void CLoftMode::DropLast() {
    if (m_items.empty() || !m_guide)
        return;
    m_items.pop_back();
    std::vector<Vec3f> points = m_guide->m_points;
    points.pop_back();
    m_guide->SetPoints(std::move(points));
    RedrawAll();
}

// One item gives a single point and no line to draw, so the overlay starts with the second item.
void CLoftMode::DrawOverlay() {
    if (!m_guide || m_guide->m_points.size() < 2 || !HasViews())
        return;
    CDrawDevice& device = Views().Device();
    device.SetRasterMode(FeedbackRasterMode(false));
    m_guide->DrawWireframe(device, kEditedMode);
    // The device is shared with other drawing, so the copy mode is put back after the feedback
    // mode.
    device.SetRasterMode(kRasterCopy);
}

void CLoftMode::OnRemove() {
    // The guide stays dissolved: it is never drawn, picked or written.
    m_guide = nullptr;
    // The picks move to a local list and the mode lets go of them before building. A null surface,
    // as with too few items, then leaves the model and the undo history as they were.
    const std::vector<const CModelObject*> items(m_items.begin(), m_items.end());
    m_items.clear();
    std::unique_ptr<CSurface> surface = LoftSurface(items);
    if (!surface)
        return;
    // The push comes before the items are marked, so it does not act on the deletions made by this
    // loft.
    PushDeleteLevels();
    AppendObject(std::move(surface));
    for (const CModelObject* item : items)
        const_cast<CModelObject*>(item)->m_state = kStateDeleted;
    RedrawAll();
    // Snapshots include deleted objects with their state, so this one must follow the marking to
    // record the items as consumed.
    WriteSnapshot();
}

void CPipeSectionMode::OnInstall() {
    ShowPromptId(kStrPickPipeSection);
}

int CPipeSectionMode::OnLeftUp(int /*flags*/, int x, int y) {
    if (!HasViews())
        return 0;
    CDrawDevice::PickAperture() = kSurfacePickAperture;
    auto* section = dynamic_cast<CCurve*>(PickObjectAt(x, y, kTypeCurve));
    if (!section || section->m_points.empty())
        return 0;
    // The section is converted once and the same local points serve every rail.
    const std::vector<Vec3f> local = SectionLocalPoints(section->m_points, m_vertical);
    const Matrix4f view = ViewMatrixOf(*this);
    // The section is passed a second time as the last argument to keep it out of the rails: it is
    // itself a picked curve.
    const std::vector<CSurface*> built = ConstructFromPickedCurves(
        ObjectList(),
        [&](const CCurve& rail) { return PipeAlongRail(rail, *section, local, view); }, section);
    RedrawAll();
    // When no rail gave a surface there is no step to record, but the mode ends all the same.
    if (!built.empty())
        WriteSnapshot();
    SwapMode(nullptr, 1);
    return 0;
}

// No object pointers are kept between clicks here, so the ring may replace the whole model while
// this mode is active.
void CPipeSectionMode::Undo() {
    StepUndoRing(false);
}

void CPipeSectionMode::Redo() {
    StepUndoRing(true);
}

void CRailMode::OnInstall() {
    ShowNextPrompt();
}

void CRailMode::ShowNextPrompt() const {
    const int rails = RailCurveCount(m_options.kind);
    const int taken = static_cast<int>(m_rails.size());
    const bool height = m_options.byHeight;
    // Both tables are indexed by the number of rails already taken and have three entries, so a
    // kind may ask for at most three rails. With a single rail they are not read.
    if (taken < rails) {
        static constexpr int kWidthOrder[] = {kStrPickLeftRail, kStrPickRightRail, kStrPickTopRail};
        static constexpr int kHeightOrder[] = {kStrPickTopRail, kStrPickBottomRail,
                                               kStrPickLeftRail};
        ShowPromptId(rails == 1 ? kStrPickRail : height ? kHeightOrder[taken] : kWidthOrder[taken]);
        return;
    }
    if (m_options.section == RailSection::Multiple) {
        if (AwaitingRailPoint()) {
            const int on = rails == 1 ? kStrPickOnRail
                           : height   ? kStrPickOnTopRail
                                      : kStrPickOnLeftRail;
            // The number shown is the first rail point still allowed. After a section placed at
            // point 3 the prompt says 4, which is also where PickRailPoint starts its search.
            const int next = m_sectionRows.empty() ? 0 : m_sectionRows.back() + 1;
            ShowPrompt(NumberedPrompt("%s %d+...", on, next));
        } else if (!m_sections.empty()) {
            ShowPrompt(NumberedPrompt("%s  %d...", kStrPickNextSection,
                                      static_cast<int>(m_sections.size()) + 1));
        } else {
            ShowPromptId(kStrPickRailSection);
        }
        return;
    }
    if (RailSectionCount(m_options.section) == 2)
        ShowPromptId(m_sections.empty() ? kStrPickFirstSection : kStrPickSecondSection);
    else
        ShowPromptId(kStrPickRailSection);
}

// In Multiple, sections and rows grow in turn, so the section list is either level with the rows
// or one ahead. Two sections with one row means the second section still needs its point.
bool CRailMode::AwaitingRailPoint() const {
    return m_options.section == RailSection::Multiple && m_sections.size() > m_sectionRows.size();
}

// The first control point of the first rail from the one after the previous pick whose pixel
// lies in the pick square round (x, y).
void CRailMode::PickRailPoint(int x, int y) {
    // A first rail exists here, because sections are accepted only after the rails are complete
    // and Undo removes the sections before the rails.
    const CCurve& rail = *m_rails.front();
    const int aperture = kSurfacePickAperture;
    Views().PrepareViewport();
    CDrawDevice& device = Views().Device();
    // Starting after the last row keeps the rows strictly ascending. If no point lies in the
    // square, nothing changes and the mode goes on waiting for a point.
    for (int i = m_sectionRows.empty() ? 0 : m_sectionRows.back() + 1; i < rail.PointCount(); ++i) {
        const Vec3f pixel = device.ToPixel(rail.m_points[i]);
        // The edge of the square counts as inside: a point 8 pixels away is taken, one 9 pixels
        // away is not.
        if (std::fabs(pixel.x - x) > aperture || std::fabs(pixel.y - y) > aperture)
            continue;
        m_sectionRows.push_back(i);
        // Nothing can follow the last rail point, so a section placed there completes the surface.
        if (i == rail.PointCount() - 1)
            Build();
        else
            ShowNextPrompt();
        return;
    }
}

int CRailMode::OnLeftUp(int /*flags*/, int x, int y) {
    if (!HasViews())
        return 0;
    if (AwaitingRailPoint()) {
        PickRailPoint(x, y);
        return 0;
    }
    CDrawDevice::PickAperture() = kSurfacePickAperture;
    auto* curve = dynamic_cast<CCurve*>(PickObjectAt(x, y, kTypeCurve));
    if (!curve || curve->m_points.empty())
        return 0;
    // Picks fill the rails first; once their count is reached, every later curve is a section.
    const bool rail = static_cast<int>(m_rails.size()) < RailCurveCount(m_options.kind);
    std::vector<const CCurve*>& picks = rail ? m_rails : m_sections;
    const CCurve* previous = picks.empty() ? nullptr : rail ? picks.front() : picks.back();
    if (previous && !SameCurveShape(*previous, *curve)) {
        RedrawObject(*curve);  // back from the candidate colour
        ShowPromptId(rail ? kStrRailMismatch : kStrSectionMismatch);
        return 0;
    }
    picks.push_back(curve);
    // With two rails and two sections the fourth accepted pick builds. Multiple has no fixed
    // section count and is left out here; its build starts from PickRailPoint.
    if (m_options.section != RailSection::Multiple &&
        static_cast<int>(m_rails.size()) == RailCurveCount(m_options.kind) &&
        static_cast<int>(m_sections.size()) == RailSectionCount(m_options.section)) {
        Build();
        return 0;
    }
    ShowNextPrompt();
    return 0;
}

// A null surface leaves the rails undeleted and writes no snapshot, yet the mode still ends and
// the picks must be made again.
void CRailMode::Build() {
    std::unique_ptr<CSurface> surface =
        RailSurface(m_options, m_rails, m_sections, ViewMatrixOf(*this), m_sectionRows);
    if (surface) {
        PushDeleteLevels();
        AppendObject(std::move(surface));
        for (const CCurve* rail : m_rails)
            const_cast<CCurve*>(rail)->m_state = kStateDeleted;
        WriteSnapshot();
    }
    RedrawAll();
    SwapMode(nullptr, 1);
}

int CRailMode::OnRightDown(int /*flags*/, int /*x*/, int /*y*/) {
    Undo();
    return 0;
}

// Takes back one click, latest first. In Multiple a placed section needs two calls: with two
// sections and two rows, the first call drops the row, so the point is asked for again, and the
// second drops the section. Without rows the sections go directly, then the rails.
void CRailMode::Undo() {
    if (!m_sectionRows.empty() && m_sectionRows.size() == m_sections.size())
        m_sectionRows.pop_back();
    else if (!m_sections.empty())
        m_sections.pop_back();
    else if (!m_rails.empty())
        m_rails.pop_back();
    else
        return;
    RedrawAll();
    ShowNextPrompt();
}

}  // namespace orvane
