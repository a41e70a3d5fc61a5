// orvane-cli place-stones: Misc > Setting's Place stone and Pavé on a design, saved as another.
#include <limits>

#include "cli_commands.h"
#include "cli_gems.h"
#include "cli_stone_options.h"
#include "exchange/exchange_report.h"
#include "model/curve.h"
#include "model/object_list.h"
#include "shell/resource_ids.h"

namespace orvane::cli {
namespace {

// The N-th object of the list from 1, or nullptr.
CModelObject* NthObject(CObjectList& list, int n) {
    // The count drops before the comparison, so an n of 1 returns the first object. An n of 0
    // becomes -1 at the first object and, like a number past the end of the list, yields nullptr.
    for (CModelObject* object = list.First(); object; object = object->m_next)
        if (--n == 0)
            return object;
    return nullptr;
}

SettingResult PlaceOne(CObjectList& list, const CGemLibrary& gems, const StoneOptions& o) {
    // Dereferences o.at unchecked; RunPlaceStones calls this function only when it is set. The
    // limit passed is infinity, so distance alone does not rule out a surface.
    const std::optional<ModelHit> hit =
        NearestModelSurface(list, *o.at, std::numeric_limits<double>::infinity());
    if (!hit)
        return {kStrStoneNoSurface};
    // Without --facing the table faces the point given, when it lies off the surface.
    const Vec3f toward = *o.at - hit->at.point;
    // An explicit facing wins, then the direction to the given point, then the surface normal. The
    // limit is a squared length, so toward counts when it is longer than about 1e-6: a point 0.5
    // off the surface gives 0.25 and is used, while one on the surface has no usable direction.
    const Vec3f facing = o.facing                         ? *o.facing
                         : LengthSquared(toward) > 1e-12f ? toward
                                                          : hit->at.normal;
    return SetStone(list, gems, o.setting, *hit, facing);
}

SettingResult PlaceRow(CObjectList& list, const CGemLibrary& gems, const StoneOptions& o) {
    // dynamic_cast of a null pointer gives null, so a number with no object and an object that is
    // not a curve end in the same result.
    const auto* curve = dynamic_cast<const CCurve*>(NthObject(list, o.along));
    if (!curve)
        return {kStrPaveNoCurve};
    // The options are const, so the facing is filled into a copy of the request. Without --facing
    // it gets a default Vec3f.
    PaveRequest pave = o.pave;
    pave.facing = o.facing.value_or(Vec3f{});
    return SetPave(list, gems, o.setting, pave, *curve);
}

}  // namespace

int RunPlaceStones(std::span<const std::string> arguments, Streams streams) {
    const std::optional<StoneOptions> options = ReadStoneOptions(arguments, streams);
    if (!options)
        return kExitUsage;
    CObjectList list;
    int dropped = 0;
    if (const int status = ReadDesignInto(options->design, list, dropped, streams))
        return status;
    // A damaged design is refused before a stone is placed or the output opened, so a design with
    // records missing is not saved under the new name.
    if (ReportDroppedRecords(options->design, dropped, streams))
        return kExitDamaged;
    const CCliGems gems;
    // The presence of a point chooses between the single stone and the row along a curve.
    const SettingResult result = options->at ? PlaceOne(list, gems.Library(), *options)
                                             : PlaceRow(list, gems.Library(), *options);
    if (!result.Made()) {
        streams.err << "orvane-cli: " << options->design << ": " << SettingResultText(result)
                    << '\n';
        return kExitUsage;
    }
    const FileWriteResult written = WriteDesignFile(options->output, list.First());
    if (!written) {
        // This result exists only to carry the error into ExportReport, which words the message.
        ExportResult failed;
        failed.error = written.error;
        streams.err << "orvane-cli: " << options->output << ": " << ExportReport(failed).text
                    << '\n';
        return kExitNotWritten;
    }
    // Said after the write has succeeded, so this line on streams.out means that the output
    // exists.
    streams.out << SettingResultText(result) << '\n';
    return kExitOk;
}

}  // namespace orvane::cli
