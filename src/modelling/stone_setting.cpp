// One stone or a pavé row made into jewels, seat cutters and prongs in the model.
#include "modelling/stone_setting.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "model/curve.h"
#include "model/gem_library.h"
#include "model/jewel.h"
#include "model/object_list.h"
#include "model/surface.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"

namespace orvane {
namespace {

// The jewels of frames, then their cutters and prongs joined to metal.
int MakeStones(CObjectList& list, const GemShape& shape, const StoneSetting& setting,
               const std::vector<StoneFrame>& frames, double depth, CModelObject& metal) {
    // Parts are gathered over all frames so that SetIntoMetal runs once: a whole row costs at most
    // one subtraction and one union of nesting, however many stones it has.
    std::vector<std::unique_ptr<CPolyMesh>> cutters, prongs;
    for (const StoneFrame& frame : frames) {
        // The jewel joins the list before the metal is touched, so the stones stay placed even
        // when the seating below is refused.
        AppendStone(list, setting.gemIndex, shape, frame);
        if (setting.options.seat)
            cutters.push_back(SeatCutter(shape, frame, depth, setting.options.clearance));
        for (auto& prong : Prongs(shape, frame, setting.options))
            prongs.push_back(std::move(prong));
    }
    if (cutters.empty() && prongs.empty())
        return 0;
    // With parts present, nullptr can only mean the nesting limit. On success metal has moved from
    // the list into the new body, so callers must not treat it as a list member afterwards.
    return SetIntoMetal(list, metal, std::move(cutters), std::move(prongs)) ? 0
                                                                            : kStrStoneNotSeated;
}

// The girdles of the shown and picked jewels of list whose gems the library holds.
std::vector<StoneFrame> PlacedStones(CObjectList& list, const CGemLibrary& gems) {
    // Only girdleCentre and size are filled in; normal and across keep their defaults, so these
    // frames describe occupied space and are not fit for StonePlacement.
    std::vector<StoneFrame> stones;
    for (CModelObject* object = list.First(); object; object = object->m_next) {
        const auto* jewel = dynamic_cast<const CJewel*>(object);
        if (!jewel || (jewel->m_state != kStateShown && jewel->m_state != kStatePicked))
            continue;
        const std::optional<GemShape> shape = MeasureGem(gems.Gem(jewel->m_gemIndex));
        if (!shape)
            continue;
        const Matrix4f& m = jewel->m_placement.current;
        // The lengths of the transformed unit axes are the placement's scales. With lengths 4 and
        // 3 and a shape.across of 1.5, the size becomes 6.
        const Vec3f x = TransformDirection(m, {1, 0, 0}), y = TransformDirection(m, {0, 1, 0});
        // The larger girdle extent scaled as the placement scales it across the table.
        const double scale = std::max(std::sqrt(LengthSquared(x)), std::sqrt(LengthSquared(y)));
        StoneFrame frame;
        frame.girdleCentre = TransformPoint(m, shape->girdleCentre);
        frame.size = shape->across * scale;
        if (IsFinite(frame.girdleCentre) && std::isfinite(frame.size))
            stones.push_back(frame);
    }
    return stones;
}

}  // namespace

// The typed values are checked before the gem, so their message wins when both are wrong. With
// sizeToo false only the gem is checked, because a pavé row takes its sizes and depth from its own
// request.
int CheckStoneSetting(const StoneSetting& setting, const CGemLibrary& gems, bool sizeToo) {
    if (sizeToo) {
        if (const int message = CheckStoneValues(setting.size, setting.depth))
            return message;
        if (const int message = CheckSettingOptions(setting.options, setting.size))
            return message;
    }
    return MeasureGem(gems.Gem(setting.gemIndex)) ? 0 : kStrStoneNoGem;
}

SettingResult SetStone(CObjectList& list, const CGemLibrary& gems, const StoneSetting& setting,
                       const ModelHit& hit, Vec3f facing) {
    SettingResult result;
    if ((result.message = CheckStoneSetting(setting, gems)) != 0)
        return result;
    // Dereferencing is sound because CheckStoneSetting has just measured the same gem
    // successfully.
    const GemShape shape = *MeasureGem(gems.Gem(setting.gemIndex));
    // The table goes on the side that facing points to; a normal exactly perpendicular to facing
    // is kept as it is.
    const Vec3f normal = Dot(hit.at.normal, facing) < 0 ? -hit.at.normal : hit.at.normal;
    // The stone's length follows the model's x axis as far as the surface allows; where the normal
    // runs along x, FrameOnSurface picks another direction.
    const StoneFrame frame =
        FrameOnSurface(hit.at.point, normal, {1, 0, 0}, setting.size, setting.depth);
    // hit.object has to be the list's own member and not an operand inside a body, since
    // SetIntoMetal unlinks it from list.
    const int trouble = MakeStones(list, shape, setting, {frame}, setting.depth, *hit.object);
    // Counted even when trouble is set, as the jewel is in the list by then.
    result.placed = 1;
    result.size = setting.size;
    result.message = trouble ? trouble : kStrStonePlaced;
    return result;
}

std::optional<ModelHit> NearestModelSurface(CObjectList& list, Vec3f p, double reach) {
    std::optional<ModelHit> best;
    // Distances stay squared throughout. Starting from the reach makes one comparison serve both
    // as limit and as best so far; a surface exactly at the reach still counts, and of equals the
    // later one wins.
    double nearest = reach * reach;
    for (CModelObject* object = list.First(); object; object = object->m_next) {
        if (object->m_state != kStateShown && object->m_state != kStatePicked)
            continue;
        // A surface may sit deep inside a body, so the hit keeps both the list's object, which
        // gets cut, and the surface itself, which carries the stones.
        ForEachSurfaceIn(*object, [&](const CSurface& surface) {
            const std::optional<SurfacePoint> on = NearestSurfacePoint(surface, p);
            if (on && LengthSquared(on->point - p) <= nearest) {
                nearest = LengthSquared(on->point - p);
                best = ModelHit{object, &surface, *on};
            }
        });
    }
    return best;
}

SettingResult SetPave(CObjectList& list, const CGemLibrary& gems, const StoneSetting& setting,
                      const PaveRequest& request, const CCurve& curve) {
    SettingResult result;
    // The first failing check sets the message and stops the rest. Prongs are measured against
    // minSize, so a diameter that passes is no wider than the smallest stone requested.
    if ((result.message = CheckStoneSetting(setting, gems, false)) != 0 ||
        (result.message = CheckPaveValues(request)) != 0 ||
        (result.message = CheckSettingOptions(setting.options, request.minSize)) != 0)
        return result;
    if (curve.m_points.size() < 2) {
        result.message = kStrPaveNoCurve;
        return result;
    }
    // The point at half the count, index 2 of four or five, alone decides which surface carries
    // the whole row.
    const Vec3f middle = curve.m_points[curve.m_points.size() / 2];
    // The search reaches one maximum stone size but at least 1 mm: 0.8 searches 1.0, 2.5 searches
    // 2.5.
    const std::optional<ModelHit> metal =
        NearestModelSurface(list, middle, std::max(request.maxSize, 1.0));
    if (!metal) {
        result.message = kStrPaveCurveMisses;
        return result;
    }
    // The stones already placed must be collected before MakeStones appends the new jewels, or the
    // row would be laid out against itself. Nothing in list has changed up to here, so a layout
    // message leaves the model as it was.
    const PaveLayout layout = LayOutPave(curve, *metal->surface, request, PlacedStones(list, gems));
    if (layout.message != 0) {
        result.message = layout.message;
        return result;
    }
    const GemShape shape = *MeasureGem(gems.Gem(setting.gemIndex));
    // The depth comes from the request, as it must match the one the layout was given; setting
    // supplies just the gem and the options.
    const int trouble =
        MakeStones(list, shape, setting, layout.stones, request.depth, *metal->object);
    result.placed = static_cast<int>(layout.stones.size());
    result.leftOut = layout.leftOut;
    result.size = layout.size;
    // A refused seating outranks left-out stones in the message, but leftOut still reports their
    // number.
    result.message = trouble              ? trouble
                     : layout.leftOut > 0 ? kStrPavePlacedLeftOut
                                          : kStrPavePlaced;
    return result;
}

// The format strings are resources, so their placeholders must match these arguments in type and
// order: size; placed and size; placed, size and leftOut. Text beyond 511 bytes is cut off. Any
// other message is returned unformatted, so a percent sign in it stays literal.
std::string SettingResultText(const SettingResult& result) {
    char text[512];
    const char* format = LoadResourceString(result.message);
    if (result.message == kStrStonePlaced)
        std::snprintf(text, sizeof text, format, result.size);
    else if (result.message == kStrPavePlaced)
        std::snprintf(text, sizeof text, format, result.placed, result.size);
    else if (result.message == kStrPavePlacedLeftOut)
        std::snprintf(text, sizeof text, format, result.placed, result.size, result.leftOut);
    else
        return format;
    return text;
}

}  // namespace orvane
