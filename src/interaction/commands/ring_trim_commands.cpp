// Surface > Ring Blank and Surface > Trim by Curve: the dialogs' values checked and turned into a
// new band, or into a trim loop of the picked surface; every refusal leaves the design as it was.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "display/viewport_set.h"
#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/commands/ring_trim_dialogs.h"
#include "interaction/program.h"
#include "model/curve.h"
#include "model/object_list.h"
#include "model/surface.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"

namespace orvane {
namespace {

// Dialog values are checked in full before the model is touched, and the change itself is made in
// a callback given to RunOneShot. For a ring, the typed size is parsed, checked against its system
// and combined with width and thickness into a shape or a refusal text. For a trim, one picked
// closed curve is projected onto one picked surface and the resulting loop is added to that
// surface. Each dialog edits a copy of its kept request, which is stored back on OK.
std::string Formatted(const char* format, auto... values) {
    // Longer results are cut to 511 characters. The values pass through C variable arguments, so
    // strings must be given as c_str() and must match the format's placeholders in type and order.
    char text[512];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// An absent string becomes an empty one, because the result is used as a format and snprintf must
// not receive a null pointer there.
const char* Text(int id, Language language) {
    const char* text = FindResourceString(id, language);
    return text != nullptr ? text : "";
}

// The order of the values differs between the messages: the typed size comes before the system
// name for kNotASize, but after it for kBetweenSizes. A translated string has to keep the order of
// its own case. The range message names the first and last size in the system's own notation.
std::string SizeRefusal(const CRingBlankRequest& request, RingSizeProblem problem,
                        Language language) {
    const char* system = RingSystemName(request.m_system);
    const RingSizeRange range = RingSizeRangeOf(request.m_system);
    switch (problem) {
        case RingSizeProblem::kNotASize:
            return Formatted(Text(kStrRingSizeNotASize, language), request.m_size.c_str(), system);
        case RingSizeProblem::kOutOfRange:
            return Formatted(Text(kStrRingSizeOutOfRange, language), system,
                             RingSizeName(request.m_system, range.first).c_str(),
                             RingSizeName(request.m_system, range.last).c_str());
        case RingSizeProblem::kBetweenSizes:
            return Formatted(Text(kStrRingSizeBetween, language), system, request.m_size.c_str());
        case RingSizeProblem::kNone:
            break;
    }
    return {};
}

void MakeRingBlankFromDialog() {
    CRingBlankRequest request = Program().KeptDialogSettings<CRingBlankRequest>();
    if (Toolkit().RunDialog(request) != kDialogOk)
        return;
    // Kept before the values are checked, so after a refusal the dialog opens again with what was
    // typed.
    Program().KeptDialogSettings<CRingBlankRequest>() = request;
    const RingBlankChoice choice = ChooseRingBlank(request, CurrentLanguage());
    if (!choice.shape) {
        Complain(choice.refusal);
        return;
    }
    RunOneShot([&] {
        RedrawObject(*AppendObject(MakeRingBlank(*choice.shape)));
        ShowPrompt(Formatted(LoadResourceString(kStrRingBlankMade),
                             RingSystemName(request.m_system), choice.sizeName.c_str(),
                             choice.shape->innerDiameter));
    });
}

// Returns a string id, not the text. kNone shares the last id only to complete the switch;
// TrimByCurve asks for an id only when there is a problem.
int TrimProblemText(CurveTrimProblem problem) {
    switch (problem) {
        case CurveTrimProblem::kCurveNotClosed:
            return kStrTrimCurveNotClosed;
        case CurveTrimProblem::kGridTooLarge:
            return kStrTrimGridTooLarge;
        case CurveTrimProblem::kMissesSurface:
            return kStrTrimMissesSurface;
        case CurveTrimProblem::kLeavesSurface:
            return kStrTrimLeavesSurface;
        case CurveTrimProblem::kCrossesSeam:
            return kStrTrimCrossesSeam;
        case CurveTrimProblem::kBoundsNothing:
        case CurveTrimProblem::kNone:
            break;
    }
    return kStrTrimBoundsNothing;
}

// The one picked object of type, or nullptr when there is none or more than one.
CModelObject* OnlyPicked(int type) {
    std::vector<CModelObject*> picked;
    ForEachObject([&](CModelObject& o) { picked.push_back(&o); }, kStatePicked, type);
    return picked.size() == 1 ? picked.front() : nullptr;
}

// The picked closed curve seen through the active view onto the picked surface.
void TrimByCurve() {
    // A dynamic_cast of nullptr gives nullptr, so the one test below covers nothing picked,
    // several picked and an object of another class.
    auto* curve = dynamic_cast<CCurve*>(OnlyPicked(kTypeCurve));
    auto* surface = dynamic_cast<CSurface*>(OnlyPicked(kTypeSurface));
    if (curve == nullptr || surface == nullptr) {
        Complain(LoadResourceString(kStrTrimPickCurveAndSurface));
        return;
    }
    // Tested before the dialog opens, so that nobody is asked which side to keep for a curve that
    // cannot bound one.
    if (curve->m_closed == 0) {
        Complain(LoadResourceString(kStrTrimCurveNotClosed));
        return;
    }
    CCurveTrimRequest request = Program().KeptDialogSettings<CCurveTrimRequest>();
    if (Toolkit().RunDialog(request) != kDialogOk)
        return;
    Program().KeptDialogSettings<CCurveTrimRequest>() = request;
    // Without a view the curve is projected with the identity matrix.
    const Matrix4f view = HasViews() ? Views().Active().m_viewMatrix : Identity();
    CurveTrim trim = ProjectCurveTrim(*curve, *surface, view, request.m_keep);
    if (trim.problem != CurveTrimProblem::kNone) {
        Complain(LoadResourceString(TrimProblemText(trim.problem)));
        return;
    }
    RunOneShot([&] {
        // The count has to be read before the loop is moved into the surface, since the prompt
        // needs it after the moved-from loop can no longer be relied on.
        const int points = trim.loop.PointCount();
        surface->m_trimLoops.push_back(std::move(trim.loop));
        RedrawAll();
        ShowPrompt(Formatted(LoadResourceString(kStrTrimAdded), points));
    });
}

}  // namespace

const char* RingSystemName(RingSizeSystem system) {
    switch (system) {
        case RingSizeSystem::kUs:
            return "US";
        case RingSizeSystem::kUk:
            return "UK";
        case RingSizeSystem::kEu:
            return "EU";
        case RingSizeSystem::kJp:
            return "JP";
    }
    return "";
}

// Works from its arguments alone and shows nothing; the caller displays the refusal. The checks
// run in a fixed order, size first, so a request with a bad size and a bad width is refused for
// its size only.
RingBlankChoice ChooseRingBlank(const CRingBlankRequest& request, Language language) {
    RingBlankChoice choice;
    const std::optional<double> size = ParseRingSize(request.m_system, request.m_size);
    // An unreadable size gets its problem here without being dereferenced, and the return below
    // then guarantees that *size is valid in the rest of the function.
    const RingSizeProblem problem =
        size ? CheckRingSize(request.m_system, *size) : RingSizeProblem::kNotASize;
    if (problem != RingSizeProblem::kNone) {
        choice.refusal = SizeRefusal(request, problem, language);
        return choice;
    }
    const RingBlankShape shape{RingInnerDiameter(request.m_system, *size), request.m_width,
                               request.m_thickness, request.m_profile};
    switch (CheckRingBlank(shape)) {
        case RingBlankProblem::kBadWidth:
            choice.refusal =
                Formatted(Text(kStrRingBadWidth, language), kMinRingWidth, kMaxRingWidth);
            return choice;
        case RingBlankProblem::kBadThickness:
        case RingBlankProblem::kBadDiameter:  // every standard size has a good diameter
            choice.refusal = Formatted(Text(kStrRingBadThickness, language), kMinRingThickness,
                                       kMaxRingThickness);
            return choice;
        case RingBlankProblem::kNone:
            break;
    }
    // The shape is set only after the last check, so its presence is the sign of success that
    // MakeRingBlankFromDialog tests.
    choice.shape = shape;
    choice.sizeName = RingSizeName(request.m_system, *size);
    return choice;
}

void RegisterRingTrimCommands(CCommandRegistry& registry) {
    registry.Register(kCmdSurfaceRingBlank, RunKind::Dialog, MakeRingBlankFromDialog);
    registry.Register(kCmdSurfaceTrimByCurve, RunKind::Dialog, TrimByCurve);
}

}  // namespace orvane
